// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

namespace tarvix {
struct DeviceNode;
}

namespace tarvix::settings {

// The device a click on its row chose, as its list entry described it then.
struct SelectedDevice {
  std::string name;
  std::string address;
  std::string netmask;
  std::string gateway;
  std::string dhcpFlag;
  std::string model;
  int interfaceIndex = 0;

  bool operator==(const SelectedDevice&) const = default;
};

SelectedDevice DescribeDevice(const DeviceNode& node);

}  // namespace tarvix::settings
