// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/SettingsState.h"

namespace tarvix::settings {

// Asks whether a drive letter that is already connected may be taken over.
class DriveInUseDialogRunner {
 public:
  virtual ~DriveInUseDialogRunner() = default;
  virtual DriveInUseAnswer Run() = 0;
};

}  // namespace tarvix::settings
