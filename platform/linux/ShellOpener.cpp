// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ShellOpener.h"

namespace tarvix::platform {

// The freedesktop opener: the desktop's handler for the address's scheme or the
// file's type.
const char* ShellOpener() { return "xdg-open"; }

}  // namespace tarvix::platform
