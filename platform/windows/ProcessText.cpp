// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessText.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "platform/windows/WideText.h"

namespace tarvix::platform {

// main's argv holds the arguments in the ANSI code page, where a character the
// code page lacks is already lost: the command line is split again from its
// wide form, as the C runtime splits it.
std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> out;
  for (int k = 1; k < count; ++k) out.push_back(windows::Utf8FromWide(wide[k]));
  LocalFree(wide);
  return out;
}

std::optional<std::string> EnvironmentVariable(const char* name) {
  const std::wstring wideName = windows::WideFromUtf8(name);
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();  // set, and empty
  }
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length < size ? length : 0);
  return windows::Utf8FromWide(value);
}

}  // namespace tarvix::platform
