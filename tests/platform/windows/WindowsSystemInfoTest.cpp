#include "platform/windows/WindowsSystemInfo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/windows/AnsiText.h"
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

// Western and Japanese code pages: characters in their one or two bytes, a
// character the code page lacks as the system writes it, and cuts that never
// leave half a character.
TEST(WindowsSystemInfoTest, TextGoesToTheCodePageCutOnACharacterBoundary) {
  struct Case {
    unsigned codePage;
    std::string text;
    std::size_t maxBytes;
    std::string expected;
  };
  const std::string umlauts = "\xC3\xA4\xC3\xB6";         // "äö"
  const std::string kanji = "a\xE6\x97\xA5\xE6\x9C\xAC";  // "a日本"
  const Case cases[] = {
      {1252, "HDD_1", 255, "HDD_1"},
      {1252, "HDD_1", 4, "HDD_"},
      {1252, umlauts, 255, "\xE4\xF6"},
      {1252, umlauts, 1, "\xE4"},
      {1252, "\xE6\x97\xA5", 255, "?"},
      {932, kanji, 255, "a\x93\xFA\x96\x7B"},
      {932, kanji, 4, "a\x93\xFA"},
      {932, kanji, 2, "a"},
      {932, "\xEF\xBD\xB1", 255, "\xB1"},  // half-width katakana: one byte
      {1252, "x", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnsiFromUtf8(c.text, c.maxBytes, c.codePage), c.expected)
        << c.codePage << " " << c.text << " " << c.maxBytes;
  }
}

// A character outside the Basic Multilingual Plane is two UTF-16 units; the
// code page has no place for it, and it is kept or left out whole.
TEST(WindowsSystemInfoTest, ACharacterOfTwoUnitsIsNeverCutInHalf) {
  const std::string emoji = "x\xF0\x9F\x98\x80y";
  const std::string whole = AnsiFromUtf8(emoji, 255, 1252);
  ASSERT_GE(whole.size(), 3u);
  EXPECT_EQ(whole.front(), 'x');
  EXPECT_EQ(whole.back(), 'y');
  EXPECT_EQ(whole.substr(1, whole.size() - 2).find_first_not_of('?'), std::string::npos) << whole;
  EXPECT_EQ(AnsiFromUtf8(emoji, whole.size() - 2, 1252), "x");
}

TEST(WindowsSystemInfoTest, SystemTextIsTheAnsiCodePageWithinTheWidth) {
  const WindowsSystemInfo info;
  const std::string text = "HDD_1 \xC3\xA4";
  EXPECT_EQ(info.ToSystemText(text, 256), AnsiFromUtf8(text, 255, GetACP()));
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
