// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsSystemInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/platform/support/DottedAddressCases.h"

namespace tarvix::platform::windows {
namespace {

struct TrueVersion {
  unsigned long major = 0;
  unsigned long minor = 0;
};

// The version the system really is, which RtlGetVersion tells any program.
TrueVersion RealVersion() {
  using Query = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (query == nullptr || query(&info) != 0) return {};
  return {info.dwMajorVersion, info.dwMinorVersion};
}

// Every system from Vista on is named "Vista", Windows 10 and 11 included:
// they report 6.2 to a program that does not declare them in a manifest, and
// their drive mapping then asks through the system's own prompt.
TEST(WindowsSystemInfoTest, EverySystemSinceVistaIsVista) {
  const TrueVersion real = RealVersion();
  if (real.major < 6) GTEST_SKIP() << "a system older than Vista: " << real.major;
  const std::string name = WindowsSystemInfo().VersionName();
  EXPECT_EQ(name, "Vista") << "really " << real.major << "." << real.minor;
  for (const char* word : {"NT", "98", "ME"}) EXPECT_EQ(name.find(word), std::string::npos);
}

TEST(WindowsSystemInfoTest, UserNameIsTheLoggedOnUser) {
  wchar_t expected[257];
  const DWORD length = GetEnvironmentVariableW(L"USERNAME", expected, 257);
  const std::string name = WindowsSystemInfo().LoggedOnUserName();
  EXPECT_FALSE(name.empty());
  if (length > 0 && length < 257) {
    EXPECT_EQ(name, std::string(expected, expected + length));
  }
}

// The window is a Unicode program: a volume name keeps every character as the
// device sent it, whatever the ANSI code page (1252 under Wine in a plain
// locale, which has no place for "音楽"), and is cut only on a character
// boundary.
TEST(WindowsSystemInfoTest, SystemTextIsTheNameAsSentWithinTheWidth) {
  const WindowsSystemInfo info;
  const std::string music = "M\xC3\xBCsik";              // "Müsik"
  const std::string kanji = "\xE9\x9F\xB3\xE6\xA5\xBD";  // "音楽"
  EXPECT_EQ(info.ToSystemText(music, 256), music);
  EXPECT_EQ(info.ToSystemText(kanji, 256), kanji);
  EXPECT_EQ(info.ToSystemText(kanji, 6), "\xE9\x9F\xB3");  // 5 bytes hold one character
  EXPECT_EQ(info.ToSystemText(music, 3), "M");
  EXPECT_EQ(info.ToSystemText("HDD_1", 5), "HDD_");
  EXPECT_EQ(info.ToSystemText("x", 1), "");
  EXPECT_EQ(info.ToSystemText("x", 0), "");
}

TEST(WindowsSystemInfoTest, ParsesDottedAddressesLikeTheSocketLibrary) {
  const WindowsSystemInfo info;
  for (const auto& [text, value] : testsupport::kDottedAddressCases)
    EXPECT_EQ(info.ParseDottedAddress(text), value) << text;
  EXPECT_EQ(info.ParseDottedAddress(std::string_view("10.0.0.1\0junk", 13)), 0x0A000001u);
}

}  // namespace
}  // namespace tarvix::platform::windows
