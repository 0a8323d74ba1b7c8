// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QRect>
#include <span>

namespace tarvix::skin {

// The main window's background is drawn in sections, each under a heading with
// an etched rule beneath it. The artwork draws them and the window names its
// lists after the heading above them, so both read this one table.
struct WindowSection {
  const char* title;
  int baseline;  // of the heading's text, in pixels of the 1x background
};
std::span<const WindowSection> MainWindowSections();

// The rule under `section` on a background `width` pixels wide.
QRect SectionRule(const WindowSection& section, int width);

// Where headings and rules begin, from the background's left edge.
inline constexpr int kSectionMarginLeft = 21;

}  // namespace tarvix::skin
