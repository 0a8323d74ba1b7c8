// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <Qt>

// What a skinned scroll bar reads from and asks of the view it scrolls. The bars
// know a view only through this, so any view can lend them its scrolling.
class ScrollTarget {
 public:
  // Vertically the scroll position counts rows, horizontally pixels; the limit is
  // the greatest position.
  virtual int ScrollPosition(Qt::Orientation direction) const = 0;
  virtual int ScrollLimit(Qt::Orientation direction) const = 0;
  // A line or page step (the bars' request codes 0 to 3).
  virtual void SendScroll(Qt::Orientation direction, int request) = 0;
  // Scrolls by pixels; vertically by the whole rows that they make.
  virtual void ScrollBy(int dx, int dy) = 0;
  // The height of the first row, 0 for an empty view.
  virtual int FirstRowHeight() const = 0;

 protected:
  ScrollTarget() = default;
  ScrollTarget(const ScrollTarget&) = default;
  ScrollTarget& operator=(const ScrollTarget&) = default;
  ~ScrollTarget() = default;
};
