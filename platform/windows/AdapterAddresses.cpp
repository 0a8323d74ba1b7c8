// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/AdapterAddresses.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace tarvix::platform {

namespace {

// Wired and wireless cards share rank 0, so metric and system order, not the kind of card, decide
// between them. Tunnels and virtual adapters come last.
int KindRank(AdapterKind kind) {
  switch (kind) {
    case AdapterKind::Wired:
    case AdapterKind::Wireless: return 0;
    case AdapterKind::OtherHardware: return 1;
    case AdapterKind::Tunnel:
    case AdapterKind::Virtual: break;
  }
  return 2;
}

}  // namespace

std::vector<AdapterRecord> InSearchOrder(std::vector<AdapterRecord> adapters) {
  // stable_sort keeps the system's order among adapters that are equal on every key. For example,
  // given a virtual adapter of metric 5 without a gateway and a wired card of metric 25 with one,
  // the card goes first, because the default route outranks the metric.
  std::stable_sort(adapters.begin(), adapters.end(),
                   [](const AdapterRecord& a, const AdapterRecord& b) {
                     if (a.defaultRoute != b.defaultRoute) return a.defaultRoute;
                     if (a.metric != b.metric) return a.metric < b.metric;
                     return KindRank(a.kind) < KindRank(b.kind);
                   });
  return adapters;
}

std::vector<std::string> UsableAddresses(const std::vector<AdapterRecord>& adapters) {
  std::vector<std::string> out;
  for (const AdapterRecord& adapter : InSearchOrder(adapters)) {
    // Adapters that are down, lack multicast or are loopback add nothing; addresses are neither
    // checked nor de-duplicated.
    if (!adapter.up || !adapter.multicast || adapter.loopback) continue;
    out.insert(out.end(), adapter.ipv4.begin(), adapter.ipv4.end());
  }
  return out;
}

std::vector<LocalInterface> InterfacesOf(const std::vector<AdapterRecord>& adapters) {
  std::vector<LocalInterface> out;
  for (const AdapterRecord& adapter : InSearchOrder(adapters)) {
    // One entry per address; the netmask stays at its default when no prefix length is known for
    // that address.
    for (size_t k = 0; k < adapter.ipv4.size(); ++k) {
      LocalInterface entry;
      entry.name = adapter.name;
      entry.address = adapter.ipv4[k];
      if (k < adapter.prefixLengths.size())
        entry.netmask = NetmaskOfPrefix(adapter.prefixLengths[k]);
      entry.up = adapter.up;
      entry.loopback = adapter.loopback;
      entry.multicast = adapter.multicast;
      out.push_back(std::move(entry));
    }
  }
  return out;
}

std::string NetmaskOfPrefix(int prefixLength) {
  if (prefixLength < 0 || prefixLength > 32) return {};
  const uint32_t mask =
      prefixLength == 0 ? 0u : 0xFFFFFFFFu << static_cast<unsigned>(32 - prefixLength);
  return std::to_string(mask >> 24) + "." + std::to_string((mask >> 16) & 0xFF) + "." +
         std::to_string((mask >> 8) & 0xFF) + "." + std::to_string(mask & 0xFF);
}

// An adapter list that was read but holds nothing usable falls back too: the host
// name may still name an address (a host whose only interface is loopback gets it).
std::vector<std::string> ChooseLocalAddresses(
    const std::optional<std::vector<AdapterRecord>>& adapters,
    const std::function<std::vector<std::string>()>& hostNameLookup) {
  std::vector<std::string> out;
  // The host-name look-up runs only when the adapters gave no usable address.
  if (adapters) out = UsableAddresses(*adapters);
  if (out.empty()) out = hostNameLookup();
  if (out.empty()) out.emplace_back("127.0.0.1");
  return out;
}

}  // namespace tarvix::platform
