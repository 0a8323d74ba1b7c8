// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace tarvix {

// One IPv4 address of a local interface as the system lists it, whether the
// protocol searches on it or not: what a report of the search needs to say why.
struct LocalInterface {
  std::string name;     // the system's name for the interface; empty when it gives none
  std::string address;  // dotted
  std::string netmask;  // dotted; empty when the system does not tell
  bool up = false;      // up, with a carrier
  bool loopback = false;
  bool multicast = false;
};

}  // namespace tarvix
