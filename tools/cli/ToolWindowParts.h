// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

#include "protocol/DeviceSession.h"
#include "settings/WindowParts.h"

namespace tarvix::cli {

// The main window as the tool stands in for it: the device given by its
// address is the clicked row and the chosen device, and nothing else of the
// window is used. The window searches again after a change to show the new
// list; the tool ends right after, so its search and its lists are left out.
class ToolWindowParts final : public settings::DeviceListView,
                              public settings::VolumeView,
                              public settings::DriveLettersView,
                              public settings::DeviceSearch {
 public:
  ToolWindowParts(const std::string& address, DeviceSession& session) {
    settings::SelectedDevice device;
    device.address = address;
    selection_.Choose(device, session);
  }
  ToolWindowParts(const ToolWindowParts&) = delete;
  ToolWindowParts& operator=(const ToolWindowParts&) = delete;

  settings::WindowParts Parts() { return {selection_, *this, *this, *this, *this}; }

  void ShowDevices(const std::vector<settings::DeviceRow>&) override {}
  std::optional<settings::DeviceRow> SelectedDeviceRow() const override {
    return settings::DeviceRow{{}, selection_.Host()};
  }
  void FocusDeviceList() override {}
  void EnableSearch(bool) override {}

  std::optional<std::string> SelectedVolumeName() const override { return {}; }
  std::optional<std::string> SelectedVolumeLocation() const override { return {}; }
  void FillVolumeList(const settings::DeviceRow&) override {}
  void ClearVolumeList() override {}

  std::optional<std::string> DriveComboText() const override { return {}; }
  void RefreshMappedDrives() override {}
  void FillDriveLetterCombo() override {}

  void Search() override {}

 private:
  settings::DeviceSelection selection_;
};

}  // namespace tarvix::cli
