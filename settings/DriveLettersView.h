// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace tarvix::settings {

// The main window's drive letter combo and the table of mapped drives behind
// it and the volume list.
class DriveLettersView {
 public:
  virtual ~DriveLettersView() = default;

  // Text of the drive letter combo's current item; none when it has none.
  virtual std::optional<std::string> DriveComboText() const = 0;
  // Reads the system's mapped drives again.
  virtual void RefreshMappedDrives() = 0;
  virtual void FillDriveLetterCombo() = 0;
  // The main window's native window id (a window handle on Windows), which
  // owns the system's credential prompt for a mapping; 0 for none, as for a
  // caller without a window of its own.
  virtual std::uintptr_t OwnerWindow() const { return 0; }
};

}  // namespace tarvix::settings
