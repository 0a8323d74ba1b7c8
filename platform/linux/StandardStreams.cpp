// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StandardStreams.h"

namespace tarvix::platform {

// POSIX streams write their bytes as they are.
void UseExactStandardStreams() {}

}  // namespace tarvix::platform
