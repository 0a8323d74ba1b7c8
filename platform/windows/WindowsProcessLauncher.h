// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ProcessLauncher.h"

namespace tarvix::platform::windows {

// Starts a command line as WinExec does, with CreateProcess and the show state
// in the start-up record, and answers with WinExec's numbers; opens documents
// with the shell's "open" action.
class WindowsProcessLauncher final : public ProcessLauncher {
 public:
  LaunchOutcome StartCommandLine(const std::string& commandLine, ShowState show) override;
  OpenOutcome OpenDocument(const std::string& target) override;
};

}  // namespace tarvix::platform::windows
