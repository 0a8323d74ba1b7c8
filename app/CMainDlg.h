// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFont>
#include <QIcon>
#include <memory>

#include "app/AddonServices.h"
#include "app/COperationState.h"
#include "app/MainDlgControls.h"
#include "app/MainWindowFlows.h"
#include "settings/DeviceSelection.h"
#include "settings/SettingsServices.h"
#include "skin/CSkinDialog.h"

namespace tarvix {
struct Protocol;
}
namespace tarvix::platform {
class DriveService;
class SystemInfo;
}  // namespace tarvix::platform

// The program's one window: it makes its controls, wires each one to what a
// click runs (MainWindowFlows), and keeps its own chrome (shape, keys, closing).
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

  // The controls' handlers, each one call of MainWindowFlows or the window's own.
  void OnSearch();
  void OnExit();
  void OnMinimize();
  void OnCloseRequest();
  void OnClickDeviceList();
  void OnDhcpChoice();

  // For tests and benchmarks: the chosen device (a bench chooses one as a
  // click would), whether an operation runs, and the control with a template
  // id or null, found as a user names it.
  tarvix::settings::DeviceSelection& Selection() { return flows_->Selection(); }
  const tarvix::settings::DeviceSelection& Selection() const { return flows_->Selection(); }
  const tarvix::app::COperationState& Operations() const { return operations_; }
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
  tarvix::app::COperationState operations_;
  bool initialised_ = false;

  tarvix::app::MainDlgControls controls_;
  QIcon icon_;
  QFont deviceListFont_;
  QFont volumeListFont_;

  // Made after the controls, which it holds.
  std::unique_ptr<tarvix::app::MainWindowFlows> flows_;
};
