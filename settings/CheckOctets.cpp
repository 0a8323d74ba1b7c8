// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/CheckOctets.h"

#include <string>

#include "settings/SettingsMessages.h"

namespace tarvix::settings {
namespace {

// Indexed by the octet position 0 to 3, as CheckOctets's loop passes it.
constexpr const char* kOrdinals[4] = {"1st", "2nd", "3rd", "4th"};

const char* FieldWords(LanField field) {
  switch (field) {
    case LanField::Address: return "IP address";
    case LanField::Netmask: return "subnet mask address";
    case LanField::Gateway: return "gateway IP address";
  }
  // Reached only for a value outside the three listed fields, and the message then names no field.
  return "";
}

// A host address's first octet must name a class A to C network; a mask's may be 0.
bool FirstOctetNeedsHostRange(LanField field) { return field != LanField::Netmask; }

// Example: an address whose first octet is 224 fails at index 0, while a netmask whose first octet
// is 0 passes.
bool InRange(LanField field, int index, int value) {
  if (index == 0 && FirstOctetNeedsHostRange(field)) return value >= 1 && value <= 223;
  return value <= 255;
}

// Example: Address at index 0 gives "Invalid IP address in 1st digit. It should be 1-223.".
std::string Complaint(LanField field, int index) {
  const bool hostRange = index == 0 && FirstOctetNeedsHostRange(field);
  return std::string("Invalid ") + FieldWords(field) + " in " + kOrdinals[index] +
         " digit. It should be " + (hostRange ? "1-223." : "0-255.");
}

}  // namespace

bool CheckOctets(LanField field, const Octets& octets, LanForm& form, MessageBoxes& messages) {
  // Only the gateway may be blank: a blank address or netmask still has its octets checked.
  if (field == LanField::Gateway && form.IsBlank(field)) return true;
  // The loop stops at the first bad octet, so one call shows at most one message.
  for (int i = 0; i < 4; ++i) {
    if (InRange(field, i, octets[i])) continue;
    messages.Show(Complaint(field, i), text::kCaptionError, MessageIcon::Information);
    form.SetFieldFocus(field, i);
    return false;
  }
  return true;
}

}  // namespace tarvix::settings
