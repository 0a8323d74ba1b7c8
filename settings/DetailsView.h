// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include "settings/DeviceRow.h"
#include "settings/PortSelection.h"

namespace tarvix::settings {

// The details panel below the device list, as the click on a device row fills
// it: the hidden port selector, "Receive DHCP", the address controls and the
// volume list.
class DetailsView {
 public:
  virtual ~DetailsView() = default;

  virtual void ShowPorts(const PortSelection& ports) = 0;
  // "Enable" with the address controls disabled, or "Disable" with them enabled.
  virtual void ShowDhcp(bool enabled) = 0;
  // An empty gateway, or one that reads as 0.0.0.0, leaves its control blank.
  virtual void ShowAddresses(std::string_view address, std::string_view netmask,
                             std::string_view gateway) = 0;
  // Rebuilds the volume list from the share list, with each volume's drive letter.
  virtual void FillVolumeList(const DeviceRow& row) = 0;
};

}  // namespace tarvix::settings
