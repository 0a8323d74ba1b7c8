// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Tool.h"

#include <ostream>

#include "platform/SystemServices.h"
#include "protocol/Protocol.h"
#include "tools/cli/CommandLine.h"

namespace tarvix::cli {

int RunTool(const CliArgs& args, const ToolSetup& setup) {
  const Request request = ReadCommandLine(args, setup.out, setup.err);
  if (!request.command) return request.status;
  Protocol protocol(setup.system.sockets, setup.clock);
  // Trace lines of the queries would mix with the tool's own output.
  protocol.commands.SetTraceSink(nullptr);
  if (!protocol.network.StartNetwork()) {
    setup.err << "tarvix: the network could not be started\n";
    return kFailure;
  }
  CliContext context{protocol, setup.out, setup.err, setup.system, setup.environment};
  const int status = request.command->Run(context);
  protocol.network.StopNetwork();
  return status;
}

}  // namespace tarvix::cli
