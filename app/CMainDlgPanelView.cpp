// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMainDlgPanelView.h"

#include <QComboBox>

#include "app/CIpAddressCtrl.h"
#include "app/CMainDlg.h"
#include "app/ControlIds.h"
#include "app/Utf8Text.h"
#include "platform/SystemInfo.h"
#include "skin/CSkinListCtrl.h"

using tarvix::app::FromBytes;
using tarvix::settings::DeviceRow;

bool CMainDlgPanelView::DeviceSelected() const { return window_.Selection().DeviceSelected(); }

void CMainDlgPanelView::ClearDeviceSelected() { window_.Selection().ClearDeviceSelected(); }

std::optional<int> CMainDlgPanelView::SelectedRow(const CSkinListCtrl& list) const {
  // FindSelectedRow answers the row count when no row qualifies.
  const int row = window_.FindSelectedRow(list);
  // FindSelectedRow's "none" is the row count, so anything outside 0 to count-1 means no row. For
  // example, with five rows and nothing selected it answers 5, which gives nullopt.
  if (row < 0 || row >= list.GetItemCount()) return std::nullopt;
  return row;
}

std::optional<std::string> CMainDlgPanelView::SelectedText(const CSkinListCtrl& list,
                                                           int column) const {
  const auto row = SelectedRow(list);
  if (!row) return std::nullopt;
  // The cell text is converted with toStdString, so the flows receive UTF-8 bytes.
  return list.GetItemText(*row, column).toStdString();
}

// The address is the row's key, not its text.
std::optional<DeviceRow> CMainDlgPanelView::SelectedDeviceRow() const {
  const CSkinListCtrl& devices = *window_.Controls().deviceList;
  const auto row = SelectedRow(devices);
  if (!row) return std::nullopt;
  // The key lives in the row's item data under kDeviceKeyRole. Column 0's shown text travels
  // beside it as the name, so a lookup by key still works when the shown text differs from the
  // address.
  const QString key = devices.topLevelItem(*row)->data(0, tarvix::app::kDeviceKeyRole).toString();
  return DeviceRow{devices.GetItemText(*row, 0).toStdString(), key.toStdString()};
}

std::optional<std::string> CMainDlgPanelView::SelectedVolumeName() const {
  // Columns follow FillVolumeList: the volume name is in column 0 and its location in column 1.
  return SelectedText(*window_.Controls().volumeList, 0);
}

std::optional<std::string> CMainDlgPanelView::SelectedVolumeLocation() const {
  // Column 1 is the location text that FillVolumeList wrote beside the name.
  return SelectedText(*window_.Controls().volumeList, 1);
}

std::optional<std::string> CMainDlgPanelView::DriveComboText() const {
  const QComboBox& combo = *window_.Controls().driveCombo;
  // A combo with no current item gives nullopt, which keeps "nothing chosen" apart from an item
  // whose text is empty.
  if (combo.currentIndex() < 0) return std::nullopt;
  return combo.currentText().toStdString();
}

void CMainDlgPanelView::SetSelectedHost(std::string_view address) {
  window_.Selection().SetHost(address);
}

void CMainDlgPanelView::RefreshMappedDrives() { window_.RefreshMappedDrives(); }

void CMainDlgPanelView::FillDriveLetterCombo() { window_.FillDriveLetterCombo(); }

void CMainDlgPanelView::FillVolumeList(const DeviceRow& row) {
  window_.FillVolumeList(row.name, row.address);
}

void CMainDlgPanelView::Search() { window_.OnSearch(); }

// The window's native id: on Windows its window handle, which owns the
// system's credential prompt.
std::uintptr_t CMainDlgPanelView::OwnerWindow() const {
  return static_cast<std::uintptr_t>(window_.winId());
}

void CMainDlgPanelView::ShowPorts(const tarvix::settings::PortSelection& ports) {
  QComboBox& combo = *window_.Controls().portCombo;
  // The combo is cleared first so refills replace the old ports instead of adding to them. A
  // selected value of -1 leaves no item current.
  combo.clear();
  for (const std::string& item : ports.items) combo.addItem(FromBytes(item));
  combo.setCurrentIndex(ports.selected);
  combo.setEnabled(ports.enabled);
}

void CMainDlgPanelView::ShowDhcp(bool enabled) {
  // Index 1 is "Enable" and 0 is "Disable", the order DhcpChoice reads back. The address fields
  // are editable only while DHCP is off, the same rule OnDhcpChoice applies when the user picks.
  window_.Controls().dhcpCombo->setCurrentIndex(enabled ? 1 : 0);
  SetAddressFieldsEnabled(!enabled);
}

// The system's parser reads the texts, so one it rejects shows its error value.
void CMainDlgPanelView::ShowAddresses(std::string_view address, std::string_view netmask,
                                      std::string_view gateway) {
  const tarvix::app::MainDlgControls& controls = window_.Controls();
  const tarvix::platform::SystemInfo& system = window_.System();
  controls.addressField->SetAddress(system.ParseDottedAddress(address));
  controls.netmaskField->SetAddress(system.ParseDottedAddress(netmask));
  // An empty gateway skips the parser and counts as 0. A 0 from either path clears the field
  // instead of showing an all-zero address.
  const std::uint32_t gatewayValue = gateway.empty() ? 0 : system.ParseDottedAddress(gateway);
  if (gatewayValue == 0)
    controls.gatewayField->ClearAddress();
  else
    controls.gatewayField->SetAddress(gatewayValue);
}

// The three fields always switch together; the DHCP combo itself stays as it is.
void CMainDlgPanelView::SetAddressFieldsEnabled(bool enabled) {
  const tarvix::app::MainDlgControls& controls = window_.Controls();
  controls.addressField->setEnabled(enabled);
  controls.netmaskField->setEnabled(enabled);
  controls.gatewayField->setEnabled(enabled);
}
