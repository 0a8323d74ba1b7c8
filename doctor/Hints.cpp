// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doctor/Hints.h"

#include <functional>

namespace tarvix::doctor {
namespace {

using Answer = platform::FirewallFacts::Answer;
using Rule = std::function<void(const Diagnosis&, std::vector<Hint>&)>;

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& items) {
  // For {"a", "b", "c"}: k = 1 adds ", ", and k = 2 (the last, since k + 1 == 3) adds " and ". An
  // empty list gives "".
  std::string out;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) out += k + 1 == items.size() ? " and " : ", ";
    out += items[k];
  }
  return out;
}

// Keeps the order of d.interfaces, so the named interfaces appear in the system's order, with
// unlisted slots last.
std::vector<std::string> Labels(const Diagnosis& d,
                                const std::function<bool(const InterfaceReport&)>& which) {
  std::vector<std::string> out;
  for (const InterfaceReport& entry : d.interfaces)
    if (which(entry)) out.push_back(entry.Label());
  return out;
}

// A loopback address can be searched, but it never counts as a network on which devices could
// answer.
bool SearchedNetwork(const InterfaceReport& entry) {
  return entry.Searched() && !entry.local.loopback;
}

// Any one searched non-loopback entry suppresses this hint; an empty interface list raises it.
void NoInterface(const Diagnosis& d, std::vector<Hint>& out) {
  for (const InterfaceReport& entry : d.interfaces)
    if (SearchedNetwork(entry)) return;
  out.push_back({"no-interface",
                 "No usable network interface: no IPv4 address is on an interface that is up, "
                 "has a carrier and can do multicast, so nothing could be searched. Connect "
                 "this computer to the devices' network (a cable or a wireless network) and "
                 "search again."});
}

// A failed socket setup is reported instead of a failed request on the same interface, so each
// interface yields at most one sockets hint.
void Sockets(const Diagnosis& d, std::vector<Hint>& out) {
  for (const InterfaceReport& entry : d.interfaces) {
    if (!entry.Searched()) continue;
    if (!entry.socketProblem.empty())
      out.push_back({"sockets", "The sockets of " + entry.Label() + " could not be set up (" +
                                    entry.socketProblem +
                                    "): answers on it cannot be read. Another program may "
                                    "hold UDP port 13579 for itself."});
    else if (!entry.requestSent)
      out.push_back({"sockets", "The search request could not be sent on " + entry.Label() +
                                    ": the system refused it."});
  }
}

// Every sentence starts with a space, because the text is appended to the nothing-read sentence.
std::string FirewallText(const platform::FirewallFacts& f) {
  std::string text;
  // Each active firewall gets one sentence. It either names the program's rule or says how to open
  // the port, depending on whether that rule was found.
  for (const platform::FirewallFacts::Firewall& active : f.active)
    text +=
        f.allowRule == Answer::Yes
            ? " " + active.name + " is active and has the program's rule \"" + f.allowRuleName +
                  "\"; a blocking rule may still come first."
            : " " + active.name + " is active; to let the answers in: " + active.howToOpen + ".";
  // Only when no firewall is active but some were looked for. The verb follows the count: one name
  // takes "is", more take "are".
  if (f.active.empty() && !f.lookedFor.empty())
    text += f.stateKnown ? " " + Joined(f.lookedFor) + (f.lookedFor.size() == 1 ? " is" : " are") +
                               " not active; another packet filter may still drop it."
                         : " Whether " + Joined(f.lookedFor) + " is on could not be read.";
  // Reported whether or not a firewall is active.
  if (f.allowRule == Answer::No)
    text += " The firewall rule \"" + f.allowRuleName +
            "\" that the program's setup adds is missing; installing the program again adds it.";
  if (f.publicNetwork == Answer::Yes)
    text +=
        " The network is marked as public, where the firewall lets in least; mark it as "
        "private if it is your own.";
  return text;
}

