// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsLaunchResults.h"

namespace tarvix::platform::windows {

LaunchOutcome LaunchOutcomeOfWinExec(unsigned result) {
  if (result > 31) return LaunchOutcome::Started;
  switch (result) {
    case 2: return LaunchOutcome::ProgramNotFound;
    case 3: return LaunchOutcome::PathNotFound;
    case 11: return LaunchOutcome::NotExecutable;
    default: return LaunchOutcome::Failed;
  }
}

unsigned WinExecResultOf(bool created, unsigned long error) {
  // 33 is simply a value above 31, read back as started. For example, error 5 stays 5 and gives
  // Failed, while error 1000 becomes 11 and gives NotExecutable.
  if (created) return 33;
  return error < 32 ? static_cast<unsigned>(error) : 11;
}

OpenOutcome OpenOutcomeOfShellExecute(std::uintptr_t result) {
  // Unlike the WinExec test, 32 itself still counts as a failure here.
  if (result > 32) return OpenOutcome::Opened;
  if (result == 2 || result == 3) return OpenOutcome::NotFound;
  return OpenOutcome::Failed;
}

// Anything not hidden is shown normally.
int ShowCommandOf(ShowState show) { return show == ShowState::Hidden ? 0 : 1; }

}  // namespace tarvix::platform::windows
