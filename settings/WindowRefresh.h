// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/WindowParts.h"

namespace tarvix::settings {

// After a change the device may have made (a lost device, an installed
// add-on): the drives read again, a new search, no device selected.
void RefreshWindow(const WindowParts& window);

}  // namespace tarvix::settings
