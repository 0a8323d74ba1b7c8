// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <string>

#include "settings/DeviceRow.h"

namespace tarvix::settings {

// The main window's volume list ("Volume Name", "Location").
class VolumeView {
 public:
  virtual ~VolumeView() = default;

  // "Volume Name" of the selected volume row; none when no row is selected.
  virtual std::optional<std::string> SelectedVolumeName() const = 0;
  // "Location" of the selected volume row (possibly empty); none when no row is selected.
  virtual std::optional<std::string> SelectedVolumeLocation() const = 0;
  // Rebuilds the list from the share list, with each volume's drive letter.
  virtual void FillVolumeList(const DeviceRow& row) = 0;
  virtual void ClearVolumeList() = 0;
};

}  // namespace tarvix::settings
