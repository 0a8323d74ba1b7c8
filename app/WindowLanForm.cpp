// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowLanForm.h"

#include <QComboBox>

#include "app/CIpAddressCtrl.h"

namespace tarvix::app {

using settings::LanField;

CIpAddressCtrl& WindowLanForm::FieldOf(LanField field) const {
  switch (field) {
    case LanField::Netmask: return *controls_.netmaskField;
    case LanField::Gateway: return *controls_.gatewayField;
    case LanField::Address: break;
  }
  return *controls_.addressField;
}

bool WindowLanForm::IsBlank(LanField field) const { return FieldOf(field).IsBlank(); }

settings::Octets WindowLanForm::Read(LanField field) const {
  std::array<std::uint8_t, 4> bytes{};
  FieldOf(field).GetAddress(bytes);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void WindowLanForm::SetFieldFocus(LanField field, int octet) {
  FieldOf(field).SetFieldFocus(octet);
}

settings::ReceiveDhcp WindowLanForm::DhcpChoice() const {
  using settings::ReceiveDhcp;
  // The combo's items are "Disable" then "Enable", the order of the flow's choices.
  switch (controls_.dhcpCombo->currentIndex()) {
    case 0: return ReceiveDhcp::Disable;
    case 1: return ReceiveDhcp::Enable;
    default: return ReceiveDhcp::NoChoice;
  }
}

std::string WindowLanForm::PortSelectorText() const {
  const QComboBox& ports = *controls_.portCombo;
  if (ports.currentIndex() < 0) return {};
  // The port's name as the device wrote it, which the shown text may not be.
  const QVariant bytes = ports.currentData();
  if (bytes.isValid()) return bytes.toByteArray().toStdString();
  return ports.currentText().toStdString();
}

}  // namespace tarvix::app
