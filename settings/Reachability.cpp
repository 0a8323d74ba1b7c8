// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Reachability.h"

#include "settings/SettingsMessages.h"
#include "settings/WindowRefresh.h"

namespace tarvix::settings {
namespace {

constexpr int kPollPauseMs = 1000;
// With a 1000 ms pause and at most 2 pauses, the answer is looked at after 0, 1 and 2 seconds.
constexpr int kMaxPauses = 2;

void ReportUnavailable(MessageBoxes& messages, const WindowParts& window) {
  messages.Show(text::kDeviceUnavailable, text::kCaptionWarning, MessageIcon::Exclamation);
  RefreshWindow(window);
}

}  // namespace

std::uint16_t WebPort(bool secure) { return secure ? 443 : 80; }

void CheckReachability(platform::ReachabilityChecker& checker, const std::string& address,
                       bool secure, std::atomic<Reach>& reachResult) {
  const bool reached = checker.CanConnect(address, WebPort(secure), kReachabilityTimeout);
  // Runs on the worker thread; the atomic store is what the waiting window thread reads.
  reachResult.store(reached ? Reach::Reachable : Reach::Unreachable);
}

bool WaitForReachability(std::atomic<Reach>& reachResult, Clock& clock, MessageBoxes& messages,
                         const WindowParts& window) {
  for (int pauses = 0;; ++pauses) {
    const Reach result = reachResult.load();
    if (result == Reach::Reachable) break;
    // Pending at pauses 0 and 1 waits a second each time, and still Pending at pause 2 gives up.
    // Unreachable at any look gives up at once.
    if (result == Reach::Unreachable || pauses == kMaxPauses) {
      // Both exits reset the answer to Pending, so it never carries over to the next wait.
      reachResult.store(Reach::Pending);
      ReportUnavailable(messages, window);
      return false;
    }
    clock.Pause(kPollPauseMs);
  }
  reachResult.store(Reach::Pending);
  return true;
}

}  // namespace tarvix::settings
