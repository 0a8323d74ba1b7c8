// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/SetStatic.h"

#include <ostream>

#include "tools/cli/ArgumentForm.h"
#include "tools/cli/LanApply.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {

bool SetStatic::Parse(const CliArgs& args, std::ostream& err) {
  auto parsed = ParseSetArguments(args, err, Name());
  if (!parsed) return false;
  const std::vector<std::string>& v = parsed->values;
  // After ADDRESS there must be two or three values: NEW_ADDRESS, NETMASK and an optional GATEWAY.
  if (v.size() < 2 || v.size() > 3) {
    err << "tarvix set-static: NEW_ADDRESS and NETMASK are needed, GATEWAY may follow\n";
    return false;
  }
  if (!CheckDottedAddress(v[0], Name(), "NEW_ADDRESS", err) ||
      !CheckDottedAddress(v[1], Name(), "NETMASK", err))
    return false;
  // An empty GATEWAY is none, as a left-out one is: a script's unset variable.
  if (v.size() > 2 && !v[2].empty() && !CheckDottedAddress(v[2], Name(), "GATEWAY", err))
    return false;
  // The arguments are stored only after every check has passed, so Run may index v[0] and v[1].
  args_ = std::move(*parsed);
  return true;
}

int SetStatic::Run(CliContext& context) {
  auto selected = SelectDevicePort(context, Name(), args_);
  if (!selected) return kFailure;
  const std::vector<std::string>& v = args_.values;
  // A third value, even an empty one, goes to GatewayOctets; leaving it out gives nullopt. DHCP is
  // turned off, and the port comes from the selection.
  ArgumentForm form(ToOctets(v[0]), ToOctets(v[1]),
                    v.size() > 2 ? GatewayOctets(v[2]) : std::nullopt,
                    settings::ReceiveDhcp::Disable, selected->port);
  return ApplyForm(context, Name(), form);
}

}  // namespace tarvix::cli
