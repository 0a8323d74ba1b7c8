// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doctor/Diagnosis.h"

#include <cstdint>

#include "protocol/FixedText.h"

namespace tarvix::doctor {

std::string InterfaceReport::Label() const {
  if (local.name.empty()) return local.address;
  return local.name + " (" + local.address + ")";
}

// Returns the first report in the system's order whose slot matches, or nullptr.
const InterfaceReport* Diagnosis::InSlot(int slot) const {
  for (const InterfaceReport& entry : interfaces)
    if (entry.slot == slot) return &entry;
  return nullptr;
}

// Parse failure of any of the three texts counts as the same network, so an unknown netmask never
// raises a hint.
bool SameNetwork(const std::string& address, const std::string& interfaceAddress,
                 const std::string& netmask) {
  uint8_t a[4], b[4], m[4];
  if (!ParseAddress(address, a) || !ParseAddress(interfaceAddress, b) || !ParseAddress(netmask, m))
    return true;
  for (int k = 0; k < 4; ++k)
    if ((a[k] & m[k]) != (b[k] & m[k])) return false;
  return true;
}

}  // namespace tarvix::doctor
