// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/WindowRefresh.h"

namespace tarvix::settings {

void RefreshWindow(const WindowParts& window) {
  window.driveLetters.RefreshMappedDrives();
  window.driveLetters.FillDriveLetterCombo();
  window.search.Search();
  window.selection.ClearDeviceSelected();
}

}  // namespace tarvix::settings
