// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/WindowSections.h"

namespace tarvix::skin {
namespace {

// Where the main window's sections begin, in pixels of the 430 x 574 window: each
// heading sits in free space above its controls (device list at y 77, address
// fields from y 253, volume list at y 386).
constexpr WindowSection kSections[] = {
    {"Network Storage Device", 70},
    {"LAN", 236},
    {"Drive Mapping", 366},
};
constexpr int kSectionMarginRight = 21;

}  // namespace

std::span<const WindowSection> MainWindowSections() { return kSections; }

// A dark line with a white one under it, like an etched groove.
QRect SectionRule(const WindowSection& section, int width) {
  return QRect(kSectionMarginLeft, section.baseline + 3,
               width - kSectionMarginLeft - kSectionMarginRight, 2);
}

}  // namespace tarvix::skin
