// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsFileService.h"

#include <windows.h>

#include <algorithm>

#include "platform/PieceWriter.h"
#include "platform/ProgramPath.h"
#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

class HandleWriter final : public PieceWriter {
 public:
  explicit HandleWriter(HANDLE file) : file_(file) {}
  ~HandleWriter() override { Close(); }

 private:
  long WriteSome(std::span<const std::uint8_t> bytes) override {
    // WriteFile counts in 32 bits; a larger span goes in several calls.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file_, bytes.data(), piece, &written, nullptr)) return -1;
    return static_cast<long>(written);
  }

  bool CloseFile() override { return CloseHandle(file_); }

  HANDLE file_;
};

// Where a program path is on Windows; none for a name the program does not use.
std::optional<std::string> WindowsPathOf(const std::string& path) {
  const std::optional<ProgramPath> parsed = ProgramPath::Parse(path);
  if (!parsed) return std::nullopt;
  const std::string below = parsed->Below('\\');
  if (parsed->place == ProgramPath::Place::LocalDrive) return "C:\\" + below;
  std::string unc = "\\\\" + parsed->host + "\\" + parsed->share;
  if (!below.empty()) unc += "\\" + below;
  return unc;
}

std::optional<std::wstring> WidePathOf(const std::string& path) {
  const auto windowsPath = WindowsPathOf(path);
  if (!windowsPath) return std::nullopt;
  return WideFromUtf8(*windowsPath);
}

bool AlreadyThere(DWORD error) {
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

}  // namespace

std::unique_ptr<FileWriter> WindowsFileService::Create(const std::string& path) {
  const auto wide = WidePathOf(path);
  if (!wide) return nullptr;
  const HANDLE file = CreateFileW(wide->c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<HandleWriter>(file);
}

bool WindowsFileService::Delete(const std::string& path) {
  const auto wide = WidePathOf(path);
  return wide && DeleteFileW(wide->c_str());
}

std::optional<FileStatus> WindowsFileService::Stat(const std::string& path) {
  const auto wide = WidePathOf(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!wide || !GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data))
    return std::nullopt;
  const std::uint64_t size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  return FileStatus{(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, size};
}

bool WindowsFileService::CopyNoOverwrite(const std::string& from, const std::string& to) {
  const auto source = WidePathOf(from);
  const auto target = WidePathOf(to);
  // Refused before anything is read, so that nothing below ever deletes a
  // destination that was there before the copy.
  if (!source || !target || GetFileAttributesW(target->c_str()) != INVALID_FILE_ATTRIBUTES)
    return false;
  if (CopyFileW(source->c_str(), target->c_str(), TRUE)) return true;
  // Unless another writer took the name meanwhile, whatever stands there now is
  // a half-written copy, which would pass the installers' existence test.
  if (!AlreadyThere(GetLastError())) DeleteFileW(target->c_str());
  return false;
}

bool WindowsFileService::Rename(const std::string& from, const std::string& to) {
  const auto source = WidePathOf(from);
  const auto target = WidePathOf(to);
  // Without MOVEFILE_COPY_ALLOWED a rename never becomes a copy to another volume.
  return source && target &&
         MoveFileExW(source->c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool WindowsFileService::MakeFolder(const std::string& path) {
  const auto wide = WidePathOf(path);
  return wide && CreateDirectoryW(wide->c_str(), nullptr);
}

bool WindowsFileService::RemoveFolder(const std::string& path) {
  const auto wide = WidePathOf(path);
  return wide && RemoveDirectoryW(wide->c_str());
}

std::string WindowsFileService::SystemPath(const std::string& path) const {
  return WindowsPathOf(path).value_or(std::string());
}

}  // namespace tarvix::platform::windows
