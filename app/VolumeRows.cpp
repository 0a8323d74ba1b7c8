// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VolumeRows.h"

#include "app/MappedDriveTable.h"
#include "platform/SystemInfo.h"
#include "protocol/FixedText.h"
#include "protocol/ShareList.h"

namespace tarvix::app {

std::vector<VolumeRow> BuildVolumeRows(const ShareList& shares, const MappedDriveTable& table,
                                       const platform::SystemInfo& system,
                                       std::string_view deviceName,
                                       std::string_view deviceAddress) {
  std::vector<VolumeRow> rows;
  for (const ShareNode& node : shares) {
    VolumeRow row;
    row.name = system.ToSystemText(FieldText(node.name), kVolumeNameBuffer);
    // The cut leaves room for a terminator in the buffer, so a 300-byte name keeps its first 255
    // bytes.
    if (row.name.size() > kVolumeNameBuffer - 1) row.name.resize(kVolumeNameBuffer - 1);
    // The lookup uses the cut name, so a mapping matches only when its share equals the name as
    // shown. It answers the drive of the last matching table entry, or empty.
    row.location = table.LocationOf(deviceName, deviceAddress, row.name);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tarvix::app
