// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarvix::platform {

// Makes the standard output and error streams write exactly the bytes they are
// given: a line ends in "\n" on every system, so the tool's output (lists, JSON)
// is the same wherever it runs and scripts read it alike. A no-op where that is
// so already.
void UseExactStandardStreams();

}  // namespace tarvix::platform
