// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <memory>

#include "app/AddonServices.h"
#include "app/COperationState.h"
#include "app/MainDlgControls.h"
#include "app/WindowLanForm.h"
#include "app/WindowViews.h"
#include "settings/DeviceListing.h"
#include "settings/DeviceSelection.h"
#include "settings/SettingsServices.h"
#include "settings/WindowParts.h"

class QWidget;

namespace tarvix {
struct Protocol;
}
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

// What the main window's controls run: the chosen device, the controls as the
// flows see them, the search, and the settings and add-on flows. The window
// makes the controls and wires each signal to one call here.
//
// The calls that wait on a device run as one operation: busy cursor, further
// clicks and close requests held back until it ends. Their dialogs still take
// the user's input.
class MainWindowFlows {
 public:
  MainWindowFlows(QWidget& window, const MainDlgControls& controls, COperationState& operations,
                  Protocol& protocol, platform::DriveService& drives,
                  const platform::SystemInfo& system);
  ~MainWindowFlows();
  MainWindowFlows(const MainWindowFlows&) = delete;
  MainWindowFlows& operator=(const MainWindowFlows&) = delete;

  // Until these are called, the settings and add-on buttons do nothing.
  void AttachSettings(const settings::SettingsServices& services, const SettingsTalkers& talkers);
  void AttachAddons(const AddonServices& services, const AddonTalkers& talkers);

  // Before the window first shows: the drives, then a search.
  void Start();
  void Search();
  void ClickDevice();
  void DhcpChoice();
  void Apply();
  void WebManagement();
  void MapDrive();
  void UnmapDrive();
  void About();
  void Language();
  void BitTorrent();
  void Widget();

  settings::DeviceSelection& Selection() { return selection_; }
  const settings::DeviceSelection& Selection() const { return selection_; }

 private:
  class Addons;

  settings::WindowParts Parts() { return {selection_, views_, views_, views_, listing_}; }

  QWidget& window_;
  const MainDlgControls& controls_;
  COperationState& operations_;
  Protocol& protocol_;
  platform::DriveService& drives_;
  const platform::SystemInfo& system_;

  settings::DeviceSelection selection_;
  WindowViews views_;
  WindowLanForm form_;
  settings::DeviceListing listing_;

  // The flows and, when none were put in, the window's own ways to talk to the
  // user. The flows go last: they hold on to the talkers.
  std::unique_ptr<settings::MessageBoxes> ownMessages_;
  std::unique_ptr<settings::LoginDialogRunner> ownLogin_;
  std::unique_ptr<settings::DriveInUseDialogRunner> ownDriveInUse_;
  std::unique_ptr<settings::DeviceSettings> settings_;
  std::unique_ptr<Addons> addons_;
};

}  // namespace tarvix::app
