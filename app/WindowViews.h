// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "app/MainDlgControls.h"
#include "app/MappedDriveTable.h"
#include "settings/DetailsView.h"
#include "settings/DeviceListView.h"
#include "settings/DriveLettersView.h"
#include "settings/VolumeView.h"

class CSkinListCtrl;
class QWidget;

namespace tarvix {
class ShareList;
}
namespace tarvix::platform {
class DriveService;
class SystemInfo;
}  // namespace tarvix::platform

namespace tarvix::app {

// The main window's controls as the flows see them: the device list, the
// volume list, the drive letters with the table of mapped drives behind them,
// and the details panel. Holds the controls, not the window.
class WindowViews final : public settings::DeviceListView,
                          public settings::VolumeView,
                          public settings::DriveLettersView,
                          public settings::DetailsView {
 public:
  WindowViews(QWidget& window, const MainDlgControls& controls, platform::DriveService& drives,
              const platform::SystemInfo& system, const ShareList& shares)
      : window_(window), controls_(controls), drives_(drives), system_(system), shares_(shares) {}

  // The selected row of `list` that a keyboard user sees: a row scrolled above
  // the top is not found. The row count when no row qualifies.
  static int FindSelectedRow(const CSkinListCtrl& list);

  void ShowDevices(const std::vector<settings::DeviceRow>& rows) override;
  std::optional<settings::DeviceRow> SelectedDeviceRow() const override;
  void FocusDeviceList() override;
  void EnableSearch(bool enabled) override;

  std::optional<std::string> SelectedVolumeName() const override;
  std::optional<std::string> SelectedVolumeLocation() const override;
  void FillVolumeList(const settings::DeviceRow& row) override;
  void ClearVolumeList() override;

  std::optional<std::string> DriveComboText() const override;
  void RefreshMappedDrives() override;
  void FillDriveLetterCombo() override;
  std::uintptr_t OwnerWindow() const override;

  void ShowPorts(const settings::PortSelection& ports) override;
  void ShowDhcp(bool enabled) override;
  void ShowAddresses(std::string_view address, std::string_view netmask,
                     std::string_view gateway) override;
  void ClearDetails() override;
  void SetAddressFieldsEnabled(bool enabled);

 private:
  // The row of `list` that FindSelectedRow finds; none when no row is selected.
  static std::optional<int> SelectedRow(const CSkinListCtrl& list);
  static std::optional<std::string> SelectedText(const CSkinListCtrl& list, int column);

  QWidget& window_;
  const MainDlgControls& controls_;
  platform::DriveService& drives_;
  const platform::SystemInfo& system_;
  const ShareList& shares_;
  MappedDriveTable mappedDrives_;
};

}  // namespace tarvix::app
