// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontFiles.h"

namespace tarvix::platform {
namespace {

// The metric-compatible faces and where Debian puts them (fonts-liberation2,
// fonts-wine). Fontconfig finds Liberation Sans by itself, but not Wine's Tahoma,
// which lives in Wine's own folder.
constexpr FaceFiles kFaces[] = {
    {"Liberation Sans",
     {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
    {"Tahoma", {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}},
};

}  // namespace

std::span<const FaceFiles> StandInFaceFiles() { return kFaces; }

}  // namespace tarvix::platform
