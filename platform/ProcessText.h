// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tarvix::platform {

// The program's text as it comes in, as UTF-8 whatever the system's code page:
// inside, every text is UTF-8.

// The arguments after the program's name. `argv` serves where the system hands
// them over in UTF-8 already; elsewhere they are read afresh in the system's
// wide form.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// A variable of the process's environment; none when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

}  // namespace tarvix::platform
