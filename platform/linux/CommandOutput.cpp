// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/CommandOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/linux/Spawn.h"

namespace tarvix::platform {
namespace {

// Collects everything up to end of file in 4096-byte reads; a read interrupted by a signal is
// repeated, and any other error ends the loop with what was gathered so far.
std::string ReadToEnd(int fd) {
  std::string output;
  std::array<char, 4096> buffer{};
  for (;;) {
    const auto count = ::read(fd, buffer.data(), buffer.size());
    if (count > 0) {
      output.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return output;
    }
  }
}

}  // namespace

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv) {
  int pipeFds[2];
  // Both ends are close-on-exec, so the child keeps only the duplicate made on its standard
  // output, and the pipe ends themselves vanish at exec.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  pid_t pid = 0;
  const int error = SpawnProgram(argv, pid, &actions);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::optional<std::string> output;
  // Output is drained before waiting, so a child that writes more than the pipe holds cannot block
  // its own exit.
  if (error == 0) output = ReadToEnd(pipeFds[0]);
  ::close(pipeFds[0]);
  // When spawning failed no child exists, and the short-circuit keeps it from being waited for.
  if (error != 0 || WaitForExit(pid) != 0) return std::nullopt;
  return output;
}

}  // namespace tarvix::platform
