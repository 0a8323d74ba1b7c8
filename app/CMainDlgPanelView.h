// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/DetailsView.h"
#include "settings/PanelView.h"

class CMainDlg;
class CSkinListCtrl;

// The window's device list, details panel and drive lists as the flows use
// them: the settings flows read and refresh them, the click on a device row
// fills them. Made per use; holds nothing but the window.
class CMainDlgPanelView final : public tarvix::settings::PanelView,
                                public tarvix::settings::DetailsView {
 public:
  explicit CMainDlgPanelView(CMainDlg& window) : window_(window) {}

  bool DeviceSelected() const override;
  void ClearDeviceSelected() override;
  std::optional<tarvix::settings::DeviceRow> SelectedDeviceRow() const override;
  std::optional<std::string> SelectedVolumeName() const override;
  std::optional<std::string> SelectedVolumeLocation() const override;
  std::optional<std::string> DriveComboText() const override;

  void SetSelectedHost(std::string_view address) override;
  void RefreshMappedDrives() override;
  void FillDriveLetterCombo() override;
  void FillVolumeList(const tarvix::settings::DeviceRow& row) override;
  void Search() override;
  std::uintptr_t OwnerWindow() const override;

  void ShowPorts(const tarvix::settings::PortSelection& ports) override;
  void ShowDhcp(bool enabled) override;
  void ShowAddresses(std::string_view address, std::string_view netmask,
                     std::string_view gateway) override;
  void SetAddressFieldsEnabled(bool enabled);

 private:
  // The row of `list` that FindSelectedRow finds; none when no row is selected.
  std::optional<int> SelectedRow(const CSkinListCtrl& list) const;
  std::optional<std::string> SelectedText(const CSkinListCtrl& list, int column) const;

  CMainDlg& window_;
};
