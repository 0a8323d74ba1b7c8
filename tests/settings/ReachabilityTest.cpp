// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/Reachability.h"

#include <gtest/gtest.h>

#include "tests/mock/AnsweringClock.h"
#include "tests/mock/CountingClock.h"
#include "tests/mock/FakeMessageBoxes.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/FakeWindowParts.h"

namespace tarvix::settings {
namespace {

using Log = std::vector<std::string>;

// A plain check probes port 80 and a secure one probes 443. Each call overwrites result, so with
// only 80 open the second call turns Reachable into Unreachable. The last probe's timeout stays
// under two seconds.
TEST(CheckReachability, ProbesTheWebPortOfTheScheme) {
  testing::FakeReachabilityChecker checker;
  checker.Open("10.77.1.2", 80);  // the device serves plain pages only
  std::atomic<Reach> result{Reach::Pending};
  CheckReachability(checker, "10.77.1.2", false, result);
  EXPECT_EQ(result.load(), Reach::Reachable);
  CheckReachability(checker, "10.77.1.2", true, result);
  EXPECT_EQ(result.load(), Reach::Unreachable);
  EXPECT_EQ(checker.Probes(), (Log{"10.77.1.2:80", "10.77.1.2:443"}));
  EXPECT_LT(checker.Checks().back().timeout, std::chrono::milliseconds(2000));
}

// pauses lists the lengths, in milliseconds, of each pause the wait is expected to take.
struct WaitRow {
  const char* name;
  Reach answer;       // what the worker stores
  int answerAtPause;  // 0: before the first look; n: during the n-th pause; -1: never
  bool reached;
  std::vector<int> pauses;
};

class WaitTable : public ::testing::TestWithParam<WaitRow> {};

// The wait looks at result up to three times, pausing 1000 ms between looks, and stops at the
// first Reachable or Unreachable. Every outcome leaves result back at Pending, and only a failure
// shows a box.
TEST_P(WaitTable, LooksAtZeroOneAndTwoSeconds) {
  const auto& row = GetParam();
  std::atomic<Reach> result{row.answerAtPause == 0 ? row.answer : Reach::Pending};
  tarvix::testing::AnsweringClock clock;
  clock.onPause = [&](int n) {
    if (n == row.answerAtPause) result.store(row.answer);
  };
  testing::FakeMessageBoxes messages;
  testing::FakeWindowParts panel;
  EXPECT_EQ(WaitForReachability(result, clock, messages, panel.Parts()), row.reached);
  EXPECT_EQ(result.load(), Reach::Pending);
  EXPECT_EQ(clock.pauses, row.pauses);
  EXPECT_EQ(messages.shown.size(), row.reached ? 0u : 1u);
}

// RefusedAfterOneSecond stores Unreachable during the first pause, so the second look ends the
// wait after one 1000 ms pause. NoAnswer never stores anything and fails after both pauses.
INSTANTIATE_TEST_SUITE_P(
    Answers, WaitTable,
    ::testing::Values(WaitRow{"ReachedAtOnce", Reach::Reachable, 0, true, {}},
                      WaitRow{"ReachedAfterOneSecond", Reach::Reachable, 1, true, {1000}},
                      WaitRow{"ReachedAtTheLastLook", Reach::Reachable, 2, true, {1000, 1000}},
                      WaitRow{"RefusedAtOnce", Reach::Unreachable, 0, false, {}},
                      WaitRow{"RefusedAfterOneSecond", Reach::Unreachable, 1, false, {1000}},
                      WaitRow{"NoAnswer", Reach::Reachable, -1, false, {1000, 1000}}),
    [](const auto& param) { return std::string(param.param.name); });

// Giving up shows one warning, then refreshes mapped drives, refills the drive-letter combo and
// searches, in that order. The device selection is cleared last.
TEST(WaitForReachability, GivingUpTellsRefreshesSearchesAndForgetsTheDevice) {
  std::atomic<Reach> result{Reach::Unreachable};
  tarvix::testing::CountingClock clock;
  testing::FakeMessageBoxes messages;
  testing::FakeWindowParts panel;
  EXPECT_FALSE(WaitForReachability(result, clock, messages, panel.Parts()));
  EXPECT_EQ(messages.shown,
            (std::vector<testing::ShownMessage>{
                {"Device is no longer available.", "Warning", MessageIcon::Exclamation}}));
  EXPECT_EQ(panel.log, (Log{"RefreshMappedDrives", "FillDriveLetterCombo", "Search"}));
  EXPECT_FALSE(panel.selection.DeviceSelected());
}

}  // namespace
}  // namespace tarvix::settings
