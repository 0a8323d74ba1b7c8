// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/DisplayName.h"

namespace tarvix {
class SocketApi;
}
namespace tarvix::platform {
class DriveService;
class SystemInfo;
}  // namespace tarvix::platform
namespace tarvix::settings {
struct SettingsServices;
}  // namespace tarvix::settings
namespace tarvix::app {
struct AddonServices;
}  // namespace tarvix::app

// The application: opens the protocol's sockets, runs the main window once, and
// hands back the process exit status. It keeps nothing of its own.
class CStorageUtilityApp {
 public:
  static constexpr const char* kDisplayName = tarvix::app::kDisplayName;

  // Gives the dialogs without a title of their own that name (the file name,
  // which the desktop would show otherwise, stays for the message boxes
  // without a caption).
  static void NameApplication();

  // 1 without any window when the network cannot be started, else 0 after the
  // window has ended. Without `settings` the window's settings buttons do nothing,
  // without `addons` its add-on buttons.
  int Run(tarvix::SocketApi& sockets, tarvix::platform::DriveService& drives,
          const tarvix::platform::SystemInfo& system,
          const tarvix::settings::SettingsServices* settings = nullptr,
          const tarvix::app::AddonServices* addons = nullptr);
};
