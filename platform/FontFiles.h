// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

namespace tarvix::platform {

// A face the windows draw in and where this system keeps its files.
struct FaceFiles {
  const char* family;
  std::array<const char*, 2> files;  // regular, bold
};

// The faces that stand in for the Windows fonts the layouts were measured in,
// with their files, for a face the system's font registry does not know: the
// program then loads it from those files. Empty where the system has the
// Windows fonts themselves.
std::span<const FaceFiles> StandInFaceFiles();

}  // namespace tarvix::platform
