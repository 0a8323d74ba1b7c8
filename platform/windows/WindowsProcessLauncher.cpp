// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsProcessLauncher.h"

#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdint>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsLaunchResults.h"

namespace tarvix::platform::windows {
namespace {

// The shell may hand "open" to extensions that need COM on the calling thread.
// A thread that already has COM in another mode keeps it.
class ComScope {
 public:
  ComScope()
      : initialised_(
            SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
  }
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialised_;
};

}  // namespace

LaunchOutcome WindowsProcessLauncher::StartCommandLine(const std::string& commandLine,
                                                       ShowState show) {
  // CreateProcess may write into the command line, so it gets a copy of its own.
  std::wstring line = WideFromUtf8(commandLine);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(ShowCommandOf(show));
  PROCESS_INFORMATION process{};
  const bool created = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process);
  const unsigned long error = created ? 0 : GetLastError();
  if (created) {
    // The program runs on by itself; nothing here waits for it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  return LaunchOutcomeOfWinExec(WinExecResultOf(created, error));
}

OpenOutcome WindowsProcessLauncher::OpenDocument(const std::string& target) {
  const ComScope com;
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", WideFromUtf8(target).c_str(), nullptr,
                                         nullptr, SW_SHOWNORMAL);
  return OpenOutcomeOfShellExecute(reinterpret_cast<std::uintptr_t>(result));
}

}  // namespace tarvix::platform::windows
