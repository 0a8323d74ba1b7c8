// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <vector>

#include "settings/DeviceRow.h"

namespace tarvix::settings {

// The main window's device list and its search button.
class DeviceListView {
 public:
  virtual ~DeviceListView() = default;

  // Replaces the rows, in the order given; each row's key is its address. An
  // empty list empties it.
  virtual void ShowDevices(const std::vector<DeviceRow>& rows) = 0;
  // The selected row as FindSelectedRow finds it, with the row's key as its
  // address; none when no row is.
  virtual std::optional<DeviceRow> SelectedDeviceRow() const = 0;
  // Gives the list the keyboard focus.
  virtual void FocusDeviceList() = 0;
  // The search button, disabled while a search runs.
  virtual void EnableSearch(bool enabled) = 0;
};

}  // namespace tarvix::settings
