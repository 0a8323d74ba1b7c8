// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/platform/windows/support/TestFolder.h"

#include <windows.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tarvix::testsupport {
namespace {

// Reads the file's bytes unchanged; a file that cannot be opened reads as an empty string, so the
// waits below see a missing file as empty text.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TestFolder::TestFolder() {
  // The counter keeps folders apart within one process and the process id keeps parallel test
  // programs apart, e.g. "C:\tarvix-test-4120-0", then "-1".
  static std::atomic<int> counter{0};
  path_ =
      "C:\\tarvix-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++);
  // Clears a leftover folder with the same name, since create_directory returns false when the
  // folder already exists.
  std::filesystem::remove_all(path_);
  if (!std::filesystem::create_directory(path_)) throw std::runtime_error("no test folder");
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  // Takes an error code so a failed removal never throws from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TestFolder::Program(const std::string& relative) const {
  // Joins with a backslash, not the path operator; an empty `relative` leaves a trailing
  // backslash.
  return path_.string() + "\\" + relative;
}

void TestFolder::Write(const std::string& relative, const std::string& text) const {
  std::ofstream(path_ / relative, std::ios::binary) << text;
}

std::string TestFolder::Read(const std::string& relative) const {
  return ReadWhole(path_ / relative);
}

bool WaitForText(const std::filesystem::path& file, const std::string& text,
                 std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // Reads before checking the time, so even a zero limit makes one attempt.
  for (;;) {
    if (ReadWhole(file) == text) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::optional<std::string> WaitForFile(const std::filesystem::path& file,
                                       std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) return ReadWhole(file);
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::wstring OwnProgram() {
  wchar_t name[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
  // A failed call returns 0, giving an empty name.
  return std::wstring(name, length);
}

}  // namespace tarvix::testsupport
