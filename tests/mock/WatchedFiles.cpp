// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/WatchedFiles.h"

namespace tarvix::testing {

// The real writer, noting its file once it is closed.
class WatchedFiles::Writer final : public platform::FileWriter {
 public:
  Writer(std::unique_ptr<platform::FileWriter> inner, std::string path, WatchedFiles& owner)
      : inner_(std::move(inner)), path_(std::move(path)), owner_(owner) {}
  bool Write(std::span<const std::uint8_t> bytes) override { return inner_->Write(bytes); }
  bool Close() override {
    const bool closed = inner_->Close();
    if (closed && !noted_) owner_.Note(path_);
    noted_ = true;
    return closed;
  }

 private:
  std::unique_ptr<platform::FileWriter> inner_;
  std::string path_;
  WatchedFiles& owner_;
  bool noted_ = false;
};

std::unique_ptr<platform::FileWriter> WatchedFiles::Create(const std::string& path) {
  auto writer = files_.Create(path);
  if (!writer) return nullptr;
  return std::make_unique<Writer>(std::move(writer), path, *this);
}

bool WatchedFiles::Rename(const std::string& from, const std::string& to) {
  const bool renamed = files_.Rename(from, to);
  if (renamed) Note(to);
  return renamed;
}

// Only what arrives on the device counts, not the local staging files.
void WatchedFiles::Note(const std::string& path) {
  if (path.starts_with("\\\\")) arrived_(path);
}

}  // namespace tarvix::testing
