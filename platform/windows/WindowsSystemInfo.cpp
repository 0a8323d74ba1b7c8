// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsSystemInfo.h"

// winsock2.h brings windows.h; the other order would bring the old winsock.h too.
#include <winsock2.h>

#include <optional>

#include "common/CutUtf8.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsVersionName.h"

namespace tarvix::platform::windows {
namespace {

std::optional<WindowsVersion::Platform> PlatformOf(DWORD platformId) {
  switch (platformId) {
    case VER_PLATFORM_WIN32_WINDOWS: return WindowsVersion::Platform::Win9x;
    case VER_PLATFORM_WIN32_NT: return WindowsVersion::Platform::NT;
    case 3: return WindowsVersion::Platform::CE;  // VER_PLATFORM_WIN32_CE
    default: return std::nullopt;
  }
}

// GetVersionEx, not RtlGetVersion: without a manifest that declares the later
// systems, Windows 8, 10 and 11 report 6.2 here, so they take the "Vista" path
// of the drive mapping (the system's own credential prompt), which is the path
// meant for every system since Vista. RtlGetVersion's 10.0 would be an unknown
// version and send Windows 10 and 11 down the path of Windows 2000 and XP.
std::optional<WindowsVersion> VersionRecord() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  if (!GetVersionExW(&info)) return std::nullopt;
#pragma GCC diagnostic pop
  const auto platform = PlatformOf(info.dwPlatformId);
  if (!platform) return std::nullopt;
  return WindowsVersion{*platform, info.dwMajorVersion, info.dwMinorVersion,
                        info.dwBuildNumber & 0xFFFFu};
}

}  // namespace

std::string WindowsSystemInfo::VersionName() const { return WindowsVersionName(VersionRecord()); }

std::string WindowsSystemInfo::LoggedOnUserName() const {
  wchar_t name[257];  // UNLEN + 1
  DWORD length = sizeof name / sizeof name[0];
  if (!GetUserNameW(name, &length) || length == 0) return {};
  return Utf8FromWide({name, length - 1});  // the length counts the terminator
}

// The window is a Unicode program, whose own text is UTF-8: a name the ANSI code
// page cannot hold ("音楽" on a Western system) would be lost there, and would
// no longer match the drive letters' remote names or reach the share.
std::string WindowsSystemInfo::ToSystemText(std::string_view utf8, std::size_t width) const {
  if (width == 0) return {};
  return std::string(CutUtf8(utf8, width - 1));
}

std::uint32_t WindowsSystemInfo::ParseDottedAddress(std::string_view text) const {
  // inet_addr takes a C string; text with an embedded NUL is cut there, as it
  // would be in the fixed-width fields it comes from.
  const std::string terminated(text.substr(0, text.find('\0')));
  return ntohl(inet_addr(terminated.c_str()));
}

}  // namespace tarvix::platform::windows
