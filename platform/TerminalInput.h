// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvix::platform {

// The user's terminal, for what a command-line program must ask without showing it.
class TerminalInput {
 public:
  virtual ~TerminalInput() = default;
  // Shows `prompt` and reads one line with echo off, without its line end;
  // none when the process has no terminal.
  virtual std::optional<std::string> ReadHidden(std::string_view prompt) = 0;
};

}  // namespace tarvix::platform
