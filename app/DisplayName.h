// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarvix::app {

// The program's name as people read it: the main window's title, and the title
// bar of a dialog without a title of its own.
inline constexpr const char* kDisplayName = "Tarvix Storage Utility";

}  // namespace tarvix::app
