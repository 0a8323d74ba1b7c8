// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/LocalInterface.h"

namespace tarvix::platform {

// What kind of link an adapter is, as far as the search cares: a real card
// reaches the devices, a tunnel or a virtual switch (Hyper-V, WSL, Docker,
// VirtualBox, VMware, a VPN) hardly ever does.
enum class AdapterKind { Wired, Wireless, OtherHardware, Tunnel, Virtual };

// What the protocol needs to know of one network adapter.
struct AdapterRecord {
  bool up = false;
  bool multicast = false;
  bool loopback = false;
  std::vector<std::string> ipv4;   // dotted, in the adapter's order
  std::vector<int> prefixLengths;  // of each address in ipv4, where known
  std::string name;                // the adapter's friendly name, UTF-8
  AdapterKind kind = AdapterKind::Wired;
  unsigned long metric = 0;   // the interface metric of IPv4: lower is preferred
  bool defaultRoute = false;  // it has an IPv4 gateway, so the default route may use it
};

// The adapters in the order their addresses take the search's slots: the one
// with the default route first, then by metric, then real cards before tunnels
// and virtual adapters, and otherwise in the system's order. The system lists
// adapters in no documented order, and past eight addresses the rest are left
// out, so a host full of virtual adapters must not crowd out its network card.
std::vector<AdapterRecord> InSearchOrder(std::vector<AdapterRecord> adapters);

// Every address of every adapter, usable or not, for a report of the search.
std::vector<LocalInterface> InterfacesOf(const std::vector<AdapterRecord>& adapters);
// "255.255.255.0" for 24; empty outside 0..32.
std::string NetmaskOfPrefix(int prefixLength);

// The IPv4 addresses the protocol can search on: those of adapters that are up,
// can do multicast and are not loopback, adapter by adapter in search order.
std::vector<std::string> UsableAddresses(const std::vector<AdapterRecord>& adapters);

// The local addresses, best source first: the adapters (none when they could not
// be listed), else the host name's look-up, else the loopback address, so the
// program always has one slot.
std::vector<std::string> ChooseLocalAddresses(
    const std::optional<std::vector<AdapterRecord>>& adapters,
    const std::function<std::vector<std::string>()>& hostNameLookup);

}  // namespace tarvix::platform
