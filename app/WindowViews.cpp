// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowViews.h"

#include <QComboBox>

#include "app/CIpAddressCtrl.h"
#include "app/ControlIds.h"
#include "app/DriveLetterItems.h"
#include "app/SelectedRow.h"
#include "app/ShownText.h"
#include "app/Utf8Text.h"
#include "app/VolumeRows.h"
#include "platform/SystemInfo.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"

namespace tarvix::app {

using settings::DeviceRow;

namespace {

// Shows device text in a cell and keeps its bytes beside it.
void SetDeviceText(CSkinListCtrl& list, int row, int column, const std::string& text) {
  // The shown text can differ from the bytes (control pictures, U+FFFD), so the bytes are kept
  // under kDeviceTextRole for DeviceTextOf to hand back to the flows.
  list.SetItemText(row, column, ShownText(text));
  list.topLevelItem(row)->setData(column, kDeviceTextRole, QByteArray::fromStdString(text));
}

// The device's own bytes of a cell (its shown text where it kept none).
std::string DeviceTextOf(const CSkinListCtrl& list, int row, int column) {
  const QVariant bytes = list.topLevelItem(row)->data(column, kDeviceTextRole);
  // Cells filled without SetDeviceText have no such data and give their shown text as UTF-8.
  if (bytes.isValid()) return bytes.toByteArray().toStdString();
  return list.GetItemText(row, column).toStdString();
}

}  // namespace

int WindowViews::FindSelectedRow(const CSkinListCtrl& list) {
  // The top visible index is passed, so a selected row scrolled out above it counts as none.
  return app::FindSelectedRow(list.GetTopIndex(), list.GetItemCount(),
                              [&list](int row) { return list.IsRowSelected(row); });
}

std::optional<int> WindowViews::SelectedRow(const CSkinListCtrl& list) {
  // FindSelectedRow answers the row count when no row qualifies.
  const int row = FindSelectedRow(list);
  // Negative rows are refused as well. With 3 rows and none selected, 3 comes back and gives
  // nullopt.
  if (row < 0 || row >= list.GetItemCount()) return std::nullopt;
  return row;
}

std::optional<std::string> WindowViews::SelectedText(const CSkinListCtrl& list, int column) {
  const auto row = SelectedRow(list);
  // A selected row with an empty cell still gives an empty string, not nullopt.
  if (!row) return std::nullopt;
  return DeviceTextOf(list, *row, column);
}

// Each row carries its device's key, the address the search found it at, so a
// click finds the device without reading the row's texts.
void WindowViews::ShowDevices(const std::vector<DeviceRow>& rows) {
  CSkinListCtrl& list = *controls_.deviceList;
  // The list is emptied first, so rows from an earlier search never stay.
  list.DeleteAllItems();
  for (const DeviceRow& device : rows) {
    const int row = list.InsertItem(QString());
    SetDeviceText(list, row, 0, device.name);
    SetDeviceText(list, row, 1, device.address);
    SetDeviceText(list, row, 2, device.netmask);
    SetDeviceText(list, row, 3, device.gateway);
    // The key sits in column 0 under kDeviceKeyRole, where SelectedDeviceRow reads it back.
    list.topLevelItem(row)->setData(0, kDeviceKeyRole, FromBytes(device.address));
  }
}

// The address is the row's key, not its text.
std::optional<DeviceRow> WindowViews::SelectedDeviceRow() const {
  const CSkinListCtrl& devices = *controls_.deviceList;
  const auto row = SelectedRow(devices);
  if (!row) return std::nullopt;
  const QString key = devices.topLevelItem(*row)->data(0, kDeviceKeyRole).toString();
  // Only the name, taken from column 0's bytes, and the key are filled; the other members keep
  // their defaults.
  return DeviceRow{DeviceTextOf(devices, *row, 0), key.toStdString()};
}

void WindowViews::FocusDeviceList() { controls_.deviceList->setFocus(Qt::OtherFocusReason); }

void WindowViews::EnableSearch(bool enabled) {
  controls_.Button(kSearchButton)->setEnabled(enabled);
}

std::optional<std::string> WindowViews::SelectedVolumeName() const {
  // Column 0 holds the share name and column 1 the drive letter mapping it, as FillVolumeList
  // writes them.
  return SelectedText(*controls_.volumeList, 0);
}

std::optional<std::string> WindowViews::SelectedVolumeLocation() const {
  return SelectedText(*controls_.volumeList, 1);
}

void WindowViews::FillVolumeList(const DeviceRow& row) {
  CSkinListCtrl& volumes = *controls_.volumeList;
  volumes.DeleteAllItems();
  // update only schedules a repaint, which happens the next time events are handled.
  volumes.update();
  // Locations come from the mapped drive table as last refreshed, so a mapping made since then
  // shows only after RefreshMappedDrives.
  for (const VolumeRow& volume :
       BuildVolumeRows(shares_, mappedDrives_, system_, row.name, row.address)) {
    const int item = volumes.InsertItem(QString());
    SetDeviceText(volumes, item, 0, volume.name);
    SetDeviceText(volumes, item, 1, volume.location);
  }
}

void WindowViews::ClearVolumeList() { controls_.volumeList->DeleteAllItems(); }

std::optional<std::string> WindowViews::DriveComboText() const {
  const QComboBox& combo = *controls_.driveCombo;
  // When there is no current item, as with an empty combo, the answer is nullopt.
  if (combo.currentIndex() < 0) return std::nullopt;
  return combo.currentText().toStdString();
}

// FillDriveLetterCombo reads this table, so the refresh must come first, as it does in Start.
void WindowViews::RefreshMappedDrives() { mappedDrives_.RefreshMappedDrives(drives_); }

void WindowViews::FillDriveLetterCombo() {
  const DriveLetterItems items = BuildDriveLetterItems(mappedDrives_, drives_);
  QComboBox& combo = *controls_.driveCombo;
  combo.clear();
  for (const std::string& text : items.texts) combo.addItem(FromBytes(text));
  combo.setCurrentIndex(items.selected);
}

// The window's native id: on Windows its window handle, which owns the
// system's credential prompt.
std::uintptr_t WindowViews::OwnerWindow() const {
  // Asking Qt for winId can create the native window when there is none yet.
  return static_cast<std::uintptr_t>(window_.winId());
}

void WindowViews::ShowPorts(const settings::PortSelection& ports) {
  QComboBox& combo = *controls_.portCombo;
  combo.clear();
  for (const std::string& item : ports.items)
    combo.addItem(ShownText(item), QByteArray::fromStdString(item));
  combo.setCurrentIndex(ports.selected);
  combo.setEnabled(ports.enabled);
}

void WindowViews::ShowDhcp(bool enabled) {
  // Index 1 is Enable in the template's item order, and with DHCP on the address fields are
  // disabled.
  controls_.dhcpCombo->setCurrentIndex(enabled ? 1 : 0);
  SetAddressFieldsEnabled(!enabled);
}

// The system's parser reads the texts, so one it rejects shows its error value.
void WindowViews::ShowAddresses(std::string_view address, std::string_view netmask,
                                std::string_view gateway) {
  controls_.addressField->SetAddress(system_.ParseDottedAddress(address));
  controls_.netmaskField->SetAddress(system_.ParseDottedAddress(netmask));
  // An empty gateway, or one that parses to 0, clears the field rather than setting the value 0.
  const std::uint32_t gatewayValue = gateway.empty() ? 0 : system_.ParseDottedAddress(gateway);
  if (gatewayValue == 0)
    controls_.gatewayField->ClearAddress();
  else
    controls_.gatewayField->SetAddress(gatewayValue);
}

void WindowViews::ClearDetails() {
  // The DHCP combo and the volume list are left as they are.
  controls_.portCombo->clear();
  controls_.portCombo->setEnabled(false);
  controls_.addressField->ClearAddress();
  controls_.netmaskField->ClearAddress();
  controls_.gatewayField->ClearAddress();
}

void WindowViews::SetAddressFieldsEnabled(bool enabled) {
  controls_.addressField->setEnabled(enabled);
  controls_.netmaskField->setEnabled(enabled);
  controls_.gatewayField->setEnabled(enabled);
}

}  // namespace tarvix::app
