// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvix::platform {

// One of the program's own path names taken apart: the local drive "C:\a\b"
// (the drive letter in either case) or a network path "\\HOST\SHARE\a\b".
// Either slash separates, as on Windows, and empty parts between separators
// are dropped. Each system's file service puts the parts together where its
// files really are.
struct ProgramPath {
  enum class Place { LocalDrive, Network };

  Place place = Place::LocalDrive;
  std::string host;                // network paths only
  std::string share;               // network paths only
  std::vector<std::string> parts;  // below the drive's root or the share

  // None for anything else: another drive, a relative name, "C:" without its
  // root, a network path without a share, and a path with "." or ".." parts,
  // which could climb out of the drive or the share.
  static std::optional<ProgramPath> Parse(std::string_view path);

  // The parts below the root joined by `separator`; empty at the root.
  std::string Below(char separator) const;

  bool operator==(const ProgramPath&) const = default;
};

}  // namespace tarvix::platform
