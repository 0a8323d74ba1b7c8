// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doctor/Diagnose.h"

#include <utility>

#include "protocol/FixedText.h"
#include "protocol/Protocol.h"

namespace tarvix::doctor {
namespace {

// Checks run in a fixed order, so a loopback address is reported as Loopback even when it is also
// down. Only an address that is up and can do multicast is told apart by the table: SlotLimit when
// every slot is taken (slotsTaken equals kMaxInterfaces), Other when slots were free but the
// system still did not offer it.
NotSearched WhyNotSearched(const LocalInterface& local, int slotsTaken) {
  if (local.loopback) return NotSearched::Loopback;
  if (!local.up) return NotSearched::Down;
  if (!local.multicast) return NotSearched::NoMulticast;
  return slotsTaken == kMaxInterfaces ? NotSearched::SlotLimit : NotSearched::Other;
}

// The slot's figures come only from the tally when it has an entry for that slot; otherwise
// requestSent stays false and read stays empty.
InterfaceReport SlotReport(const Network& network, const DiscoveryTally& tally, int slot,
                           LocalInterface local) {
  InterfaceReport entry;
  entry.local = std::move(local);
  entry.slot = slot;
  // Empty when the slot's sockets were opened, bound and joined.
  entry.socketProblem = network.OpenProblem(slot);
  if (static_cast<size_t>(slot) < tally.size()) {
    entry.requestSent = tally[static_cast<size_t>(slot)].requestSent;
    entry.read = tally[static_cast<size_t>(slot)];
  }
  return entry;
}

// Every address the system lists, matched to the slot that holds it; slots whose
// address the list does not hold (a fallback address) come last.
std::vector<InterfaceReport> MatchInterfaces(const Network& network, const DiscoveryTally& tally,
                                             std::vector<LocalInterface> listed) {
  // Each entry of the system's list is paired with the first slot holding the same address that no
  // earlier entry has claimed.
  const InterfaceTable& table = network.Interfaces();
  // Because a slot is claimed once, two listed entries with one address take two slots, or the
  // second goes unsearched.
  std::vector<bool> matched(static_cast<size_t>(table.count), false);
  std::vector<InterfaceReport> out;
  for (LocalInterface& local : listed) {
    int slot = -1;
    for (int i = 0; i < table.count && slot < 0; ++i)
      if (!matched[static_cast<size_t>(i)] && local.address == FieldText(table.addresses[i]))
        slot = i;
    // No slot holds this address, so the entry keeps slot -1 and gets a reason instead.
    if (slot < 0) {
      InterfaceReport entry;
      // The reason is read before the move below, because it looks at the address's flags.
      entry.reason = WhyNotSearched(local, table.count);
      entry.local = std::move(local);
      out.push_back(std::move(entry));
      continue;
    }
    matched[static_cast<size_t>(slot)] = true;
    out.push_back(SlotReport(network, tally, slot, std::move(local)));
  }
  // Slots left unclaimed hold addresses the system's list lacks. They are added last, with up and
  // multicast assumed, since they were searched.
  for (int i = 0; i < table.count; ++i) {
    if (matched[static_cast<size_t>(i)]) continue;
    LocalInterface local;
    local.address = std::string(FieldText(table.addresses[i]));
    local.up = local.multicast = true;
    // Loopback is judged by the "127." prefix alone, because the system gave no flags for these
    // addresses.
    local.loopback = local.address.rfind("127.", 0) == 0;
    out.push_back(SlotReport(network, tally, i, std::move(local)));
  }
  return out;
}

}  // namespace

Diagnosis Diagnose(Protocol& protocol, SocketApi& sockets,
                   const platform::FirewallProbe& firewall) {
  const Network& network = protocol.network;
  DiscoveryTally tally;
  // The round must run before the interfaces are matched, because that matching reads the tally
  // the round fills.
  protocol.Search(&tally);

  Diagnosis diagnosis;
  diagnosis.interfaces = MatchInterfaces(network, tally, sockets.ListInterfaces());
  for (const DeviceNode& node : protocol.devices) {
    DeviceReport device{std::string(FieldText(node.name)),    std::string(FieldText(node.address)),
                        std::string(FieldText(node.netmask)), std::string(FieldText(node.gateway)),
                        std::string(FieldText(node.model)),   node.interfaceIndex};
    // When no report holds the device's slot, insideNetwork keeps its default of true.
    if (const InterfaceReport* on = diagnosis.InSlot(node.interfaceIndex))
      device.insideNetwork = SameNetwork(device.address, on->local.address, on->local.netmask);
    diagnosis.devices.push_back(std::move(device));
  }
  // The firewall state is read after the round, once every other figure is gathered.
  diagnosis.firewall = firewall.Read();
  return diagnosis;
}

}  // namespace tarvix::doctor
