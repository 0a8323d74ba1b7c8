// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/DeviceSession.h"
#include "settings/WindowParts.h"

namespace tarvix::testing {

// The main window's parts as values a test sets; every call that changes the
// window is logged by name. A device is chosen (with an empty address) until
// the test clears the selection.
class FakeWindowParts final : public settings::DeviceListView,
                              public settings::VolumeView,
                              public settings::DriveLettersView,
                              public settings::DeviceSearch {
 public:
  // Chooses an empty row on the private session at construction, so a device counts as chosen
  // before any test step.
  FakeWindowParts() { selection.Choose({}, session_); }
  // Copying is deleted because Parts() binds this very object and its selection member; a copy
  // would not share them.
  FakeWindowParts(const FakeWindowParts&) = delete;
  FakeWindowParts& operator=(const FakeWindowParts&) = delete;

  // This object fills each of the four view roles it inherits, next to the selection member.
  settings::WindowParts Parts() { return {selection, *this, *this, *this, *this}; }

  // Logs only the row count, for example "ShowDevices 2", not the rows themselves.
  void ShowDevices(const std::vector<settings::DeviceRow>& rows) override {
    log.push_back("ShowDevices " + std::to_string(rows.size()));
  }
  std::optional<settings::DeviceRow> SelectedDeviceRow() const override { return deviceRow; }
  void FocusDeviceList() override { log.push_back("FocusDeviceList"); }
  // Logs a different name for each state, so a test can tell enabling from disabling in the log.
  void EnableSearch(bool enabled) override {
    log.push_back(enabled ? "EnableSearch" : "DisableSearch");
  }
  std::optional<std::string> SelectedVolumeName() const override { return volumeName; }
  std::optional<std::string> SelectedVolumeLocation() const override { return volumeLocation; }
  void FillVolumeList(const settings::DeviceRow& row) override {
    log.push_back("FillVolumeList " + row.name + " " + row.address);
  }
  void ClearVolumeList() override { log.push_back("ClearVolumeList"); }
  std::optional<std::string> DriveComboText() const override { return driveItem; }
  void RefreshMappedDrives() override { log.push_back("RefreshMappedDrives"); }
  void FillDriveLetterCombo() override { log.push_back("FillDriveLetterCombo"); }
  std::uintptr_t OwnerWindow() const override { return ownerWindow; }
  void Search() override { log.push_back("Search"); }

  settings::DeviceSelection selection;
  std::optional<settings::DeviceRow> deviceRow = settings::DeviceRow{"NAS", "10.77.1.2"};
  std::optional<std::string> volumeName = "HDD_1";
  std::optional<std::string> volumeLocation;
  std::optional<std::string> driveItem = "K:";
  std::uintptr_t ownerWindow = 0;
  std::vector<std::string> log;

 private:
  // The session that the constructor's Choose call uses; it lives as long as this object.
  DeviceSession session_;
};

}  // namespace tarvix::testing
