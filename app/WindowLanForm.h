// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "app/MainDlgControls.h"
#include "settings/LanForm.h"

namespace tarvix::app {

// The window's three address controls, its "Receive DHCP" combo (1015) and its
// hidden port selector (1016), as the LAN settings flow reads and steers them.
// Holds the controls, not the window.
class WindowLanForm final : public settings::LanForm {
 public:
  explicit WindowLanForm(const MainDlgControls& controls) : controls_(controls) {}

  bool IsBlank(settings::LanField field) const override;
  settings::Octets Read(settings::LanField field) const override;
  void SetFieldFocus(settings::LanField field, int octet) override;
  settings::ReceiveDhcp DhcpChoice() const override;
  std::string PortSelectorText() const override;

 private:
  CIpAddressCtrl& FieldOf(settings::LanField field) const;

  const MainDlgControls& controls_;
};

}  // namespace tarvix::app
