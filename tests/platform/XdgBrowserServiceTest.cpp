// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/XdgBrowserService.h"

#include <gtest/gtest.h>

#include "platform/linux/PosixProcessLauncher.h"
#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testsupport::TempDir;

class XdgBrowserServiceTest : public ::testing::Test {
 protected:
  // Both XDG homes point into the temporary folder, so the service reads only the files these
  // tests write.
  XdgBrowserServiceTest() {
    env_.configHome = dir_.Path() / "config";
    env_.dataHome = dir_.Path() / "data";
  }

  // A browser whose program records the arguments it was started with.
  void InstallRecordingBrowser() {
    // The script writes each argument on its own line to a file named after itself plus .args. The
    // space in its name checks that quoting survives every step.
    dir_.WriteExecutable("bin/my browser", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    // The Exec line quotes the program path and ends with the %u field code that BrowserCommand
    // must strip.
    dir_.Write("data/applications/fake-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Fake\nExec=\"" +
                   (dir_.Path() / "bin/my browser").string() + "\" --new-window %u\n");
    // mimeapps.list names the desktop entry as the handler of the http scheme.
    dir_.Write("config/mimeapps.list",
               "[Default Applications]\nx-scheme-handler/http=fake-browser.desktop\n");
  }

  TempDir dir_;
  DesktopEnvironment env_;
};

TEST_F(XdgBrowserServiceTest, FallsBackToMimeAppsWhenTheDesktopToolsSayNothing) {
  InstallRecordingBrowser();
  // The desktop-tool query returns an empty string, so the service must fall back to
  // mimeapps.list.
  const XdgBrowserService browsers(env_, [] { return std::string(); });
  EXPECT_EQ(browsers.DefaultBrowserName(), "fake-browser.desktop");
  EXPECT_EQ(browsers.BrowserCommand("fake-browser.desktop"),
            "\"" + (dir_.Path() / "bin/my browser").string() + "\" --new-window");
  EXPECT_EQ(browsers.BrowserCommand("missing.desktop"), "");
}

TEST_F(XdgBrowserServiceTest, AsksXdgSettingsFirst) {
  InstallRecordingBrowser();
  // The script answers only to the exact arguments "get default-web-browser"; its answer must win
  // over mimeapps.list.
  const auto tool = dir_.WriteExecutable(
      "bin/xdg-settings",
      "#!/bin/sh\n[ \"$1 $2\" = 'get default-web-browser' ] && echo other.desktop\n");
  const XdgBrowserService browsers(env_, XdgBrowserService::XdgSettingsQuery(tool.string()));
  EXPECT_EQ(browsers.DefaultBrowserName(), "other.desktop");
}

TEST_F(XdgBrowserServiceTest, NoBrowserAnywhereGivesEmptyName) {
  // The tool path does not exist and no mimeapps.list was written, so both sources fail.
  const XdgBrowserService browsers(
      env_, XdgBrowserService::XdgSettingsQuery("/nonexistent/xdg-settings"));
  EXPECT_EQ(browsers.DefaultBrowserName(), "");
}

TEST_F(XdgBrowserServiceTest, TheBrowserCommandStartsTheBrowserWithTheAddress) {
  InstallRecordingBrowser();
  const XdgBrowserService browsers(env_, [] { return std::string(); });
  PosixProcessLauncher launcher;
  // The address is appended after the command with the %u already removed.
  const auto command =
      browsers.BrowserCommand(browsers.DefaultBrowserName()) + " https://127.0.0.1";
  EXPECT_EQ(launcher.StartCommandLine(command, ShowState::Hidden), LaunchOutcome::Started);
  // Waiting for the child ensures the script has written its .args file before it is read.
  launcher.Reaper().WaitForAll();
  EXPECT_EQ(dir_.Read("bin/my browser.args"), "--new-window\nhttps://127.0.0.1\n");
}

}  // namespace
}  // namespace tarvix::platform
