// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/PosixProcessLauncher.h"

#include <gtest/gtest.h>

#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testsupport::TempDir;

// Checks PosixProcessLauncher on real files: which outcome a failed start reports, that a started
// program gets its arguments with quoted words kept whole and is reaped, and how OpenDocument runs
// an opener program and reads its exit status. The scripts record what they were given into files
// next to themselves, so the test reads the arguments back from disk.
TEST(PosixProcessLauncherTest, StartFailuresSayWhatIsWrongWithTheProgram) {
  TempDir dir;
  dir.Write("plain.txt", "not a program\n");
  dir.WriteExecutable("noshebang", "echo hi\n");
  std::filesystem::create_directories(dir.Path() / "folder");
  // A blank line or an unknown bare name is ProgramNotFound, and so is a missing file in an
  // existing folder; under a missing folder or under a regular file it is PathNotFound; a text
  // file, a script without a #! line and a folder are NotExecutable.
  const std::pair<std::string, LaunchOutcome> cases[] = {
      {"", LaunchOutcome::ProgramNotFound},
      {"   ", LaunchOutcome::ProgramNotFound},
      {"tarvix-no-such-program-x http://1.2.3.4", LaunchOutcome::ProgramNotFound},
      {(dir.Path() / "missing").string(), LaunchOutcome::ProgramNotFound},
      {(dir.Path() / "nofolder/missing").string(), LaunchOutcome::PathNotFound},
      {(dir.Path() / "plain.txt/x").string(), LaunchOutcome::PathNotFound},
      {(dir.Path() / "plain.txt").string(), LaunchOutcome::NotExecutable},
      {(dir.Path() / "noshebang").string(), LaunchOutcome::NotExecutable},
      {(dir.Path() / "folder").string(), LaunchOutcome::NotExecutable},
  };
  PosixProcessLauncher launcher;
  for (const auto& [line, outcome] : cases) {
    EXPECT_EQ(launcher.StartCommandLine(line, ShowState::Hidden), outcome) << line;
  }
}

TEST(PosixProcessLauncherTest, StartedProgramGetsItsArgumentsAndIsReaped) {
  TempDir dir;
  // The script writes each argument on its own line into record.args beside itself.
  const auto script =
      dir.WriteExecutable("record", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
  PosixProcessLauncher launcher;
  const std::string line = "\"" + script.string() + "\" 'one two' three";
  EXPECT_EQ(launcher.StartCommandLine(line, ShowState::Normal), LaunchOutcome::Started);
  // Waits for the child, so the file is complete before it is read.
  launcher.Reaper().WaitForAll();
  EXPECT_EQ(dir.Read("record.args"), "one two\nthree\n");
}

TEST(PosixProcessLauncherTest, OpenDocumentRunsTheOpenerAndReadsItsVerdict) {
  TempDir dir;
  // The opener logs each argument and exits 3 for a name containing "refuse", 0 otherwise.
  const auto opener = dir.WriteExecutable(
      "opener",
      "#!/bin/sh\necho \"$1\" >> \"$0.log\"\ncase \"$1\" in *refuse*) exit 3;; esac\nexit 0\n");
  const auto document = dir.Write("widget.file", "x");
  const auto refused = dir.Write("refuse.file", "x");
  PosixProcessLauncher launcher(opener.string());
  EXPECT_EQ(launcher.OpenDocument(document.string()), OpenOutcome::Opened);
  EXPECT_EQ(launcher.OpenDocument("http://127.0.0.1"), OpenOutcome::Opened);
  // A nonzero exit status is not Opened.
  EXPECT_NE(launcher.OpenDocument(refused.string()), OpenOutcome::Opened);
  EXPECT_NE(launcher.OpenDocument((dir.Path() / "missing.file").string()), OpenOutcome::Opened);
  EXPECT_NE(launcher.OpenDocument(""), OpenOutcome::Opened);
  // The missing file and the empty argument never reach the opener: the log holds only three
  // calls.
  EXPECT_EQ(dir.Read("opener.log"),
            document.string() + "\nhttp://127.0.0.1\n" + refused.string() + "\n");
}

TEST(PosixProcessLauncherTest, OpenDocumentWithoutAnOpenerFails) {
  TempDir dir;
  // The opener path names nothing, so opening fails.
  PosixProcessLauncher launcher((dir.Path() / "no-opener").string());
  EXPECT_NE(launcher.OpenDocument(dir.Write("f", "x").string()), OpenOutcome::Opened);
}

}  // namespace
}  // namespace tarvix::platform
