// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/DoctorReport.h"

#include <iterator>
#include <ostream>
#include <string>

#include "tools/cli/Json.h"
#include "tools/cli/TerminalText.h"

namespace tarvix::cli {
namespace {

using doctor::InterfaceReport;
using doctor::NotSearched;
using Answer = platform::FirewallFacts::Answer;

// A reply fate paired with its JSON key and its wording in the text report.
struct FateName {
  ReplyFate fate;
  const char* key;   // in JSON
  const char* text;  // in the report
};
// Both interface printers walk this table, so its order is the order in which counts are printed.
// A ReplyFate added here appears in both outputs.
constexpr FateName kFates[] = {
    {ReplyFate::Listed, "listed", "listed"},
    {ReplyFate::Repeat, "repeat", "repeated"},
    {ReplyFate::Refused, "refused", "refused"},
    {ReplyFate::OtherClient, "other_client", "for another program"},
    {ReplyFate::Malformed, "malformed", "malformed"},
};

struct ReasonName {
  NotSearched reason;
  const char* key;   // in JSON
  const char* text;  // in the report
};
// The last row, Other, is also the fallback that NameOf returns.
constexpr ReasonName kReasons[] = {
    {NotSearched::Loopback, "loopback", "loopback"},
    {NotSearched::Down, "down", "down or without a carrier"},
    {NotSearched::NoMulticast, "no-multicast", "cannot do multicast"},
    {NotSearched::SlotLimit, "slot-limit", "past the eight-slot limit"},
    {NotSearched::Other, "other", "not offered by the system"},
};

// This is a linear search by reason. A value missing from the table yields the last row ("other"),
// so a not-searched line always has a name.
const ReasonName& NameOf(NotSearched reason) {
  for (const ReasonName& name : kReasons)
    if (name.reason == reason) return name;
  return kReasons[std::size(kReasons) - 1];
}

// Unknown, and any value the switch does not name, ends up as "unknown".
const char* AnswerKey(Answer answer) {
  switch (answer) {
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    case Answer::Unknown: break;
  }
  return "unknown";
}

std::string Network(const doctor::InterfaceReport& entry) {
  std::string text = entry.local.address;
  if (!entry.local.netmask.empty()) text += "/" + entry.local.netmask;
  return entry.local.name.empty() ? text : entry.local.name + " " + text;
}

void PrintInterfaceText(std::ostream& out, const InterfaceReport& entry) {
  out << "  " << Network(entry) << ": ";
  // An interface that was not searched has no slot, sockets or reads, so it gets one line with
  // only its reason.
  if (!entry.Searched()) {
    out << "not searched (" << NameOf(entry.reason).text << ")\n";
    return;
  }
  // An empty socketProblem stands for no problem at all.
  out << "searched in slot " << entry.slot << "\n    "
      << (entry.socketProblem.empty() ? "sockets opened, bound and joined"
                                      : "sockets: " + entry.socketProblem)
      << "; " << (entry.requestSent ? "request sent" : "request not sent") << "\n    read "
      << entry.read.Read();
  // The first count follows a colon and the rest follow commas, e.g. "read 2: 1 listed, 1
  // repeated, 0 refused, 0 for another program, 0 malformed".
  const char* separator = ": ";
  for (const FateName& f : kFates) {
    out << separator << entry.read[f.fate] << " " << f.text;
    separator = ", ";
  }
  out << "\n";
}

// Each item is escaped by JsonString and joined with ", ". An empty vector gives "[]".
std::string JsonStrings(const std::vector<std::string>& items) {
  std::string text = "[";
  for (size_t k = 0; k < items.size(); ++k) text += (k ? ", " : "") + JsonString(items[k]);
  return text + "]";
}

void PrintInterfaceJson(std::ostream& out, const InterfaceReport& entry) {
  out << "{\"name\": " << JsonString(entry.local.name)
      << ", \"address\": " << JsonString(entry.local.address)
      << ", \"netmask\": " << JsonString(entry.local.netmask)
      << ", \"up\": " << (entry.local.up ? "true" : "false")
      << ", \"loopback\": " << (entry.local.loopback ? "true" : "false")
      << ", \"multicast\": " << (entry.local.multicast ? "true" : "false")
      << ", \"searched\": " << (entry.Searched() ? "true" : "false");
  // A not-searched interface still carries every key, with null for slot, socket_problem and read.
  // A reader can then take the same keys from every object.
  if (!entry.Searched()) {
    out << ", \"slot\": null, \"not_searched\": " << JsonString(NameOf(entry.reason).key)
        << ", \"socket_problem\": null, \"request_sent\": false, \"read\": null}";
    return;
  }
  // On a searched interface not_searched is null, and socket_problem is null when the string is
  // empty.
  out << ", \"slot\": " << entry.slot << ", \"not_searched\": null, \"socket_problem\": "
      << (entry.socketProblem.empty() ? "null" : JsonString(entry.socketProblem))
      << ", \"request_sent\": " << (entry.requestSent ? "true" : "false")
      << ", \"read\": {\"total\": " << entry.read.Read();
  // The read object holds total first, then one key per kFates row.
  for (const FateName& f : kFates) out << ", \"" << f.key << "\": " << entry.read[f.fate];
  out << "}}";
}

// Only the names of the active firewalls are kept. The two Answer fields are written as the
// strings "yes", "no" or "unknown".
void PrintFirewallJson(std::ostream& out, const platform::FirewallFacts& f) {
  std::vector<std::string> active;
  for (const auto& firewall : f.active) active.push_back(firewall.name);
  out << "{\"looked_for\": " << JsonStrings(f.lookedFor)
      << ", \"state_known\": " << (f.stateKnown ? "true" : "false")
      << ", \"active\": " << JsonStrings(active)
      << ", \"allow_rule\": " << JsonString(AnswerKey(f.allowRule))
      << ", \"public_network\": " << JsonString(AnswerKey(f.publicNetwork)) << "}";
}

}  // namespace

void PrintDoctorText(std::ostream& out, const doctor::Diagnosis& d,
                     const std::vector<doctor::Hint>& hints) {
  out << "Interfaces\n";
  // Each empty section prints a placeholder, so every heading has a body.
  if (d.interfaces.empty()) out << "  (none)\n";
  for (const InterfaceReport& entry : d.interfaces) PrintInterfaceText(out, entry);
  out << "\nDevices\n";
  if (d.devices.empty()) out << "  (none listed)\n";
  for (const doctor::DeviceReport& device : d.devices) {
    // InSlot gives null when no interface report holds this device's slot; the line then names the
    // bare slot number.
    const InterfaceReport* on = d.InSlot(device.slot);
    // Name and address come from the device, so they pass through TerminalText before reaching the
    // terminal.
    out << "  " << TerminalText(device.name) << " " << TerminalText(device.address) << " on "
        << (on ? on->Label() : "slot " + std::to_string(device.slot));
    // The note is added only when the device's address lies outside the network of the interface
    // it answered on.
    out << (device.insideNetwork ? "\n" : ": outside that interface's network\n");
  }
  out << "\nHints\n";
  if (hints.empty()) out << "  (none)\n";
  for (const doctor::Hint& hint : hints) out << "  - " << TerminalProse(hint.text) << "\n";
  // The count picks the singular for exactly 1, e.g. "1 device listed.", "0 devices listed.".
  out << "\n"
      << d.devices.size() << (d.devices.size() == 1 ? " device" : " devices") << " listed.\n";
}

void PrintDoctorJson(std::ostream& out, const doctor::Diagnosis& d,
                     const std::vector<doctor::Hint>& hints) {
  out << "{\"interfaces\": [";
  for (size_t k = 0; k < d.interfaces.size(); ++k) {
    // Each element starts on its own line, with a comma before all but the first.
    out << (k ? ",\n  " : "\n  ");
    PrintInterfaceJson(out, d.interfaces[k]);
  }
  out << "],\n \"devices\": [";
  for (size_t k = 0; k < d.devices.size(); ++k) {
    const doctor::DeviceReport& device = d.devices[k];
    // The same slot lookup as the text report. Here a missing interface becomes an empty
    // "interface" string.
    const InterfaceReport* on = d.InSlot(device.slot);
    out << (k ? ",\n  " : "\n  ") << "{\"name\": " << JsonString(device.name)
        << ", \"address\": " << JsonString(device.address)
        << ", \"netmask\": " << JsonString(device.netmask)
        << ", \"gateway\": " << JsonString(device.gateway)
        << ", \"model\": " << JsonString(device.model) << ", \"slot\": " << device.slot
        << ", \"interface\": " << JsonString(on ? on->local.name : "")
        << ", \"inside_network\": " << (device.insideNetwork ? "true" : "false") << "}";
  }
  out << "],\n \"firewall\": ";
  PrintFirewallJson(out, d.firewall);
  out << ",\n \"hints\": [";
  for (size_t k = 0; k < hints.size(); ++k)
    out << (k ? ",\n  " : "\n  ") << "{\"rule\": " << JsonString(hints[k].rule)
        << ", \"text\": " << JsonString(hints[k].text) << "}";
  // The "listed" value repeats the number of devices, matching the text report's last line.
  out << "],\n \"listed\": " << d.devices.size() << "}\n";
}

}  // namespace tarvix::cli
