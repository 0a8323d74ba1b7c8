// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/DriveService.h"
#include "settings/DriveInUseDialogRunner.h"
#include "settings/SettingsContext.h"
#include "settings/WindowParts.h"

namespace tarvix::settings {

// Connection attempts in a row on Windows NT before giving up.
inline constexpr int kNtConnectAttempts = 6;

// The map button: connects the chosen drive letter to the selected volume of
// the selected device, persistently. True when the drive was mapped.
bool MapNetworkDrive(SettingsContext& context, const WindowParts& window,
                     DriveInUseDialogRunner& inUse, platform::DriveService& drives);

// The unmap button: disconnects the selected volume's letter, or the letter that
// the drive combo shows when no volume is selected. True when disconnected.
bool UnmapNetworkDrive(SettingsContext& context, const WindowParts& window,
                       platform::DriveService& drives);

}  // namespace tarvix::settings
