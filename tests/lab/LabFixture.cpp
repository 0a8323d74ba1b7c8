// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/lab/LabFixture.h"

#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvix::lab {
namespace {

// An unset variable gives an empty string, so paths built from it get empty parts instead of
// failing here.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

// All of standard output is read to end of file before pclose, so the child cannot block on a full
// pipe; standard error is captured only when the command redirects it. Returns -1 when popen fails
// or the shell did not exit normally; otherwise the exit code. Output is stored even on a non-zero
// exit.
int RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
  int status = pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A missing or unreadable file gives an empty string, which lets callers poll a file that a
// background process has not written yet.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs mkdir -p on each call, so the directory exists before any path built from it is used.
std::string LabFixture::WorkDir() const {
  std::string dir = "/run/tarvix-lab/" + Env("TARVIX_LAB") + "/tests";
  RunCommand("mkdir -p '" + dir + "'");
  return dir;
}

std::string LabFixture::LogPath(int link) const {
  return WorkDir() + "/sim" + std::to_string(link) + ".log";
}
std::string LabFixture::StatePath(int link) const {
  return WorkDir() + "/sim" + std::to_string(link) + ".state";
}

std::string LabFixture::BuildDir() const { return Env("TARVIX_BUILD_DIR"); }

// The old log and state are removed before the start, so a test sees only its own requests and
// state. started_ is set only if the lab script succeeded, because the ASSERT returns first.
void LabFixture::StartSim(int link, const std::string& config) {
  std::string path = WorkDir() + "/sim" + std::to_string(link) + ".conf";
  std::ofstream(path) << config;
  std::remove(LogPath(link).c_str());
  std::remove(StatePath(link).c_str());
  std::string command = "'" + Env("TARVIX_LAB_SCRIPT") + "' sim '" + Env("TARVIX_LAB") + "' " +
                        std::to_string(link) + " '" + path + "' --log '" + LogPath(link) +
                        "' --state '" + StatePath(link) + "' >/dev/null";
  ASSERT_EQ(RunCommand(command), 0) << command;
  started_ = true;
}

// Subclasses that override TearDown call this after their own cleanup; nothing is stopped when no
// simulator was started.
void LabFixture::TearDown() {
  if (started_)
    RunCommand("'" + Env("TARVIX_LAB_SCRIPT") + "' stop-sims '" + Env("TARVIX_LAB") + "'");
}

// The lab check comes before gtest parses the arguments, so outside the lab no test runs and `why`
// explains the skip.
int LabMain(int argc, char** argv) {
  std::string why;
  if (!InsideLab(&why)) {
    std::printf("SKIPPED: %s\n", why.c_str());
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace tarvix::lab
