// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "addons/qt/QtAddonDialogs.h"

namespace tarvix::addons {
class AddonDialogs;
class AddonLauncher;
class AddonOperations;
}  // namespace tarvix::addons
namespace tarvix::platform {
class FileService;
}
namespace tarvix::settings {
class MessageBoxes;
}

// What the main window's add-on flows are given (CMainDlg::AttachAddons); the
// flows themselves live in MainWindowFlows.
namespace tarvix::app {

// The system services the add-on flows reach besides the window's drives.
struct AddonServices {
  platform::FileService& files;
  addons::AddonLauncher& launcher;
  // Null: the protocol's own operations on the selected device.
  addons::AddonOperations* operations = nullptr;
};

// How the add-on flows talk to the user. Null entries stand for the window's
// own Qt message boxes and dialogs; `timing` drives those dialogs.
struct AddonTalkers {
  settings::MessageBoxes* messages = nullptr;
  addons::AddonDialogs* dialogs = nullptr;
  addons::qt::DialogTiming timing;
};

}  // namespace tarvix::app
