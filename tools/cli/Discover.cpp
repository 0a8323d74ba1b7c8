// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Discover.h"

#include <ostream>

#include "protocol/DeviceList.h"
#include "protocol/FixedText.h"
#include "protocol/Protocol.h"
#include "tools/cli/Json.h"
#include "tools/cli/TerminalText.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {
namespace {

// One line of five tab-separated fields, whatever the device wrote into them.
void PrintPlain(std::ostream& out, const DeviceNode& n) {
  // Every field passes through FieldText and TerminalText before printing, with a tab between
  // fields.
  out << TerminalText(FieldText(n.name)) << '\t' << TerminalText(FieldText(n.address)) << '\t'
      << TerminalText(FieldText(n.netmask)) << '\t' << TerminalText(FieldText(n.gateway)) << '\t'
      << TerminalText(FieldText(n.model)) << '\n';
}

// The first object opens a new line and each later one is preceded by a comma and a new line, so
// the array holds one device a line.
void PrintJson(std::ostream& out, const DeviceNode& n, bool first) {
  out << (first ? "\n  " : ",\n  ") << "{\"name\": " << JsonString(FieldText(n.name))
      << ", \"address\": " << JsonString(FieldText(n.address))
      << ", \"netmask\": " << JsonString(FieldText(n.netmask))
      << ", \"gateway\": " << JsonString(FieldText(n.gateway))
      << ", \"model\": " << JsonString(FieldText(n.model)) << "}";
}

}  // namespace

bool Discover::Parse(const CliArgs& args, std::ostream& err) {
  return ParseJsonOption(args, Name(), json_, err);
}

// One search; the devices print in the order the device list holds them.
int Discover::Run(CliContext& context) {
  context.protocol.Search();
  if (json_) context.out << "[";
  bool first = true;
  for (const DeviceNode& n : context.protocol.devices) {
    if (json_)
      PrintJson(context.out, n, first);
    else
      PrintPlain(context.out, n);
    // Cleared after the first device so every later JSON object gets its leading comma.
    first = false;
  }
  // No device gives "[]"; otherwise "]" closes on its own line. Either way the verb succeeds, even
  // when nothing was found.
  if (json_) context.out << (context.protocol.devices.IsEmpty() ? "]\n" : "\n]\n");
  return kSuccess;
}

}  // namespace tarvix::cli
