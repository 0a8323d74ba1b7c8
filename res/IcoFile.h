// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace tarvix::res {

// A Windows icon file (.ico) holding `images`, each square, 1 to 256 pixels.
// Images below 256 pixels are stored as 32-bit bitmaps with their transparency
// mask, which every version of Windows reads; 256 pixels as PNG, which is what
// Windows Vista and later expect at that size. Empty when an image is unfit.
QByteArray IcoFile(const std::vector<QImage>& images);

}  // namespace tarvix::res
