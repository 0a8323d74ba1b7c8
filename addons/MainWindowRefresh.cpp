// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/MainWindowRefresh.h"

#include "settings/WindowRefresh.h"

namespace tarvix::addons {

void RefreshAfterAddon(AddonContext& context, const settings::WindowParts& window) {
  if (context.state.flowAbandoned) return;
  settings::RefreshWindow(window);
}

}  // namespace tarvix::addons
