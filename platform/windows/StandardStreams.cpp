// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StandardStreams.h"

// clang-format off
#include <windows.h>
#include <fcntl.h>
#include <io.h>
// clang-format on

#include <cstdio>
#include <cstdlib>

namespace tarvix::platform {
namespace {

UINT consoleCodePageBefore = 0;

void RestoreConsoleCodePage() {
  if (consoleCodePageBefore != 0) SetConsoleOutputCP(consoleCodePageBefore);
}

bool IsConsole(FILE* stream) {
  DWORD mode = 0;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

}  // namespace

// The C runtime's text mode would write "\r\n" for every "\n". The program's
// text is UTF-8; a console shows bytes in its output code page (an OEM page
// such as 850 by default), so while the program runs that page is UTF-8 and the
// one it had comes back at exit. Pipes and files get the bytes unchanged.
void UseExactStandardStreams() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (!IsConsole(stdout) && !IsConsole(stderr)) return;
  const UINT before = GetConsoleOutputCP();
  if (before == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
  consoleCodePageBefore = before;
  std::atexit(RestoreConsoleCodePage);
}

}  // namespace tarvix::platform
