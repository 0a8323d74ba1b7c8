// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/ConsoleTerminalInput.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

// Opens a console buffer by its device name and closes it at scope exit; without a console the
// handle is INVALID_HANDLE_VALUE. Copying is deleted so each handle is closed once.
class ConsoleHandle {
 public:
  explicit ConsoleHandle(const wchar_t* name)
      : handle_(CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~ConsoleHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ConsoleHandle(const ConsoleHandle&) = delete;
  ConsoleHandle& operator=(const ConsoleHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// Writes UTF-16 straight to the console, so no code page conversion applies; a failed write is
// ignored.
void Show(HANDLE output, std::wstring_view text) {
  DWORD written = 0;
  WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

// One line as the console's line editing hands it over, without its line end.
std::wstring ReadLine(HANDLE input) {
  // Reads in blocks of 256 units until a newline arrives or a read fails or returns nothing, then
  // cuts at the first CR or LF, so "pass\r\n" gives "pass".
  std::wstring line;
  wchar_t buffer[256];
  DWORD read = 0;
  while (line.find(L'\n') == std::wstring::npos &&
         ReadConsoleW(input, buffer, 256, &read, nullptr) && read > 0)
    line.append(buffer, read);
  return line.substr(0, line.find_first_of(L"\r\n"));
}

}  // namespace

std::optional<std::string> ConsoleTerminalInput::ReadHidden(std::string_view prompt) {
  const ConsoleHandle input(L"CONIN$");
  const ConsoleHandle output(L"CONOUT$");
  DWORD saved = 0;
  // GetConsoleMode fails when CONIN$ is not a console, and then nothing is read.
  if (input.get() == INVALID_HANDLE_VALUE || output.get() == INVALID_HANDLE_VALUE ||
      !GetConsoleMode(input.get(), &saved))
    return std::nullopt;
  // Line input stays on, so the console still hands over a whole line.
  SetConsoleMode(input.get(), (saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT |
                                  ENABLE_PROCESSED_INPUT);
  Show(output.get(), WideFromUtf8(prompt));
  const std::wstring line = ReadLine(input.get());
  // The saved mode is restored before anything else is written, so echo is back on even when the
  // read failed.
  SetConsoleMode(input.get(), saved);
  // With echo off the Enter key was not shown, so the line is ended here.
  Show(output.get(), L"\r\n");
  return Utf8FromWide(line);
}

}  // namespace tarvix::platform::windows
