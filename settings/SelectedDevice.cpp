// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SelectedDevice.h"

#include "protocol/DeviceList.h"
#include "protocol/FixedText.h"

namespace tarvix::settings {

// Copies each fixed-width field of the node into its own string, in the struct's member order, so
// the description no longer depends on the node's storage.
SelectedDevice DescribeDevice(const DeviceNode& node) {
  return {std::string(FieldText(node.name)),
          std::string(FieldText(node.address)),
          std::string(FieldText(node.netmask)),
          std::string(FieldText(node.gateway)),
          std::string(FieldText(node.dhcpFlag)),
          std::string(FieldText(node.model)),
          node.interfaceIndex};
}

}  // namespace tarvix::settings
