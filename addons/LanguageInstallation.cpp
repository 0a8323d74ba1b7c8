// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/LanguageInstallation.h"

#include "addons/AddonMessages.h"
#include "addons/InstallationRunner.h"
#include "addons/LanguageChoice.h"
#include "addons/MainWindowRefresh.h"

namespace tarvix::addons {
namespace {

// The loading dialog installs languageIndex; the runner leaves its outcome in
// lastWriteFailed, which it clears first, so a code page without files counts
// as installed whatever an earlier installation did.
bool InstallChosenLanguage(AddonContext& context, const std::string& host) {
  InstallationRunner runner(context, host);
  context.dialogs.RunLoading(runner);
  if (context.state.lastWriteFailed) return false;
  context.dialogs.RunRestart(context.state);
  return true;
}

}  // namespace

InstallOutcome OnLanguageButton(AddonContext& context, const settings::WindowParts& window) {
  if (!window.selection.DeviceSelected()) {
    context.messages.Show(text::kSelectDevice, text::kCaptionError, settings::MessageIcon::Stop);
    return InstallOutcome::NotStarted;
  }
  const std::string host = window.selection.Host();
  LanguageChoice choice(context, host);
  InstallOutcome outcome = InstallOutcome::NotStarted;
  // After a failed installation a fresh dialog checks the device again.
  while (context.dialogs.RunLanguage(choice) == LanguageDialogResult::Chosen) {
    if (InstallChosenLanguage(context, host)) {
      outcome = InstallOutcome::Installed;
      break;
    }
    outcome = InstallOutcome::Failed;
  }
  context.state.bitTorrentMode = false;
  RefreshAfterAddon(context, window);
  return outcome;
}

}  // namespace tarvix::addons
