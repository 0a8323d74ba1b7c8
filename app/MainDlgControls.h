// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <map>

class CIpAddressCtrl;
class CSkinButton;
class CSkinListCtrl;
class QComboBox;
class QWidget;

namespace tarvix::app {

// The controls of the main window, made from its template: each placed in its
// units, named for assistive tools by the label before it or the heading above
// it, carrying its id, and in the window's Tab order.
struct MainDlgControls {
  CSkinListCtrl* deviceList = nullptr;
  CSkinListCtrl* volumeList = nullptr;
  CIpAddressCtrl* addressField = nullptr;
  CIpAddressCtrl* netmaskField = nullptr;
  CIpAddressCtrl* gatewayField = nullptr;
  QComboBox* portCombo = nullptr;
  QComboBox* dhcpCombo = nullptr;
  QComboBox* driveCombo = nullptr;
  std::map<int, CSkinButton*> buttons;  // by control id

  CSkinButton* Button(int id) const;
};

// Makes every control of the template as a child of `window`.
MainDlgControls BuildMainDlgControls(QWidget& window);

// The control of `window` with a template id, or null.
QWidget* FindControl(const QWidget& window, int id);

}  // namespace tarvix::app
