// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/FilePathMapping.h"

#include "platform/ProgramPath.h"
#include "platform/linux/DesktopEnvironment.h"

namespace tarvix::platform {

std::filesystem::path DefaultLocalRoot() {
  // The process environment is read afresh on each call.
  return DesktopEnvironment::FromProcess().dataHome / "tarvix-storage-utility";
}

std::optional<MappedPath> MapPath(const std::string& path, const std::filesystem::path& localRoot) {
  const std::optional<ProgramPath> parsed = ProgramPath::Parse(path);
  if (!parsed) return std::nullopt;
  // Host and share are kept apart, and the remaining parts are joined with backslashes.
  if (parsed->place == ProgramPath::Place::Network)
    return UncPath{parsed->host, parsed->share, parsed->Below('\\')};
  std::filesystem::path mapped = localRoot;
  // Each part becomes its own path component, so "C:\a\b" ends up as root/a/b.
  for (const std::string& part : parsed->parts) mapped /= part;
  return mapped;
}

}  // namespace tarvix::platform
