// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <atomic>

namespace tarvix::settings {

// Whom the login dialog asks for.
enum class LoginMode { ShareUser, Administrator };

// The answer of the drive-in-use confirmation.
enum class DriveInUseAnswer { Cancel, Ok };

// What the reachability worker found out about the device's web port.
enum class Reach { Pending, Reachable, Unreachable };

// The process-wide switches of the settings flows. One instance lives as long as
// the main window; nothing here is ever saved.
struct SettingsState {
  LoginMode adminLoginMode = LoginMode::ShareUser;
  DriveInUseAnswer reuseDriveAnswer = DriveInUseAnswer::Cancel;
  // Written by the worker thread and read by the window thread, hence atomic.
  std::atomic<Reach> reachResult{Reach::Pending};
};

}  // namespace tarvix::settings
