// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/TtyTerminalInput.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace tarvix::platform {

std::optional<std::string> TtyTerminalInput::ReadHidden(std::string_view prompt) {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  termios saved{};
  // Without terminal attributes the line is still read, but echo is left as it is.
  const bool isTerminal = tcgetattr(fd, &saved) == 0;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // TCSAFLUSH also drops typed input not yet read, so earlier keystrokes do not end up in the
  // secret.
  if (isTerminal) tcsetattr(fd, TCSAFLUSH, &quiet);
  (void)!write(fd, prompt.data(), prompt.size());
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
  if (isTerminal) tcsetattr(fd, TCSAFLUSH, &saved);
  (void)!write(fd, "\n", 1);
  close(fd);
  return line;
}

}  // namespace tarvix::platform
