// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace tarvix::testsupport {

// A fresh folder on the real drive C:, removed with its contents when the
// object goes. `Program()` names it the way the program names local paths.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // "C:\tarvix-test-...\relative", with backslashes.
  std::string Program(const std::string& relative = {}) const;
  void Write(const std::string& relative, const std::string& text) const;
  std::string Read(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};

// Waits until `file` exists and holds `text`, for what a started process writes.
bool WaitForText(const std::filesystem::path& file, const std::string& text,
                 std::chrono::milliseconds limit = std::chrono::seconds(30));

// Waits until `file` exists and gives what it holds; none when it did not
// appear within `limit`. For a file its writer moves into place whole.
std::optional<std::string> WaitForFile(const std::filesystem::path& file,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30));

// This test program's own file, for tests that run a part of it as a child.
std::wstring OwnProgram();

}  // namespace tarvix::testsupport
