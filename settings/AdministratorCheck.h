// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/SettingsContext.h"

namespace tarvix::settings {

// Proves the administrator password to the selected device: first the empty
// password without asking, then what the login dialog gives. Shows
// "Wrong administrator password input!" when both are refused. The password is
// gone from the session when it returns.
[[nodiscard]] bool VerifyAdministrator(SettingsContext& context);

}  // namespace tarvix::settings
