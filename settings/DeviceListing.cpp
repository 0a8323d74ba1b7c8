// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DeviceListing.h"

#include "protocol/FixedText.h"
#include "protocol/Protocol.h"

namespace tarvix::settings {

std::vector<DeviceRow> DeviceRows(const DeviceList& devices) {
  std::vector<DeviceRow> rows;
  for (const DeviceNode& node : devices) {
    rows.push_back({std::string(FieldText(node.name)), std::string(FieldText(node.address)),
                    std::string(FieldText(node.netmask)), std::string(FieldText(node.gateway))});
  }
  return rows;
}

// The window keeps painting while the search waits: it shows empty lists and a
// disabled button until the answers are in.
void DeviceListing::Search() {
  devices_.ShowDevices({});
  volumes_.ClearVolumeList();
  details_.ClearDetails();
  devices_.EnableSearch(false);
  protocol_.Search();
  devices_.EnableSearch(true);
  devices_.ShowDevices(DeviceRows(protocol_.devices));
  selection_.ClearDeviceSelected();
}

}  // namespace tarvix::settings
