// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SelectedRow.h"

namespace tarvix::app {

int FindSelectedRow(int topIndex, int rowCount, const std::function<bool(int)>& isSelected) {
  for (int row = topIndex < 0 ? 0 : topIndex; row < rowCount; ++row) {
    if (isSelected(row)) return row;
  }
  return rowCount;
}

}  // namespace tarvix::app
