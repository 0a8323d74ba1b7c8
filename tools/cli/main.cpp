// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "platform/ProcessText.h"
#include "platform/StandardStreams.h"
#include "platform/SystemServices.h"
#include "protocol/Clock.h"
#include "tools/cli/Tool.h"

int main(int argc, char** argv) {
  tarvix::platform::UseExactStandardStreams();
  // backends and clock outlive RunTool, which reaches them through the references held in
  // ToolSetup.
  const tarvix::platform::SystemBackends backends;
  tarvix::SystemClock clock;
  // The lambda looks up one variable by name; TerminalLogin asks it for TARVIX_PASSWORD.
  return tarvix::cli::RunTool(
      tarvix::platform::ProgramArguments(argc, argv),
      {std::cout, std::cerr, backends.Services(), clock,
       [](const char* name) { return tarvix::platform::EnvironmentVariable(name); }});
}
