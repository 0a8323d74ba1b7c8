// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontFiles.h"

namespace tarvix::platform {

// Windows has Arial and Tahoma itself: the system's font registry finds them.
std::span<const FaceFiles> StandInFaceFiles() { return {}; }

}  // namespace tarvix::platform
