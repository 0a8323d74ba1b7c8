// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Info.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "protocol/FixedText.h"
#include "protocol/Protocol.h"
#include "tools/cli/Json.h"
#include "tools/cli/TerminalText.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {
namespace {

// One value query: its key in both outputs, the DeviceCommands member that asks for it, and the
// session buffer (with its byte width) that the answer lands in.
struct ValueQuery {
  const char* key;
  bool (DeviceCommands::*run)();
  char* field;
  size_t width;
};

// Each entry in values is indexed like the queries table in Run. nullopt means the command failed.
struct InfoResult {
  bool lanAnswered = false;
  bool sharesAnswered = false;
  std::optional<std::string> values[6];
};

// Emptied before each query, so a failure is told apart from an old value.
std::optional<std::string> RunValueQuery(Protocol& p, const ValueQuery& q) {
  CopyField(q.field, q.width, "");
  // A failed command yields nullopt rather than the buffer. On success the text is read back from
  // the field, bounded by its width.
  if (!(p.commands.*q.run)()) return std::nullopt;
  return std::string(FieldText(q.field, q.width));
}

void PrintPortsJson(std::ostream& out, const LanInfo& lan, bool present) {
  out << "[";
  // When present is false the loop does not run, and the result is "[]".
  for (int i = 0; present && i < lan.PortCount(); ++i) {
    const LanPortEntry& e = lan.ports[i];
    out << (i ? ", " : "") << "{\"name\": " << JsonString(FieldText(e.name))
        << ", \"address\": " << JsonString(FieldText(e.address))
        << ", \"netmask\": " << JsonString(FieldText(e.netmask))
        << ", \"gateway\": " << JsonString(FieldText(e.gateway))
        << ", \"dhcp\": " << JsonString(FieldText(e.dhcpFlag)) << "}";
  }
  out << "]";
}

void PrintSharesJson(std::ostream& out, const ShareList& shares) {
  out << "[";
  const char* separator = "";
  // Names are printed in the list's own order.
  for (const ShareNode& n : shares) {
    out << separator << JsonString(FieldText(n.name));
    separator = ", ";
  }
  out << "]";
}

void PrintPlain(std::ostream& out, const std::string& address, Protocol& p, const InfoResult& r,
                const ValueQuery* queries) {
  out << "Device " << address << "\n";
  const LanInfo& lan = p.session.lanInfo;
  // This line appears when the LAN query failed or the device reported no LAN info.
  if (!r.lanAnswered || !lan.IsPresent()) out << "  Ports: none reported\n";
  for (int i = 0; r.lanAnswered && i < lan.PortCount(); ++i) {
    const LanPortEntry& e = lan.ports[i];
    out << "  Port " << TerminalText(FieldText(e.name)) << ": "
        << TerminalText(FieldText(e.address)) << " netmask " << TerminalText(FieldText(e.netmask))
        << " gateway " << (e.gateway[0] ? TerminalText(FieldText(e.gateway)) : "(none)") << " dhcp "
        << TerminalText(FieldText(e.dhcpFlag)) << "\n";
  }
  out << "  Shares:";
  for (const ShareNode& n : p.shares) out << " " << TerminalText(FieldText(n.name));
  // Whatever p.shares holds is printed first; "(no answer)" is appended when the share query
  // failed.
  out << (r.sharesAnswered ? "\n" : " (no answer)\n");
  // The six values print in the queries table's order.
  for (int i = 0; i < 6; ++i)
    out << "  " << queries[i].key << ": "
        << (r.values[i] ? TerminalText(*r.values[i]) : "(no answer)") << "\n";
}

void PrintJson(std::ostream& out, const std::string& address, Protocol& p, const InfoResult& r,
               const ValueQuery* queries) {
  out << "{\"address\": " << JsonString(address) << ", \"ports\": ";
  PrintPortsJson(out, p.session.lanInfo, r.lanAnswered && p.session.lanInfo.IsPresent());
  out << ", \"shares\": ";
  PrintSharesJson(out, p.shares);
  for (int i = 0; i < 6; ++i)
    out << ", \"" << queries[i].key << "\": " << (r.values[i] ? JsonString(*r.values[i]) : "null");
  out << "}\n";
}

}  // namespace

bool Info::Parse(const CliArgs& args, std::ostream& err) {
  std::vector<std::string> values;
  // --json may appear anywhere. Any argument not starting with '-', including an empty one, is
  // collected as a value.
  for (const std::string& a : args) {
    if (a == "--json")
      json_ = true;
    else if (a.empty() || a[0] != '-')
      values.push_back(a);
    else {
      err << "tarvix info: unexpected argument '" << a << "'\n";
      return false;
    }
  }
  // The first value is ADDRESS, and it is checked before a second value is reported as unexpected.
  if (!CheckDottedAddress(values.empty() ? "" : values[0], Name(), "ADDRESS", err)) return false;
  if (values.size() > 1) {
    err << "tarvix info: unexpected argument '" << values[1] << "'\n";
    return false;
  }
  address_ = values[0];
  return true;
}

int Info::Run(CliContext& context) {
  // The device must first be found by a search and selected; otherwise nothing is asked.
  if (!SelectListedDevice(context, address_)) return kFailure;
  Protocol& p = context.protocol;
  DeviceSession& s = p.session;
  // Each row ties a key to its command and to the session buffer that command fills. sizeof gives
  // the full array width. The row order sets both the index into result.values and the print
  // order.
  const ValueQuery queries[6] = {
      {"ssl", &DeviceCommands::QuerySsl, s.ssl, sizeof s.ssl},
      {"domain", &DeviceCommands::QueryDomain, s.domain, sizeof s.domain},
      {"codepage", &DeviceCommands::QueryCodepage, s.codepage, sizeof s.codepage},
      {"ideok", &DeviceCommands::QueryIdeOk, s.ideOk, sizeof s.ideOk},
      {"sharename", &DeviceCommands::QueryShareName, s.shareName, sizeof s.shareName},
      {"bt_firmware", &DeviceCommands::QueryBtFirmware, s.btFirmware, sizeof s.btFirmware},
  };
  InfoResult result;
  // The first port's name is emptied before the LAN query, as RunValueQuery empties each value's
  // field.
  s.lanInfo.ports[0].name[0] = '\0';
  result.lanAnswered = p.commands.QueryLanInfo();
  result.sharesAnswered = p.commands.QueryShareList();
  // Every query runs, whatever the earlier ones returned.
  for (int i = 0; i < 6; ++i) result.values[i] = RunValueQuery(p, queries[i]);
  if (json_)
    PrintJson(context.out, address_, p, result, queries);
  else
    PrintPlain(context.out, address_, p, result, queries);
  // Success does not depend on answers; unanswered parts are shown as such in the output.
  return kSuccess;
}

}  // namespace tarvix::cli
