// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/RestartProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/mock/RecordingBar.h"
#include "tests/mock/ScriptedWorkerClock.h"

namespace tarvix::addons {
namespace {

TEST(RestartProgress, NinetyNineStepsOf900MsThenTheFlowCountsAsCompleted) {
  tarvix::testing::RecordingBar bar;
  tarvix::testing::ScriptedWorkerClock clock;
  AddonState state;
  state.flowAbandoned = true;
  EXPECT_EQ(RestartProgressWorker(bar, clock, state), 1);
  EXPECT_EQ(bar.calls, (std::vector<std::string>{"range 1 100", "step 1"}));
  EXPECT_EQ(bar.steps, 99);
  EXPECT_EQ(clock.Pauses(), std::vector<int>(99, 900));
  EXPECT_EQ(state.flowAbandoned, false);
  // The last step comes 98 pauses after the first: about 88.2 s.
  EXPECT_EQ(98 * kRestartStepMs, 88200);
  EXPECT_LT(99 * kRestartStepMs, kRestartTimeMs);
}

TEST(RestartProgress, AStopEndsTheStepsButStillResetsTheFlag) {
  tarvix::testing::RecordingBar bar;
  tarvix::testing::ScriptedWorkerClock clock;
  clock.holdAt = 10;
  AddonState state;
  state.flowAbandoned = true;
  std::jthread worker(
      [&](std::stop_token stop) { RestartProgressWorker(bar, clock, state, stop); });
  while (!clock.Holding()) std::this_thread::yield();
  worker.request_stop();
  worker.join();
  EXPECT_EQ(bar.steps, 10);
  EXPECT_EQ(clock.Pauses().size(), 10u);
  EXPECT_EQ(state.flowAbandoned, false);
}

// The real clock: a stop request ends a pause at once and says so.
TEST(RestartProgress, AStopCutsARealPauseShort) {
  SteadyWorkerClock clock;
  std::stop_source stop;
  EXPECT_TRUE(clock.Pause(1, stop.get_token()));
  std::jthread stopper([&stop] { stop.request_stop(); });
  EXPECT_FALSE(clock.Pause(600000, stop.get_token()));
}

}  // namespace
}  // namespace tarvix::addons
