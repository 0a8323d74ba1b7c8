// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The details panel of the main window: what a click on a device row shows, and
// the drive lists that the settings and add-on flows refresh.
#include <QComboBox>

#include "app/CMainDlg.h"
#include "app/CMainDlgPanelView.h"
#include "app/COperationScope.h"
#include "app/DriveLetterItems.h"
#include "app/SelectedRow.h"
#include "app/Utf8Text.h"
#include "app/VolumeRows.h"
#include "protocol/Protocol.h"
#include "settings/DeviceDetails.h"
#include "settings/ProtocolOperations.h"
#include "skin/CSkinListCtrl.h"

using namespace tarvix::app;

int CMainDlg::FindSelectedRow(const CSkinListCtrl& list) const {
  return tarvix::app::FindSelectedRow(list.GetTopIndex(), list.GetItemCount(),
                                      [&list](int row) { return list.IsRowSelected(row); });
}

void CMainDlg::OnClickDeviceList() {
  controls_.deviceList->setFocus(Qt::MouseFocusReason);
  CMainDlgPanelView panel(*this);
  // A click beside the rows leaves the window as it was.
  const auto row = panel.SelectedDeviceRow();
  if (!row) return;
  COperationScope operation(operations_);
  tarvix::settings::ProtocolOperations queries(protocol_.commands);
  tarvix::settings::DetailsContext context{protocol_.devices, protocol_.session, queries};
  // A device whose address changed since the search is not listed under the row's
  // key: the panel keeps what it showed, and there is nothing to tell the user.
  static_cast<void>(tarvix::settings::ShowClickedDevice(context, selection_, row->address, panel));
}

void CMainDlg::OnDhcpChoice() {
  QComboBox& dhcp = *controls_.dhcpCombo;
  if (dhcp.currentIndex() < 0) return;
  CMainDlgPanelView(*this).SetAddressFieldsEnabled(dhcp.currentText() != QStringLiteral("Enable"));
}

void CMainDlg::RefreshMappedDrives() { mappedDrives_.RefreshMappedDrives(drives_); }

void CMainDlg::FillDriveLetterCombo() {
  const DriveLetterItems items = BuildDriveLetterItems(mappedDrives_, drives_);
  QComboBox& combo = *controls_.driveCombo;
  combo.clear();
  for (const std::string& text : items.texts) combo.addItem(FromBytes(text));
  combo.setCurrentIndex(items.selected);
}

void CMainDlg::FillVolumeList(const std::string& deviceName, const std::string& deviceAddress) {
  CSkinListCtrl& volumes = *controls_.volumeList;
  volumes.DeleteAllItems();
  volumes.update();
  for (const VolumeRow& volume :
       BuildVolumeRows(protocol_.shares, mappedDrives_, system_, deviceName, deviceAddress)) {
    int row = volumes.InsertItem(FromBytes(volume.name));
    volumes.SetItemText(row, 1, FromBytes(volume.location));
  }
}
