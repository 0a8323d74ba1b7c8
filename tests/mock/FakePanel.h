// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/PanelView.h"

namespace tarvix::testing {

// The main window's panel as values a test sets; every call that changes the
// window is logged by name.
class FakePanel final : public settings::PanelView {
 public:
  // Reports only the deviceSelected field, which starts true; ClearDeviceSelected is the one
  // override that changes it.
  bool DeviceSelected() const override { return deviceSelected; }
  // Clears the flag and logs the call, so a test can check both the resulting state and where the
  // clear fell among the other logged calls.
  void ClearDeviceSelected() override {
    deviceSelected = false;
    log.push_back("ClearDeviceSelected");
  }
  std::optional<settings::DeviceRow> SelectedDeviceRow() const override { return deviceRow; }
  std::optional<std::string> SelectedVolumeName() const override { return volumeName; }
  std::optional<std::string> SelectedVolumeLocation() const override { return volumeLocation; }
  std::optional<std::string> DriveComboText() const override { return driveItem; }
  // Copies the address into selectedHost without logging it, so tests read the field instead of
  // the log.
  void SetSelectedHost(std::string_view address) override { selectedHost = address; }
  void RefreshMappedDrives() override { log.push_back("RefreshMappedDrives"); }
  void FillDriveLetterCombo() override { log.push_back("FillDriveLetterCombo"); }
  void FillVolumeList(const settings::DeviceRow& row) override {
    log.push_back("FillVolumeList " + row.name + " " + row.address);
  }
  void Search() override { log.push_back("Search"); }
  std::uintptr_t OwnerWindow() const override { return ownerWindow; }

  bool deviceSelected = true;
  std::optional<settings::DeviceRow> deviceRow = settings::DeviceRow{"NAS", "10.77.1.2"};
  std::optional<std::string> volumeName = "HDD_1";
  // Empty by default, so SelectedVolumeLocation answers nullopt unless a test sets it.
  std::optional<std::string> volumeLocation;
  std::optional<std::string> driveItem = "K:";
  std::uintptr_t ownerWindow = 0;
  std::string selectedHost;
  std::vector<std::string> log;
};

}  // namespace tarvix::testing
