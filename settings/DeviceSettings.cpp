// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DeviceSettings.h"

#include "settings/AdministratorCheck.h"

namespace tarvix::settings {

// The member order state_, operations_, then context_ ensures both objects exist before context_
// takes references to them.
DeviceSettings::DeviceSettings(DeviceSession& session, DeviceCommands& commands, Clock& clock,
                               MessageBoxes& messages, LoginDialogRunner& login,
                               DriveInUseDialogRunner& driveInUse,
                               const platform::SystemInfo& system, platform::DriveService& drives,
                               const SettingsServices& services)
    : operations_(commands),
      clock_(clock),
      context_{session, operations_, state_, messages, login, system},
      driveInUse_(driveInUse),
      drives_(drives),
      services_(services) {}

LanApplyResult DeviceSettings::ApplyLanSettings(LanForm& form, const WindowParts& window) {
  // The qualification reaches the free function, which this member's own name hides.
  return settings::ApplyLanSettings(context_, form, window);
}

bool DeviceSettings::LaunchWebManagement(const WindowParts& window) {
  // The web services are put together on each call. Workers() gives the starter injected through
  // services_ when one is set, and otherwise this object's own worker thread.
  WebServices web{services_.reachability, services_.browsers, services_.launcher, clock_,
                  Workers()};
  return settings::LaunchWebManagement(context_, window, web);
}

bool DeviceSettings::MapNetworkDrive(const WindowParts& window) {
  // This hands on the drive-in-use dialog and the drive service stored at construction, and
  // context_ supplies the session, messages and state.
  return settings::MapNetworkDrive(context_, window, driveInUse_, drives_);
}

bool DeviceSettings::UnmapNetworkDrive(const WindowParts& window) {
  return settings::UnmapNetworkDrive(context_, window, drives_);
}

// Runs against the same context_ as the flows, so the login mode it uses is the one in state_.
bool DeviceSettings::VerifyAdministrator() { return settings::VerifyAdministrator(context_); }

}  // namespace tarvix::settings
