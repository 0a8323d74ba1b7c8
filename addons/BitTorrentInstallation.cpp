// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/BitTorrentInstallation.h"

#include "addons/AbandonFlow.h"
#include "addons/AddonMessages.h"
#include "addons/DeviceQuestion.h"
#include "addons/InstallationRunner.h"
#include "addons/MainWindowRefresh.h"
#include "protocol/FixedText.h"

namespace tarvix::addons {
namespace {

// Made by the runner while it stages the files; removed after the flow unless flowAbandoned is
// still set.
constexpr const char* kStagingFolder = "C:\\bt\\";
constexpr int kSupported = 1;
constexpr int kNotSupported = 2;

// Asks up to 15 times with a 2 s pause each. It stops on 1 to 4, or on 5 only when the query
// itself succeeded. States 3 to 5 are folded into 3, and the session field is rewritten to match:
// an answered 5 leaves ideOk "3" and returns 3. With no answer at all, the result is 0.
int AskDiskState(AddonContext& context) {
  int state = AskDevice(context, &AddonOperations::QueryIdeOk, context.session.ideOk,
                        kBitTorrentTries, kBitTorrentPauseMs,
                        [](const Answer& a) {
                          return (a.value >= 1 && a.value <= 4) || (a.value == 5 && a.answered);
                        })
                  .value;
  if (state >= 3 && state <= 5) {
    CopyField(context.session.ideOk, "3");
    state = 3;
  }
  return state;
}

// The first query accepts any answer after a 1 s pause. Otherwise up to 15 more tries are made,
// stopping only on 1. A 2 from a failed query still counts as unanswered and is asked again.
int AskSupport(AddonContext& context) {
  auto& field = context.session.btFirmware;
  const Answer first =
      AskDevice(context, &AddonOperations::QueryBtFirmware, field, 1,
                kBitTorrentFirstSupportPauseMs, [](const Answer&) { return true; });
  // A definite no is taken at once; anything else is asked again.
  if (first.value == kNotSupported && first.answered) return first.value;
  return AskDevice(context, &AddonOperations::QueryBtFirmware, field, kBitTorrentTries,
                   kBitTorrentPauseMs, [](const Answer& a) { return a.value == kSupported; })
      .value;
}

}  // namespace

// Both questions are asked before the switch, so support is queried even when the disk state ends
// the flow. A disk state of 0, from no answer, falls to the default branch.
bool CheckBitTorrentSupport(AddonContext& context, const std::string& host) {
  const int disk = AskDiskState(context);
  const int support = AskSupport(context);
  switch (disk) {
    case 1: return AbandonFlow(context, text::kNoHardDrives);
    case 2: return AbandonForFormatting(context, host);
    case 3:
      if (support == kSupported) return true;
      return AbandonFlow(context, text::kNoBitTorrent);
    default: return AbandonFlow(context, text::kNoBitTorrent);
  }
}

InstallOutcome OnBitTorrentButton(AddonContext& context, const settings::WindowParts& window,
                                  const AdministratorCheck& verifyAdministrator) {
  AddonState& state = context.state;
  // Set before the installation runs, so the runner's TimerId picks the BitTorrent timer.
  state.bitTorrentMode = true;
  // Every way out leaves the mode at 0, so a later language installation
  // installs language files.
  const auto stop = [&state] {
    state.bitTorrentMode = false;
    return InstallOutcome::NotStarted;
  };
  if (!window.selection.DeviceSelected()) {
    context.messages.Show(text::kSelectDevice, text::kCaptionError, settings::MessageIcon::Stop);
    return stop();
  }
  if (!verifyAdministrator()) return stop();
  const std::string host = window.selection.Host();
  if (!CheckBitTorrentSupport(context, host)) return stop();
  InstallationRunner runner(context, host);
  context.dialogs.RunLoading(runner);
  // The outcome is read before RunRestart, whose dialog resets flowAbandoned.
  const InstallOutcome outcome =
      state.bitTorrentInstalled ? InstallOutcome::Installed : InstallOutcome::Failed;
  if (state.bitTorrentInstalled) context.dialogs.RunRestart(state);
  // A restart has cleared flowAbandoned. Without a restart, a flag left set here keeps the mode
  // flags, the window and the staging folder as they are.
  if (!state.flowAbandoned) {
    state.bitTorrentMode = false;
    state.bitTorrentInstalled = false;
    RefreshAfterAddon(context, window);
    // Empty after the staged copies, which delete their staging files.
    context.files.RemoveFolder(kStagingFolder);
  }
  return outcome;
}

}  // namespace tarvix::addons
