// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/TtyTerminalInput.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace tarvix::platform {
namespace {

// Everything the terminal shows until the child has closed it.
std::string ReadUntilClosed(int master) {
  std::string shown;
  char buffer[256];
  for (;;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0)
      shown.append(buffer, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR)
      continue;
    else
      return shown;  // EIO once the child's side is closed
  }
}

// The child reads on its controlling terminal, a pseudo-terminal this test
// types into; the line must come back whole and never appear on the screen.
TEST(TtyTerminalInputTest, ReadsALineWithoutEchoingIt) {
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    TtyTerminalInput terminal;
    const auto line = terminal.ReadHidden("Password: ");
    _exit(line == std::optional<std::string>("s3cret word") ? 0 : 1);
  }
  // The prompt is written once echo is off, so typing after it is not echoed.
  std::string shown;
  char c = 0;
  while (shown.find("Password: ") == std::string::npos && read(master, &c, 1) == 1) shown += c;
  ASSERT_EQ(shown, "Password: ");
  ASSERT_EQ(write(master, "s3cret word\n", 12), 12);
  shown += ReadUntilClosed(master);
  close(master);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(shown, "Password: \r\n");
}

TEST(TtyTerminalInputTest, AProcessWithoutATerminalGetsNone) {
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setsid();  // a new session has no controlling terminal
    TtyTerminalInput terminal;
    _exit(terminal.ReadHidden("Password: ") ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace tarvix::platform
