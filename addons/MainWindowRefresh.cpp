// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/MainWindowRefresh.h"

namespace tarvix::addons {

void RefreshAfterAddon(AddonContext& context, AddonWindow& window) {
  if (context.state.flowAbandoned) return;
  window.RefreshMappedDrives();
  window.FillDriveLetterCombo();
  window.Search();
  window.ClearDeviceSelected();
}

}  // namespace tarvix::addons
