// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/platform/support/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvix::testsupport {

// mkdtemp rewrites the six trailing X characters of the buffer in place and creates the folder, so
// pattern holds the real name afterwards; on failure the constructor throws instead of leaving
// path_ empty.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvix-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps remove_all from throwing inside a destructor; a folder that
  // cannot be removed is left behind without notice.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& relative,
                                     const std::string& text) const {
  const auto file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is flushed before the path
  // is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::filesystem::path TempDir::WriteExecutable(const std::filesystem::path& relative,
                                               const std::string& text) const {
  const auto file = Write(relative, text);
  // permissions replaces the whole mode: owner read, write and execute, read and execute for group
  // and others.
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                std::filesystem::perms::others_exec);
  return file;
}

std::string TempDir::Read(const std::filesystem::path& relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened gives an empty string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace tarvix::testsupport
