// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/cli/Command.h"

// The tool's verbs by name, and the usage and help that list them. The one place
// that knows every verb, so no verb builds on another through it.
namespace tarvix::cli {

// Every verb, in the order the usage lists them. Each call makes them anew, so
// the arguments one run parsed never reach the next.
std::vector<std::unique_ptr<Command>> AllCommands();
// A new verb named `name`, or null.
std::unique_ptr<Command> FindCommand(std::string_view name);
// "usage: tarvix discover [--json]\n       tarvix info ...\n".
std::string UsageText();
// The usage, then every verb with the first line of its help: `tarvix --help`.
std::string HelpText();
// The verb's usage line and its help: `tarvix VERB --help`.
std::string HelpText(const Command& command);

}  // namespace tarvix::cli
