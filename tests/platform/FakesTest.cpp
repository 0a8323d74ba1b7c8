// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The doubles other areas test against must behave like the real services
// in the ways those tests rely on.
#include <gtest/gtest.h>

#include "tests/mock/FakeBrowserService.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeProcessLauncher.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/FakeSystemInfo.h"

namespace tarvix::platform {
namespace {

using namespace tarvix::testing;
using namespace std::chrono_literals;

// Checks that the test doubles answer the way tests in other areas rely on: the drive table and
// its queued connect results, the process launcher's queue and records, the system info
// conversions, and the browser and reachability answers. Each double answers from what the test
// set on it and records every call, so a test can both steer results and inspect afterwards what
// was asked.
TEST(FakeDriveServiceTest, TableOfLettersAnswersTypeAndRemoteName) {
  FakeDriveService drives;
  drives.SetDrive('C', DriveType::Fixed);
  drives.MapRemote('k', R"(\\NAS\HDD_1)");
  EXPECT_EQ(drives.TypeOf('C'), DriveType::Fixed);
  EXPECT_EQ(drives.RemoteName('C'), std::nullopt);
  // Letters are matched without regard to case: a share mapped under 'k' reads back under 'K', as
  // a Remote drive.
  EXPECT_EQ(drives.TypeOf('K'), DriveType::Remote);
  EXPECT_EQ(drives.RemoteName('K'), R"(\\NAS\HDD_1)");
  // A letter never set, and a character that isn't a letter at all, both read as NoRootDir.
  EXPECT_EQ(drives.TypeOf('Q'), DriveType::NoRootDir);
  EXPECT_EQ(drives.TypeOf('1'), DriveType::NoRootDir);
}

TEST(FakeDriveServiceTest, ConnectUsesQueuedResultsAndMapsOnSuccess) {
  FakeDriveService drives;
  // Queued results are used one per Connect call, in the order given.
  drives.QueueConnectResults({DriveResult::RefusedCredentials, DriveResult::Done});
  const ConnectRequest request{'G', R"(\\10.0.0.2\A)", R"(D\u)", std::nullopt, true, false};
  EXPECT_EQ(drives.Connect(request), DriveResult::RefusedCredentials);
  // A refused connect maps nothing; only a Done result records the remote name for the letter.
  EXPECT_EQ(drives.RemoteName('G'), std::nullopt);
  EXPECT_EQ(drives.Connect(request), DriveResult::Done);
  EXPECT_EQ(drives.RemoteName('G'), R"(\\10.0.0.2\A)");
  // Every Connect is recorded with its request, failed ones included.
  ASSERT_EQ(drives.Connects().size(), 2u);
  EXPECT_EQ(drives.Connects()[0].account, R"(D\u)");
}

TEST(FakeDriveServiceTest, DisconnectUnmapsAndRefusesUnknownDrives) {
  FakeDriveService drives;
  drives.MapRemote('G', R"(\\NAS\A)");
  EXPECT_EQ(drives.Disconnect("G:"), DriveResult::Done);
  // A second disconnect of the same drive, and an empty name, give NotConnected; all three calls
  // are still recorded, as the count of 3 shows.
  EXPECT_EQ(drives.Disconnect("G:"), DriveResult::NotConnected);
  EXPECT_EQ(drives.Disconnect(""), DriveResult::NotConnected);
  EXPECT_EQ(drives.TypeOf('G'), DriveType::NoRootDir);
  EXPECT_EQ(drives.Disconnects().size(), 3u);
}

TEST(FakeProcessLauncherTest, RecordsAndAnswersFromTheQueue) {
  FakeProcessLauncher launcher;
  launcher.QueueStartResults({LaunchOutcome::ProgramNotFound});
  EXPECT_EQ(launcher.StartCommandLine("firefox http://1.2.3.4", ShowState::Hidden),
            LaunchOutcome::ProgramNotFound);
  // Once the queue is empty, StartCommandLine answers Started.
  EXPECT_EQ(launcher.StartCommandLine("xdg-open http://1.2.3.4", ShowState::Hidden),
            LaunchOutcome::Started);
  // OpenDocument answers Opened and records the path it was given.
  EXPECT_EQ(launcher.OpenDocument("/tmp/w"), OpenOutcome::Opened);
  ASSERT_EQ(launcher.Starts().size(), 2u);
  EXPECT_EQ(launcher.Starts()[1].commandLine, "xdg-open http://1.2.3.4");
  EXPECT_EQ(launcher.Opens(), std::vector<std::string>{"/tmp/w"});
}

TEST(FakeSystemInfoTest, ChosenVersionAndUserWithPlainConversions) {
  FakeSystemInfo info;
  EXPECT_EQ(info.VersionName(), "Linux");
  info.SetVersionName("Windows ME");
  info.SetUserName("bob");
  EXPECT_EQ(info.VersionName(), "Windows ME");
  EXPECT_EQ(info.LoggedOnUserName(), "bob");
  // At most width minus one bytes are kept, so "abc" at width 3 keeps "ab".
  EXPECT_EQ(info.ToSystemText("abc", 3), "ab");
  EXPECT_EQ(info.ToSystemText("a\xC3\xA9", 3), "a");  // never half a character
  EXPECT_EQ(info.ParseDottedAddress("1.2.3.4"), 0x01020304u);
  EXPECT_EQ(info.ParseDottedAddress("1.2.3"), platform::kAddressNone);
}

TEST(FakeBrowserAndReachabilityTest, AnswerWhatTheTestSet) {
  FakeBrowserService browsers;
  browsers.SetDefault("FIREFOX.EXE");
  browsers.SetCommand("FIREFOX.EXE", R"("C:\Program Files\Firefox\firefox.exe")");
  EXPECT_EQ(browsers.DefaultBrowserName(), "FIREFOX.EXE");
  // A browser with no command set answers an empty string.
  EXPECT_EQ(browsers.BrowserCommand("IEXPLORE.EXE"), "");
  FakeReachabilityChecker reach;
  reach.Open("10.0.0.2", 80);
  // Only the opened host and port connect; port 443 was never opened, and both checks are
  // recorded.
  EXPECT_TRUE(reach.CanConnect("10.0.0.2", 80, 1000ms));
  EXPECT_FALSE(reach.CanConnect("10.0.0.2", 443, 1000ms));
  EXPECT_EQ(reach.Checks().size(), 2u);
}

}  // namespace
}  // namespace tarvix::platform
