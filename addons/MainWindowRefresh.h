// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "addons/AddonContext.h"
#include "settings/WindowParts.h"

namespace tarvix::addons {

// After a flow that was not given up (flowAbandoned clear) the main window shows
// the device as it came back: drives read again, a new search, no device
// selected. After a given-up flow it stays as it was.
void RefreshAfterAddon(AddonContext& context, const settings::WindowParts& window);

}  // namespace tarvix::addons
