// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsVersionName.h"

namespace tarvix::platform::windows {
namespace {

// Build 950 alone is the first release, 951 to 1080 is SP1 and anything above 1080 is OSR2; for
// example, build 1111 gives "Windows 95 OSR2", while a build below 950 matches nothing and is
// unknown.
std::string Windows95Name(unsigned build) {
  if (build == 950) return "Windows 95";
  if (build > 950 && build <= 1080) return "Windows 95 SP1";
  if (build > 1080) return "Windows 95 OSR2";
  return kUnknownWindowsVersion;
}

// Build 1998 exactly is the first release, 1999 to 2182 is SP1 and 2183 upward is SE; for example,
// build 2222 gives "Windows 98 SE", while a build below 1998 is unknown.
std::string Windows98Name(unsigned build) {
  if (build == 1998) return "Windows 98";
  if (build > 1998 && build < 2183) return "Windows 98 SP1";
  if (build >= 2183) return "Windows 98 SE";
  return kUnknownWindowsVersion;
}

std::string Win9xName(const WindowsVersion& v) {
  if (v.major != 4) return kUnknownWindowsVersion;
  // A minor number below 10 (0 on Windows 95 records) names a 95 release, 10 a 98 release and 90
  // ME; only the low 16 bits of the build are compared.
  if (v.minor < 10) return Windows95Name(v.build & 0xFFFFu);
  if (v.minor == 10) return Windows98Name(v.build & 0xFFFFu);
  if (v.minor == 90) return "Windows ME";
  return kUnknownWindowsVersion;
}

// Every 6.x system is called "Vista": the drive mapping looks for that word.
std::string NtName(const WindowsVersion& v) {
  // "Windows NT 3.51" and "Windows NT 4" are the only names here that contain "NT"; any pair not
  // listed, such as 5.2 or a major number above 6, falls through to the unknown name.
  if (v.major == 3 && v.minor == 51) return "Windows NT 3.51";
  if (v.major == 4 && v.minor == 0) return "Windows NT 4";
  if (v.major == 5 && v.minor == 0) return "Windows 2000";
  if (v.major == 5 && v.minor == 1) return "Windows XP";
  if (v.major == 6) return "Vista";
  return kUnknownWindowsVersion;
}

}  // namespace

std::string WindowsVersionName(const std::optional<WindowsVersion>& record) {
  if (!record) return kUnknownWindowsVersion;
  switch (record->platform) {
    case WindowsVersion::Platform::Win9x: return Win9xName(*record);
    case WindowsVersion::Platform::NT: return NtName(*record);
    case WindowsVersion::Platform::CE: return "Windows CE";
  }
  // The switch names all three platforms, so this is reached only for a platform value outside the
  // enumeration.
  return kUnknownWindowsVersion;
}

}  // namespace tarvix::platform::windows
