// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <optional>
#include <string>

#include "addons/AddonContext.h"
#include "addons/BitTorrentInstallation.h"
#include "addons/InstallOutcome.h"
#include "settings/WindowParts.h"

namespace tarvix::addons {

// The system services the add-on flows reach, owned by the program.
struct AddonServices {
  platform::FileService& files;
  platform::DriveService& drives;
  AddonLauncher& launcher;
};

// The way into the add-on flows: one object for the program's run, holding
// AddonState. The caller supplies the dialogs and message boxes and, per
// press, the main window.
class AddonFlows {
 public:
  // Why no installation may go ahead at all; none when they may.
  using PayloadCheck = std::function<std::optional<std::string>()>;

  AddonFlows(DeviceSession& session, AddonOperations& operations, Clock& clock,
             settings::MessageBoxes& messages, AddonDialogs& dialogs, const AddonServices& services,
             AdministratorCheck verifyAdministrator);
  AddonFlows(const AddonFlows&) = delete;
  AddonFlows& operator=(const AddonFlows&) = delete;

  // Both installations are refused, with an error message, before anything
  // reaches the device when the payload check says so.
  InstallOutcome OnLanguageButton(const settings::WindowParts& window);
  InstallOutcome OnBitTorrentButton(const settings::WindowParts& window);
  void OnWidgetButton(const settings::WindowParts& window);

  AddonState& State() { return state_; }
  AddonContext& Context() { return context_; }
  // By default the build's own check: stand-ins are refused unless allowed.
  void SetPayloadCheck(PayloadCheck check) { payloadCheck_ = std::move(check); }

 private:
  bool PayloadsRefused();

  AddonState state_;
  AddonContext context_;
  AdministratorCheck verifyAdministrator_;
  PayloadCheck payloadCheck_;
};

}  // namespace tarvix::addons
