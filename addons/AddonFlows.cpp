// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/AddonFlows.h"

#include "addons/AddonMessages.h"
#include "addons/LanguageInstallation.h"
#include "addons/StandInPayloads.h"
#include "addons/WidgetInstallation.h"

namespace tarvix::addons {

// state_ is declared before context_, so it is built first and context_ holds a reference to a
// constructed member. `written` starts empty. Until SetPayloadCheck replaces it, the payload check
// is StandInRefusal.
AddonFlows::AddonFlows(DeviceSession& session, AddonOperations& operations, Clock& clock,
                       settings::MessageBoxes& messages, AddonDialogs& dialogs,
                       const AddonServices& services, AdministratorCheck verifyAdministrator)
    : context_{session,         operations,        state_,  messages, clock, services.files,
               services.drives, services.launcher, dialogs, {}},
      verifyAdministrator_(std::move(verifyAdministrator)),
      payloadCheck_([] { return StandInRefusal(); }) {}

// A refusal text is shown in an error box with the Stop icon and counts as refused. An empty
// optional lets the flow go on.
bool AddonFlows::PayloadsRefused() {
  const std::optional<std::string> refusal = payloadCheck_();
  if (!refusal) return false;
  context_.messages.Show(*refusal, text::kCaptionError, settings::MessageIcon::Stop);
  return true;
}

// When the check refuses, the flow is never entered, so nothing reaches the device and the result
// is NotStarted.
InstallOutcome AddonFlows::OnLanguageButton(const settings::WindowParts& window) {
  if (PayloadsRefused()) return InstallOutcome::NotStarted;
  return addons::OnLanguageButton(context_, window);
}

InstallOutcome AddonFlows::OnBitTorrentButton(const settings::WindowParts& window) {
  if (PayloadsRefused()) return InstallOutcome::NotStarted;
  return addons::OnBitTorrentButton(context_, window, verifyAdministrator_);
}

// The widget flow is not gated by the payload check.
void AddonFlows::OnWidgetButton(const settings::WindowParts& window) {
  addons::OnWidgetButton(context_, window);
}

}  // namespace tarvix::addons
