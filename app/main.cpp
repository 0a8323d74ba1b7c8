// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include "addons/ProcessLauncherAdapter.h"
#include "app/CMainDlg.h"
#include "app/CStorageUtilityApp.h"
#include "platform/SystemServices.h"
#include "settings/SettingsServices.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  CStorageUtilityApp::NameApplication();
  // Made before the window, so they outlive a probe still running when it closes.
  const tarvix::platform::SystemBackends backends;
  const tarvix::platform::SystemServices& system = backends.Services();
  const tarvix::settings::SettingsServices settings{system.reachability, system.browsers,
                                                    system.launcher};
  tarvix::addons::ProcessLauncherAdapter addonLauncher(system.launcher);
  const tarvix::app::AddonServices addons{system.files, addonLauncher};
  return CStorageUtilityApp().Run(system.sockets, system.drives, system.system, &settings, &addons);
}
