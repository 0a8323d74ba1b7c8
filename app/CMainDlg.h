// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QIcon>
#include <memory>
#include <string>

#include "app/AddonServices.h"
#include "app/COperationState.h"
#include "app/MainDlgControls.h"
#include "app/MappedDriveTable.h"
#include "settings/DeviceSelection.h"
#include "settings/SettingsServices.h"
#include "skin/CSkinDialog.h"

class CSkinListCtrl;

namespace tarvix {
struct Protocol;
}
namespace tarvix::platform {
class DriveService;
class SystemInfo;
}  // namespace tarvix::platform
namespace tarvix::settings {
class DeviceSettings;
class DriveInUseDialogRunner;
class LoginDialogRunner;
class MessageBoxes;
}  // namespace tarvix::settings

namespace tarvix::app {

// How the settings flows talk to the user. A null entry stands for the window's
// own Qt message boxes or dialog; tests put recorders in.
struct SettingsTalkers {
  settings::MessageBoxes* messages = nullptr;
  settings::LoginDialogRunner* login = nullptr;
  settings::DriveInUseDialogRunner* driveInUse = nullptr;
};

}  // namespace tarvix::app

// The program's one window: it makes its controls, wires them to the flows that
// decide what a click does, and keeps its own chrome (shape, keys, closing).
class CMainDlg : public CSkinDialog {
  Q_OBJECT

 public:
  CMainDlg(tarvix::Protocol& protocol, tarvix::platform::DriveService& drives,
           const tarvix::platform::SystemInfo& system, QWidget* parent = nullptr);
  ~CMainDlg() override;

  // Connects the apply, web, map and unmap buttons to the device settings; until
  // then those buttons do nothing.
  void AttachSettings(const tarvix::settings::SettingsServices& services,
                      const tarvix::app::SettingsTalkers& talkers = {});
  // Connects the language, BitTorrent and widget buttons to the add-on flows
  // (BitTorrent needs the settings too, for the administrator check); until
  // then those buttons do nothing. The About button works without.
  void AttachAddons(const tarvix::app::AddonServices& services,
                    const tarvix::app::AddonTalkers& talkers = {});

  void setVisible(bool visible) override;

  // Device search (button 1002); also run by the settings flows after a change.
  void OnSearch();
  void OnExit();
  void OnMinimize();
  void OnCloseRequest();
  void OnClickDeviceList();
  void OnDhcpChoice();

  int FindSelectedRow(const CSkinListCtrl& list) const;
  void RefreshMappedDrives();
  void FillDriveLetterCombo();
  void FillVolumeList(const std::string& deviceName, const std::string& deviceAddress);

  // What the settings and add-on flows work with.
  tarvix::Protocol& Protocol() { return protocol_; }
  tarvix::app::COperationState& Operations() { return operations_; }
  tarvix::settings::DeviceSelection& Selection() { return selection_; }
  const tarvix::settings::DeviceSelection& Selection() const { return selection_; }
  const tarvix::app::MainDlgControls& Controls() const { return controls_; }
  const tarvix::platform::SystemInfo& System() const { return system_; }
  // The control with a template id, or null: how tests and tools find a control,
  // as a user names it. The window's own code keeps its members.
  QWidget* Control(int id) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // One row per push button: its template id, its faces (0: none) and what a
  // click runs.
  struct ButtonRow {
    int id;
    int normalFace;
    int litFace;
    void (CMainDlg::*handler)();
  };
  static const ButtonRow kButtons[];

  void ConnectHandlers();
  void OnInitDialog();
  void SetUpLists();
  void SetButtonFaces();
  void ListDevices();

  // The settings (apply, web, map, unmap) and add-on buttons.
  void OnApply();
  void OnWebManagement();
  void OnMapDrive();
  void OnUnmapDrive();
  void OnAbout();
  void OnLanguage();
  void OnBitTorrent();
  void OnWidget();

  tarvix::Protocol& protocol_;
  tarvix::platform::DriveService& drives_;
  const tarvix::platform::SystemInfo& system_;
  tarvix::app::COperationState operations_;
  bool initialised_ = false;

  tarvix::app::MainDlgControls controls_;
  QIcon icon_;
  QFont deviceListFont_;
  QFont volumeListFont_;

  tarvix::settings::DeviceSelection selection_;
  tarvix::app::MappedDriveTable mappedDrives_;

  // The settings flows and, when none were put in, the window's own ways to talk
  // to the user. The flows go first: they hold on to the talkers.
  std::unique_ptr<tarvix::settings::MessageBoxes> ownMessages_;
  std::unique_ptr<tarvix::settings::LoginDialogRunner> ownLogin_;
  std::unique_ptr<tarvix::settings::DriveInUseDialogRunner> ownDriveInUse_;
  std::unique_ptr<tarvix::settings::DeviceSettings> settings_;
  std::unique_ptr<tarvix::app::CMainDlgAddons, tarvix::app::CMainDlgAddonsDeleter> addons_;
};
