// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the place of Windows' netsh.exe in the setup program's test prefix:
// appends its command line, less its own name, as one UTF-8 line to the file
// that TARVIX_NETSH_LOG names (C:\netsh.log without it) and exits 0. Wine has
// no firewall, so what the setup program asks of the firewall is read from
// that file instead.
#include <windows.h>

#include <string>

#include "platform/windows/WideText.h"

namespace {

// The command line after the program's name, split off as Windows splits it:
// a quoted name ends at the next quote, an unquoted one at white space.
const wchar_t* ArgumentsOf(const wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line && *line != L'"') ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != L' ' && *line != L'\t') ++line;
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

std::wstring LogPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"TARVIX_NETSH_LOG", path, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(path, length) : L"C:\\netsh.log";
}

}  // namespace

int main() {
  const std::string line =
      tarvix::platform::windows::Utf8FromWide(ArgumentsOf(GetCommandLineW())) + "\n";
  const HANDLE log =
      CreateFileW(LogPath().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(log);
  return ok && written == line.size() ? 0 : 1;
}
