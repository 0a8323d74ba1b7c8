// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include "settings/PortSelection.h"

namespace tarvix::settings {

// The details panel below the device list, as the click on a device row fills
// it: the hidden port selector, "Receive DHCP" and the address controls. The
// volume list beside them is a VolumeView.
class DetailsView {
 public:
  virtual ~DetailsView() = default;

  virtual void ShowPorts(const PortSelection& ports) = 0;
  // "Enable" with the address controls disabled, or "Disable" with them enabled.
  virtual void ShowDhcp(bool enabled) = 0;
  // An empty gateway, or one that reads as 0.0.0.0, leaves its control blank.
  virtual void ShowAddresses(std::string_view address, std::string_view netmask,
                             std::string_view gateway) = 0;
  // Empties the port selector (and disables it) and the address controls.
  virtual void ClearDetails() = 0;
};

}  // namespace tarvix::settings
