// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Started by the process launcher's test: writes the show state its start-up
// record holds into the file named by its one argument, as
// "STARTF_USESHOWWINDOW <0|1> wShowWindow <n>", then ends. The text goes into a
// file beside it first and is moved into place whole, so the test reads all
// of it as soon as the file is there.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const std::string part = std::string(argv[1]) + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (!out) return 1;
  std::fprintf(out, "STARTF_USESHOWWINDOW %d wShowWindow %u",
               (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? 1 : 0,
               static_cast<unsigned>(startup.wShowWindow));
  if (std::fclose(out) != 0) return 1;
  return MoveFileExA(part.c_str(), argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
