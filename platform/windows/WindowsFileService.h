// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileService.h"

namespace tarvix::platform::windows {

// The program's path names are Windows' own: "C:\..." is the real drive C:,
// "\\HOST\SHARE\..." a UNC path that the system's network client reaches.
// Either slash separates; names are UTF-8 here and UTF-16 at the system call.
class WindowsFileService final : public FileService {
 public:
  std::unique_ptr<FileWriter> Create(const std::string& path) override;
  bool Delete(const std::string& path) override;
  std::optional<FileStatus> Stat(const std::string& path) override;
  bool CopyNoOverwrite(const std::string& from, const std::string& to) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool MakeFolder(const std::string& path) override;
  bool RemoveFolder(const std::string& path) override;
  std::string SystemPath(const std::string& path) const override;
};

}  // namespace tarvix::platform::windows
