// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <iosfwd>

#include "tools/cli/Command.h"

namespace tarvix {
class Clock;
}

namespace tarvix::cli {

// What the tool runs with besides its arguments: where its two streams go, the
// system's services, the clock of the protocol's waits and the environment. The
// program gives it the real ones; tests give it doubles and run it in-process.
struct ToolSetup {
  std::ostream& out;
  std::ostream& err;
  const platform::SystemServices& system;
  Clock& clock;
  EnvironmentLookup environment;
};

// Runs the tool on the arguments after the program name and returns its exit
// status. Help, the version and usage errors are answered before the network
// is started, so they open no socket.
int RunTool(const CliArgs& args, const ToolSetup& setup);

}  // namespace tarvix::cli
