// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/FileService.h"

namespace tarvix::testing {

// A real file service, telling of every file that arrives on the device: a
// written file once closed, a staged copy once renamed into place. Only paths
// on a share (\\server\...) count, not the local staging files.
class WatchedFiles final : public platform::FileService {
 public:
  using Arrived = std::function<void(const std::string& path)>;
  WatchedFiles(platform::FileService& files, Arrived arrived)
      : files_(files), arrived_(std::move(arrived)) {}

  std::unique_ptr<platform::FileWriter> Create(const std::string& path) override;
  bool Delete(const std::string& path) override { return files_.Delete(path); }
  std::optional<platform::FileStatus> Stat(const std::string& path) override {
    return files_.Stat(path);
  }
  // A staged copy arrives under a temporary name and is in place once renamed.
  bool CopyNoOverwrite(const std::string& from, const std::string& to) override {
    return files_.CopyNoOverwrite(from, to);
  }
  bool Rename(const std::string& from, const std::string& to) override;
  bool MakeFolder(const std::string& path) override { return files_.MakeFolder(path); }
  bool RemoveFolder(const std::string& path) override { return files_.RemoveFolder(path); }
  std::string SystemPath(const std::string& path) const override { return files_.SystemPath(path); }

 private:
  class Writer;
  void Note(const std::string& path);

  platform::FileService& files_;
  Arrived arrived_;
};

}  // namespace tarvix::testing
