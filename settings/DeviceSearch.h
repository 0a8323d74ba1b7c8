// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarvix::settings {

// The main window's device search (OnSearch), which the flows run again after
// a change so that the list shows the devices as they now are.
class DeviceSearch {
 public:
  virtual ~DeviceSearch() = default;
  virtual void Search() = 0;
};

}  // namespace tarvix::settings
