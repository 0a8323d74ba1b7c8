// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/WebManagement.h"

#include <gtest/gtest.h>

#include "platform/ShellOpener.h"
#include "settings/Reachability.h"
#include "settings/WorkerThread.h"
#include "tests/mock/CountingClock.h"
#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

using Log = std::vector<std::string>;

// Both web ports are open, so only the session's secure flag decides which port is probed. The
// default browser's desktop entry maps to the "firefox-esr" command.
class WebLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    browsers.SetDefault("firefox-esr.desktop");
    browsers.SetCommand("firefox-esr.desktop", "firefox-esr");
    checker.Open("10.77.1.2", 80);
    checker.Open("10.77.1.2", 443);
  }
  bool Launch() { return LaunchWebManagement(h.context, panel.Parts(), services); }

  testing::SettingsHarness h;
  testing::FakeWindowParts panel;
  testing::FakeReachabilityChecker checker;
  testing::FakeBrowserService browsers;
  testing::FakeProcessLauncher launcher;
  tarvix::testing::CountingClock clock;
  testing::FakeWorkers workers;
  WebServices services{checker, browsers, launcher, clock, workers};
};

// Without a selected row the launch stops at the warning, before any probe worker or browser
// process starts.
TEST_F(WebLaunch, NoSelectedRowIsReported) {
  panel.deviceRow.reset();
  EXPECT_FALSE(Launch());
  EXPECT_EQ(h.messages.shown,
            (std::vector<testing::ShownMessage>{
                {"Please select a device to configure.", "Warning", MessageIcon::Exclamation}}));
  EXPECT_EQ(workers.starts, 0);
  EXPECT_TRUE(launcher.Starts().empty());
}

// With ssl "1" only port 443 is probed, and the browser gets the https URL of the selected host,
// shown normally. The shared result is back at Pending afterwards.
TEST_F(WebLaunch, ReachableDeviceOpensInTheBrowserShown) {
  CopyField(h.session.ssl, "1");
  EXPECT_TRUE(Launch());
  EXPECT_EQ(panel.selection.Host(), "10.77.1.2");
  EXPECT_EQ(checker.Probes(), Log{"10.77.1.2:443"});
  EXPECT_EQ(launcher.CommandLines(), Log{"firefox-esr https://10.77.1.2"});
  EXPECT_EQ(launcher.ShowStates(), std::vector<platform::ShowState>{platform::ShowState::Normal});
  EXPECT_EQ(h.state.reachResult.load(), Reach::Pending);
}

// When no port answers, nothing is started and the give-up path runs: the panel's last step is
// Search and the device is deselected.
TEST_F(WebLaunch, UnreachableDeviceStartsNothing) {
  checker.Close("10.77.1.2", 80);
  checker.Close("10.77.1.2", 443);
  EXPECT_FALSE(Launch());
  EXPECT_TRUE(launcher.Starts().empty());
  EXPECT_EQ(panel.log.back(), "Search");
  EXPECT_FALSE(panel.selection.DeviceSelected());
}

using platform::LaunchOutcome;

class WebLaunchFallback : public WebLaunch, public ::testing::WithParamInterface<LaunchOutcome> {};

// The first start fails with a not-found outcome, so the launch retries through the shell opener
// with the same http URL. The launch still reports success though that retry fails too, as the
// device answered.
TEST_P(WebLaunchFallback, StartFailureFallsBackToTheShellOpener) {
  launcher.QueueStartResults({GetParam(), LaunchOutcome::Failed});
  EXPECT_TRUE(Launch());
  EXPECT_EQ(launcher.CommandLines(),
            (Log{"firefox-esr http://10.77.1.2",
                 platform::ShellOpener() + std::string(" http://10.77.1.2")}));
  EXPECT_EQ(launcher.ShowStates(),
            (std::vector<platform::ShowState>(2, platform::ShowState::Normal)));
}

// Names each parameterized instance; any outcome besides the two listed is named NotExecutable.
std::string OutcomeName(const ::testing::TestParamInfo<LaunchOutcome>& param) {
  switch (param.param) {
    case LaunchOutcome::ProgramNotFound: return "ProgramNotFound";
    case LaunchOutcome::PathNotFound: return "PathNotFound";
    default: return "NotExecutable";
  }
}

INSTANTIATE_TEST_SUITE_P(NotFoundCodes, WebLaunchFallback,
                         ::testing::Values(LaunchOutcome::ProgramNotFound,
                                           LaunchOutcome::PathNotFound,
                                           LaunchOutcome::NotExecutable),
                         OutcomeName);

// A plain Failed outcome is not one of the not-found kinds, so there is a single start and no
// retry.
TEST_F(WebLaunch, OtherStartFailuresAreNotRetried) {
  launcher.QueueStartResults({LaunchOutcome::Failed});
  EXPECT_TRUE(Launch());
  EXPECT_EQ(launcher.Starts().size(), 1u);
}

// The leftover Reachable is not taken as this launch's answer. With the new probe never running,
// the wait spends both pauses and fails, and the worker is still finished once.
TEST_F(WebLaunch, ALateAnswerOfAnEarlierProbeDoesNotCount) {
  h.state.reachResult.store(Reach::Reachable);  // left behind by a probe that answered too late
  workers.runAtOnce = false;                    // this probe never answers in time
  EXPECT_FALSE(Launch());
  EXPECT_EQ(workers.finishes, 1);
  EXPECT_TRUE(launcher.Starts().empty());
  // The wait pauses through the caller's clock: the window's one keeps it painting.
  EXPECT_EQ(clock.pauses, (std::vector<int>{1000, 1000}));
}

// Start runs the check on another thread, and Finish waits for it, so the result is already stored
// when it is read.
TEST(WorkerThread, RunsTheJobOnAnotherThreadAndJoinsIt) {
  std::atomic<Reach> result{Reach::Pending};
  testing::FakeReachabilityChecker checker;
  checker.Open("10.0.0.1", 80);
  {
    WorkerThread worker;
    worker.Start([&] { CheckReachability(checker, "10.0.0.1", false, result); });
    worker.Finish();
    EXPECT_EQ(result.load(), Reach::Reachable);
  }
}

}  // namespace
}  // namespace tarvix::settings
