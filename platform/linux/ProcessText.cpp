// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessText.h"

#include <cstdlib>

namespace tarvix::platform {

// The bytes as given: a Linux system's text is UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::optional<std::string> EnvironmentVariable(const char* name) {
  if (const char* value = std::getenv(name)) return value;
  return std::nullopt;
}

}  // namespace tarvix::platform