// Interfaces with a socket problem or an unsent request are left out, because the sockets hint
// already covers them.
void NothingRead(const Diagnosis& d, std::vector<Hint>& out) {
  // All silent interfaces go into a single hint, and the firewall facts are appended once for all
  // of them.
  const std::vector<std::string> silent = Labels(d, [](const InterfaceReport& entry) {
    return SearchedNetwork(entry) && entry.socketProblem.empty() && entry.requestSent &&
           entry.read.Read() == 0;
  });
  if (silent.empty()) return;
  out.push_back(
      {"nothing-read", "Nothing came back on " + Joined(silent) + ": there is no device on " +
                           (silent.size() == 1 ? "that network" : "those networks") +
                           ", or a firewall drops UDP port 13579." + FirewallText(d.firewall)});
}

// Compares the first eight characters only.
bool IsLinkLocal(const std::string& address) { return address.rfind("169.254.", 0) == 0; }

void LinkLocal(const Diagnosis& d, std::vector<Hint>& out) {
  for (const InterfaceReport& entry : d.interfaces)
    if (SearchedNetwork(entry) && IsLinkLocal(entry.local.address))
      out.push_back({"link-local", entry.Label() +
                                       " has a link-local address: no DHCP server answered on "
                                       "that link. Devices there still answer, but their web "
                                       "pages and shares need an address in your network."});
}

// Only entries that were left out for lack of a slot are named. Entries left out for other reasons
// have their own causes.
void SlotLimit(const Diagnosis& d, std::vector<Hint>& out) {
  const std::vector<std::string> left = Labels(d, [](const InterfaceReport& entry) {
    return entry.reason == NotSearched::SlotLimit && !entry.Searched();
  });
  if (left.empty()) return;
  // Every searched entry is named here, loopback included, because each of them took a slot.
  const std::vector<std::string> taken =
      Labels(d, [](const InterfaceReport& entry) { return entry.Searched(); });
  out.push_back({"slot-limit", "Only eight addresses are searched, and " + Joined(left) +
                                   (left.size() == 1 ? " was" : " were") +
                                   " left out. The eight went to " + Joined(taken) +
                                   ". Switch off adapters you do not need (virtual machines, "
                                   "containers, VPNs) to free a place."});
}

// One hint per searched interface that read answers to other clients but listed no device.
void OtherClients(const Diagnosis& d, std::vector<Hint>& out) {
  for (const InterfaceReport& entry : d.interfaces) {
    // Read before the searched check; unsearched entries still hold an empty tally.
    const int others = entry.read[ReplyFate::OtherClient];
    if (!entry.Searched() || others == 0 || entry.read[ReplyFate::Listed] > 0) continue;
    out.push_back(
        {"other-clients", "Only answers to another program's search came on " + entry.Label() +
                              " (" + std::to_string(others) +
                              "): another finder may be searching at the same time, or a device "
                              "there does not answer this program's request as its own."});
  }
}

// Devices whose network is unknown are skipped, because SameNetwork gives true for them.
void OutsideNetwork(const Diagnosis& d, std::vector<Hint>& out) {
  for (const DeviceReport& device : d.devices) {
    if (device.insideNetwork) continue;
    const InterfaceReport* on = d.InSlot(device.slot);
    // When the slot has no report, the text falls back to "its interface".
    const std::string where =
        on ? on->Label() + ", network " + on->local.address + "/" + on->local.netmask
           : "its interface";
    out.push_back({"outside-network",
                   device.name + " (" + device.address + ") answered on " + where +
                       ", but its address is outside that network: it answers the program, "
                       "but its web pages and shares cannot be reached. Move it into the "
                       "network with: tarvix set-static " +
                       device.address + " NEW_ADDRESS NETMASK [GATEWAY]"});
  }
}

}  // namespace

// The rules run in this order, and each appends on its own, so several hints can come out and
// their order follows the table.
std::vector<Hint> HintsFor(const Diagnosis& diagnosis) {
  static const Rule kRules[] = {NoInterface, Sockets,      NothingRead,   LinkLocal,
                                SlotLimit,   OtherClients, OutsideNetwork};
  std::vector<Hint> out;
  for (const Rule& rule : kRules) rule(diagnosis, out);
  return out;
}

}  // namespace tarvix::doctor
