// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/InstallBitTorrent.h"

#include <ostream>

#include "tools/cli/AddonTool.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {

bool InstallBitTorrent::Parse(const CliArgs& args, std::ostream& err) {
  // Exactly one argument is taken, and it may not look like an option, because this verb has none.
  if (args.size() != 1 || args[0].starts_with('-')) {
    err << "tarvix install-bittorrent: an ADDRESS, and nothing else, is needed\n";
    return false;
  }
  if (!CheckDottedAddress(args[0], Name(), "ADDRESS", err)) return false;
  address_ = args[0];
  return true;
}

int InstallBitTorrent::Run(CliContext& context) {
  // StandInsRefused is checked before any search. The device must then be listed before the add-on
  // tool is built with empty options.
  if (StandInsRefused(context) || !SelectListedDevice(context, address_)) return kFailure;
  AddonTool tool(context, address_, {});
  // ExitStatusOf turns the installation's outcome into the process exit status.
  return ExitStatusOf(tool.InstallBitTorrent());
}

}  // namespace tarvix::cli
