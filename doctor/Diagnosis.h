// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <vector>

#include "platform/FirewallProbe.h"
#include "protocol/DiscoveryTally.h"
#include "protocol/LocalInterface.h"

namespace tarvix::doctor {

// Why an address of the host is not searched.
enum class NotSearched {
  Loopback,
  Down,         // down, or without a carrier
  NoMulticast,  // the interface cannot do multicast
  SlotLimit,    // usable, but the eight slots were taken by addresses before it
  Other,        // usable, yet the system did not offer it for the search
};

// One local IPv4 address and what one search round made of it.
struct InterfaceReport {
  LocalInterface local;
  int slot = -1;  // the interface index it was searched in; -1 when not searched
  NotSearched reason = NotSearched::Other;  // when not searched
  std::string socketProblem;                // empty: opened, bound and joined
  bool requestSent = false;
  InterfaceTally read;  // the datagrams the round read on it, by what became of them

  bool Searched() const { return slot >= 0; }
  // "lk1 (10.77.1.1)", or the address alone when the system gives no name.
  std::string Label() const;
};

// A listed device and whether it can be reached beyond the protocol.
struct DeviceReport {
  std::string name;
  std::string address;
  std::string netmask;
  std::string gateway;
  std::string model;
  int slot = 0;  // the interface it answered on
  // Its address lies in the network of that interface (true when the interface's
  // netmask is not known).
  bool insideNetwork = true;
};

// The figures of one search round, from which the report and its hints are made.
struct Diagnosis {
  std::vector<InterfaceReport> interfaces;  // the system's order; slots not listed by it last
  std::vector<DeviceReport> devices;        // the list's order
  platform::FirewallFacts firewall;

  const InterfaceReport* InSlot(int slot) const;
};

// Whether `address` lies in the network of `interfaceAddress` with `netmask`
// (dotted texts); true when one of them cannot be read.
bool SameNetwork(const std::string& address, const std::string& interfaceAddress,
                 const std::string& netmask);

}  // namespace tarvix::doctor
