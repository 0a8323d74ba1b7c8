// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drive mapping and the web launch against a lab device: smbd serving "HDD_1"
// (guests welcome) and "Private" (one account), and a web server on port 80
// only. settings-lab.sh starts them and names the device's address.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/linux/BookmarkDriveService.h"
#include "platform/linux/LibSmbAuthenticator.h"
#include "platform/linux/TcpReachabilityChecker.h"
#include "settings/DriveMapping.h"
#include "settings/Reachability.h"
#include "settings/WebManagement.h"
#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

namespace fs = std::filesystem;
using testing::ShownMessage;

// Yields null outside the lab, which makes every test in the fixture skip in SetUp.
const char* LabDevice() { return std::getenv("TARVIX_SETTINGS_LAB_DEVICE"); }

class SettingsLab : public ::testing::Test {
 protected:
  // Each test starts with the device row holding the lab address, drive item "K:" and no bookmark
  // file.
  void SetUp() override {
    if (!LabDevice()) GTEST_SKIP() << "runs inside the lab (settings-lab.sh)";
    address = LabDevice();
    panel.deviceRow = DeviceRow{"NAS", address};
    panel.driveItem = "K:";
    fs::remove(bookmarks);
  }
  void TearDown() override { fs::remove(bookmarks); }

  bool Map(const std::string& volume) {
    panel.volumeName = volume;
    return MapNetworkDrive(h.context, panel.Parts(), inUse, drives);
  }
  // Reports "(none)" when the letter has no remote name, so tests can compare one string either
  // way.
  std::string Mapped(char letter) const { return drives.RemoteName(letter).value_or("(none)"); }

  std::string address;
  // The process id in the file name keeps runs in different processes from sharing one bookmark
  // file.
  fs::path bookmarks =
      fs::temp_directory_path() / ("tarvix-settings-lab-" + std::to_string(getpid()));
  testing::SettingsHarness h;
  testing::FakeWindowParts panel;
  testing::FakeDriveInUseRunner inUse;
  platform::LibSmbAuthenticator smb;
  // Members are built in declaration order, so bookmarks and smb exist before drives is
  // constructed from them.
  platform::BookmarkDriveService drives{bookmarks, smb};
};

const ShownMessage kMapped{"Successfully mapped drive.", "Confirm", MessageIcon::Information};
const ShownMessage kMapFailed{"Failed to map drive.", "Error", MessageIcon::Stop};

// The guest share maps without a login preset ever being recorded, and the letter points at the
// UNC path of HDD_1.
TEST_F(SettingsLab, GuestShareIsMappedWithoutAsking) {
  EXPECT_TRUE(Map("HDD_1"));
  EXPECT_TRUE(h.login.presets.empty());
  EXPECT_EQ(Mapped('K'), "\\\\" + address + "\\HDD_1");
}

// The wrong password fails with "Failed to map drive." and leaves K unmapped. The scripted second
// entry then maps Private, giving exactly those two boxes in order.
TEST_F(SettingsLab, PrivateShareNeedsTheRightPassword) {
  h.login.script.push_back(LoginEntry{"bob", "wrong"});
  EXPECT_FALSE(Map("Private"));
  EXPECT_EQ(Mapped('K'), "(none)");
  h.login.script.push_back(LoginEntry{"bob", "labpass"});
  EXPECT_TRUE(Map("Private"));
  EXPECT_EQ(Mapped('K'), "\\\\" + address + "\\Private");
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{kMapFailed, kMapped}));
}

// The drive item names the letter together with the share it already holds. The in-use dialog runs
// once, and Private then replaces HDD_1 on K.
TEST_F(SettingsLab, TakingOverALetterReplacesItsShare) {
  ASSERT_TRUE(Map("HDD_1"));
  panel.driveItem = "K: \\\\" + address + "\\HDD_1";
  h.login.script.push_back(LoginEntry{"bob", "labpass"});
  EXPECT_TRUE(Map("Private"));
  EXPECT_EQ(inUse.runs, 1);
  EXPECT_EQ(Mapped('K'), "\\\\" + address + "\\Private");
}

// A second unmap of the same letter fails, since K no longer maps anything.
TEST_F(SettingsLab, UnmapRemovesTheDrive) {
  ASSERT_TRUE(Map("HDD_1"));
  panel.volumeLocation = "K:";
  EXPECT_TRUE(UnmapNetworkDrive(h.context, panel.Parts(), drives));
  EXPECT_EQ(Mapped('K'), "(none)");
  EXPECT_FALSE(UnmapNetworkDrive(h.context, panel.Parts(), drives));
}

// The lab's web server listens on port 80 only, so the real TCP check sees plain reachable and
// secure unreachable.
TEST_F(SettingsLab, ReachabilityFollowsTheWebPort) {
  platform::TcpReachabilityChecker checker;
  std::atomic<Reach> result{Reach::Pending};
  CheckReachability(checker, address, false, result);
  EXPECT_EQ(result.load(), Reach::Reachable);
  CheckReachability(checker, address, true, result);  // nothing serves https
  EXPECT_EQ(result.load(), Reach::Unreachable);
}

// This uses the real checker, clock and worker thread. The plain launch starts the browser once.
// With ssl set, the 443 probe fails, no second process starts, and the last box is the device-gone
// warning.
TEST_F(SettingsLab, WebLaunchStartsTheBrowserOnlyForAnAnsweringDevice) {
  platform::TcpReachabilityChecker checker;
  testing::FakeBrowserService browsers;
  browsers.SetDefault("firefox-esr.desktop");
  browsers.SetCommand("firefox-esr.desktop", "firefox-esr");
  testing::FakeProcessLauncher launcher;
  SystemClock clock;
  WorkerThread workers;
  WebServices services{checker, browsers, launcher, clock, workers};
  EXPECT_TRUE(LaunchWebManagement(h.context, panel.Parts(), services));
  EXPECT_EQ(launcher.CommandLines(), std::vector<std::string>{"firefox-esr http://" + address});
  CopyField(h.session.ssl, "1");
  EXPECT_FALSE(LaunchWebManagement(h.context, panel.Parts(), services));
  EXPECT_EQ(launcher.Starts().size(), 1u);
  EXPECT_EQ(h.messages.shown.back().text, "Device is no longer available.");

  // The device on link 2 serves its pages over https only: with its secure flag
  // the browser is started on the https address.
  const char* secure = std::getenv("TARVIX_SETTINGS_LAB_SECURE_DEVICE");
  // ssl is still "1" from above, so this launch probes the secure device over https.
  ASSERT_NE(secure, nullptr);
  panel.deviceRow = DeviceRow{"Secure", secure};
  EXPECT_TRUE(LaunchWebManagement(h.context, panel.Parts(), services));
  EXPECT_EQ(launcher.CommandLines().back(), std::string("firefox-esr https://") + secure);
}

}  // namespace
}  // namespace tarvix::settings
