// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <iosfwd>
#include <memory>

#include "tools/cli/Command.h"

namespace tarvix::cli {

// What the command line asks for: a verb to run on the network with its arguments
// taken, or an answer the arguments give alone (help, the version, a usage error),
// which is printed already.
struct Request {
  std::unique_ptr<Command> command;  // null when `status` is the whole answer
  int status = kSuccess;
};

// Reads the arguments after the program name. Help and the version go to `out`,
// mistakes to `err`; none of them needs the network.
Request ReadCommandLine(const CliArgs& args, std::ostream& out, std::ostream& err);

// "tarvix 5.1.0.3\n", or "tarvix 5.1.0.3 (stand-in payloads)\n" for a build that
// carries stand-ins of the add-on payloads, then the copyright and the licence
// (GPL-3.0-or-later) in four lines.
std::string VersionText();

}  // namespace tarvix::cli
