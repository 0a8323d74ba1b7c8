// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "addons/AddonContext.h"
#include "addons/InstallOutcome.h"
#include "settings/WindowParts.h"

namespace tarvix::addons {

// The language button: the language dialog, the installation of the chosen
// code page, the restart progress, and a fresh language dialog after a failed
// installation; the main window is refreshed when the flow was not given up.
InstallOutcome OnLanguageButton(AddonContext& context, const settings::WindowParts& window);

}  // namespace tarvix::addons
