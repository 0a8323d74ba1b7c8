// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Real processes: the system's command interpreter and a probe of our own
// started with a command line, and a batch file opened through the shell; each
// proves it ran by the file it writes, the probe with the show state it got.
#include "platform/windows/WindowsProcessLauncher.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/platform/windows/support/TestFolder.h"

namespace tarvix::platform::windows {
namespace {

using testsupport::TestFolder;
using testsupport::WaitForText;

std::string SystemFolder() {
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  return std::string(folder, length);
}

TEST(WindowsProcessLauncherTest, StartsACommandLineInEitherShowState) {
  const TestFolder folder;
  WindowsProcessLauncher launcher;
  for (const ShowState show : {ShowState::Hidden, ShowState::Normal}) {
    const std::string marker = show == ShowState::Hidden ? "hidden" : "normal";
    const std::string line = "cmd.exe /c echo " + marker + ">\"" + folder.Program(marker) + "\"";
    ASSERT_EQ(launcher.StartCommandLine(line, show), LaunchOutcome::Started) << line;
    EXPECT_TRUE(WaitForText(folder.Path() / marker, marker + "\r\n")) << folder.Read(marker);
  }
}

// The started program finds the show state in its own start-up record: a
// browser that is not running yet shows its first window that way.
TEST(WindowsProcessLauncherTest, TheStartedProgramGetsTheShowState) {
  const TestFolder folder;
  const std::filesystem::path probe =
      std::filesystem::path(testsupport::OwnProgram()).parent_path() / "show-state-probe.exe";
  WindowsProcessLauncher launcher;
  const std::pair<ShowState, int> cases[] = {{ShowState::Hidden, SW_HIDE},
                                             {ShowState::Normal, SW_SHOWNORMAL}};
  for (const auto& [show, command] : cases) {
    const std::string record = "record" + std::to_string(command);
    const std::string line = "\"" + probe.string() + "\" \"" + folder.Program(record) + "\"";
    ASSERT_EQ(launcher.StartCommandLine(line, show), LaunchOutcome::Started) << line;
    EXPECT_EQ(testsupport::WaitForFile(folder.Path() / record),
              "STARTF_USESHOWWINDOW 1 wShowWindow " + std::to_string(command));
  }
}

// The quoted program path of a browser's registration, arguments after it.
TEST(WindowsProcessLauncherTest, AQuotedProgramPathIsOneWord) {
  const TestFolder folder;
  const std::string line =
      "\"" + SystemFolder() + "\\cmd.exe\" /c echo quoted>\"" + folder.Program("quoted") + "\"";
  ASSERT_EQ(WindowsProcessLauncher().StartCommandLine(line, ShowState::Hidden),
            LaunchOutcome::Started);
  EXPECT_TRUE(WaitForText(folder.Path() / "quoted", "quoted\r\n"));
}

// The answers the web launch falls back to "explorer" on, as WinExec gives them.
TEST(WindowsProcessLauncherTest, MissingAndBrokenProgramsAreTold) {
  const TestFolder folder;
  folder.Write("notes.exe", "not a program");
  WindowsProcessLauncher launcher;
  const std::pair<std::string, LaunchOutcome> cases[] = {
      {"no-such-browser.exe http://10.0.0.1", LaunchOutcome::ProgramNotFound},
      {folder.Program("missing.exe") + " http://10.0.0.1", LaunchOutcome::ProgramNotFound},
      {folder.Program("notes.exe") + " http://10.0.0.1", LaunchOutcome::NotExecutable},
  };
  for (const auto& [line, outcome] : cases)
    EXPECT_EQ(launcher.StartCommandLine(line, ShowState::Hidden), outcome) << line;
  // Windows says "path not found" for a missing folder; Wine says "file not
  // found". Either sends the web launch to its fallback.
  const LaunchOutcome missingFolder = launcher.StartCommandLine(
      folder.Program(R"(no\such\folder\b.exe)") + " http://10.0.0.1", ShowState::Hidden);
  EXPECT_TRUE(missingFolder == LaunchOutcome::PathNotFound ||
              missingFolder == LaunchOutcome::ProgramNotFound);
}

TEST(WindowsProcessLauncherTest, OpensADocumentWithItsApplication) {
  const TestFolder folder;
  folder.Write("widget.bat", "@echo opened>\"" + folder.Program("opened") + "\"\r\n");
  EXPECT_EQ(WindowsProcessLauncher().OpenDocument(folder.Program("widget.bat")),
            OpenOutcome::Opened);
  EXPECT_TRUE(WaitForText(folder.Path() / "opened", "opened\r\n"));
}

TEST(WindowsProcessLauncherTest, AMissingDocumentIsNotFound) {
  const TestFolder folder;
  EXPECT_EQ(WindowsProcessLauncher().OpenDocument(folder.Program("TARVIXEu_NVA30_Widget")),
            OpenOutcome::NotFound);
  EXPECT_EQ(WindowsProcessLauncher().OpenDocument(folder.Program(R"(no\such\x.widget)")),
            OpenOutcome::NotFound);
}

}  // namespace
}  // namespace tarvix::platform::windows
