// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ShellOpener.h"

namespace tarvix::platform {

// Explorer hands an address to the default browser and a file to its program.
const char* ShellOpener() { return "explorer"; }

}  // namespace tarvix::platform
