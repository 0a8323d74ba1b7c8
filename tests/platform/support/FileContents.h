// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "platform/FileService.h"

namespace tarvix::testsupport {

// Contents of `size` bytes that show where a piece went missing or moved.
inline std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{7});
  return bytes;
}

// Writes `bytes` through the service in pieces of `piece`, as the payload
// writer does; false when any step fails.
inline bool WriteInPieces(platform::FileService& files, const std::string& path,
                          const std::vector<std::uint8_t>& bytes, std::size_t piece = 1000) {
  std::unique_ptr<platform::FileWriter> writer = files.Create(path);
  if (!writer) return false;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    if (!writer->Write({bytes.data() + at, n})) return false;
  }
  return writer->Close();
}

// A file's contents read directly, past the service.
inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tarvix::testsupport
