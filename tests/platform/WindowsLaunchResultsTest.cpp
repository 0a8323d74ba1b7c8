// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsLaunchResults.h"

#include <gtest/gtest.h>

namespace tarvix::platform::windows {
namespace {

// The web launch retries with the shell opener exactly for 2, 3 and 11, so
// those three must stay apart from every other failure.
TEST(WindowsLaunchResults, WinExecNumbersBecomeOutcomes) {
  const std::pair<unsigned, LaunchOutcome> cases[] = {
      {2, LaunchOutcome::ProgramNotFound}, {3, LaunchOutcome::PathNotFound},
      {11, LaunchOutcome::NotExecutable},  {0, LaunchOutcome::Failed},
      {5, LaunchOutcome::Failed},          {31, LaunchOutcome::Failed},
      {32, LaunchOutcome::Started},        {33, LaunchOutcome::Started},
  };
  for (const auto& [result, outcome] : cases) {
    EXPECT_EQ(LaunchOutcomeOfWinExec(result), outcome) << result;
  }
}

// CreateProcess's error numbers as WinExec passes them on: the small ones as
// they are, every larger one as 11.
TEST(WindowsLaunchResults, CreateProcessErrorsBecomeWinExecNumbers) {
  const std::pair<unsigned long, unsigned> cases[] = {
      {2, 2}, {3, 3}, {5, 5}, {8, 8}, {31, 31}, {32, 11}, {123, 11}, {193, 11},
  };
  for (const auto& [error, result] : cases) {
    EXPECT_EQ(WinExecResultOf(false, error), result) << error;
  }
  EXPECT_EQ(WinExecResultOf(true, 0), 33u);
  EXPECT_EQ(LaunchOutcomeOfWinExec(WinExecResultOf(true, 0)), LaunchOutcome::Started);
}

TEST(WindowsLaunchResults, ShellOpenSucceedsAboveThirtyTwo) {
  const std::pair<std::uintptr_t, OpenOutcome> cases[] = {
      {42, OpenOutcome::Opened}, {33, OpenOutcome::Opened},  {32, OpenOutcome::Failed},
      {31, OpenOutcome::Failed}, {2, OpenOutcome::NotFound}, {3, OpenOutcome::NotFound},
      {0, OpenOutcome::Failed},
  };
  for (const auto& [result, outcome] : cases) {
    EXPECT_EQ(OpenOutcomeOfShellExecute(result), outcome) << result;
  }
}

TEST(WindowsLaunchResults, HiddenIsShowStateZero) {
  EXPECT_EQ(ShowCommandOf(ShowState::Hidden), 0);
  EXPECT_EQ(ShowCommandOf(ShowState::Normal), 1);
}

}  // namespace
}  // namespace tarvix::platform::windows
