// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMainDlgLanForm.h"

#include <QComboBox>

#include "app/CIpAddressCtrl.h"
#include "app/CMainDlg.h"

using tarvix::settings::LanField;

// Address, and any value outside the two named cases, falls through to the address field, so every
// LanField gets a control.
CIpAddressCtrl& CMainDlgLanForm::FieldOf(const CMainDlg& window, LanField field) {
  switch (field) {
    case LanField::Netmask: return *window.Controls().netmaskField;
    case LanField::Gateway: return *window.Controls().gatewayField;
    case LanField::Address: break;
  }
  return *window.Controls().addressField;
}

bool CMainDlgLanForm::IsBlank(LanField field) const { return FieldOf(window_, field).IsBlank(); }

// The bytes start zeroed before GetAddress fills them and are returned in the same index order.
tarvix::settings::Octets CMainDlgLanForm::Read(LanField field) const {
  std::array<std::uint8_t, 4> bytes{};
  FieldOf(window_, field).GetAddress(bytes);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void CMainDlgLanForm::SetFieldFocus(LanField field, int octet) {
  FieldOf(window_, field).SetFieldFocus(octet);
}

tarvix::settings::ReceiveDhcp CMainDlgLanForm::DhcpChoice() const {
  using tarvix::settings::ReceiveDhcp;
  // The combo's items are "Disable" then "Enable", the order of the flow's choices.
  switch (window_.Controls().dhcpCombo->currentIndex()) {
    // A current index of -1 is what a template drop-down starts with (no selection), and it yields
    // NoChoice rather than either setting.
    case 0: return ReceiveDhcp::Disable;
    case 1: return ReceiveDhcp::Enable;
    default: return ReceiveDhcp::NoChoice;
  }
}

std::string CMainDlgLanForm::PortSelectorText() const {
  const QComboBox& ports = *window_.Controls().portCombo;
  // With no current item the hidden selector gives an empty string, not its text.
  if (ports.currentIndex() < 0) return {};
  return ports.currentText().toStdString();
}
