// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/LanApply.h"

#include <ostream>

#include "platform/SystemServices.h"
#include "protocol/FixedText.h"
#include "protocol/Protocol.h"
#include "settings/ApplyLanSettings.h"
#include "settings/DeviceDetails.h"
#include "settings/PortSelection.h"
#include "settings/ProtocolOperations.h"
#include "settings/SelectedDevice.h"
#include "settings/SettingsState.h"
#include "tools/cli/StreamMessageBoxes.h"
#include "tools/cli/TerminalLogin.h"
#include "tools/cli/ToolWindowParts.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {
namespace {

// The ports as a click on the device row leaves them: asked for afresh, and a
// device that reported none described by its list entry.
settings::PortSelection LoadPorts(Protocol& p, const DeviceNode& node) {
  // The settings layer reaches the device through this wrapper around p.commands.
  settings::ProtocolOperations operations(p.commands);
  return settings::AskPorts(p.session, operations, settings::DescribeDevice(node));
}

// The port asked for, or the one the window would select.
std::optional<std::string> ChoosePort(CliContext& context, std::string_view verb,
                                      const settings::PortSelection& ports,
                                      const std::optional<std::string>& wanted) {
  // Without --port, the selection's own index picks the port. An empty port list gives an empty
  // name rather than a failure.
  if (!wanted) {
    if (ports.items.empty()) return std::string();
    return ports.items[static_cast<size_t>(ports.selected)];
  }
  // Only an exact match of a reported port name is accepted.
  for (const std::string& name : ports.items)
    if (name == *wanted) return name;
  context.err << "tarvix " << verb << ": the device reports no port '" << *wanted << "'\n";
  return std::nullopt;
}

}  // namespace

std::optional<SetArguments> ParseSetArguments(const CliArgs& args, std::ostream& err,
                                              std::string_view verb) {
  SetArguments parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--port") {
      // The device names its ports; an empty name would only be refused after
      // the search.
      if (!CheckGiven(i + 1 < args.size() ? args[i + 1] : "", verb, "PORT after --port", err))
        return std::nullopt;
      // The pre-increment consumes the PORT so it is not collected as a value. A repeated --port
      // keeps the last one.
      parsed.port = args[++i];
    } else if (args[i].empty() || args[i][0] != '-')
      parsed.values.push_back(args[i]);
    else {
      err << "tarvix " << verb << ": unexpected argument '" << args[i] << "'\n";
      return std::nullopt;
    }
  }
  // The first value is ADDRESS. If there are no values at all, the check is given an empty one in
  // its place.
  if (!CheckDottedAddress(parsed.values.empty() ? "" : parsed.values[0], verb, "ADDRESS", err))
    return std::nullopt;
  parsed.device = parsed.values.front();
  parsed.values.erase(parsed.values.begin());
  return parsed;
}

std::string SetVerbHelp(std::string_view summary, std::string_view values) {
  std::string text(summary);
  text += "\n\n  ADDRESS      the device's address as discover lists it\n";
  text += values;
  text +=
      "  --port LAN2  the port to change on a device with two (default: the port\n"
      "               the device was found through)\n";
  return text;
}

std::optional<SelectedPort> SelectDevicePort(CliContext& context, std::string_view verb,
                                             const SetArguments& args) {
  if (!SelectListedDevice(context, args.device)) return std::nullopt;
  // The node is looked up again by address, because the port questions and the forms need its list
  // entry.
  const DeviceNode* node = context.protocol.devices.FindByAddress(args.device);
  if (!node) return std::nullopt;
  // Ports are asked for afresh after the search, so ChoosePort sees what the device reports now.
  const settings::PortSelection ports = LoadPorts(context.protocol, *node);
  auto port = ChoosePort(context, verb, ports, args.port);
  if (!port) return std::nullopt;
  return SelectedPort{node, *port};
}

int ApplyForm(CliContext& context, std::string_view verb, settings::LanForm& form) {
  Protocol& p = context.protocol;
  settings::ProtocolOperations operations(p.commands);
  // Each apply gets a fresh SettingsState. Messages go to the tool's out and err streams, and a
  // login is asked for at the terminal.
  settings::SettingsState state;
  StreamMessageBoxes messages(context.out, context.err);
  TerminalLogin login(context);
  settings::SettingsContext settings{p.session, operations, state,
                                     messages,  login,      context.system.system};
  // The window parts are built from the address that SelectListedDevice left in the session.
  ToolWindowParts window(std::string(FieldText(p.session.selectedAddress)), p.session);
  const settings::LanApplyResult result =
      settings::ApplyLanSettings(settings, form, window.Parts());
  // Only Applied gives 0. Every other result exits with kFailure, and only NotAcknowledged gets a
  // line here.
  if (result == settings::LanApplyResult::Applied) return kSuccess;
  // The window lets the next search tell; the tool has no next search.
  if (result == settings::LanApplyResult::NotAcknowledged)
    context.err << "tarvix " << verb << ": the device did not acknowledge the new settings\n";
  return kFailure;
}

}  // namespace tarvix::cli
