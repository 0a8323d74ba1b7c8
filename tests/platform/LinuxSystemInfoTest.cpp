// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/LinuxSystemInfo.h"

#include <gtest/gtest.h>

#include "platform/linux/CommandOutput.h"
#include "tests/platform/support/DottedAddressCases.h"

namespace tarvix::platform {
namespace {

// Checks LinuxSystemInfo against the running system: the version name, the user name compared with
// the output of id -un, cutting UTF-8 text to a byte width, and parsing dotted addresses with the
// shared table of cases.
TEST(LinuxSystemInfoTest, VersionNameIsLinuxAndMatchesNoSpecialPath) {
  const std::string name = LinuxSystemInfo().VersionName();
  EXPECT_EQ(name, "Linux");
  // None of these version words may appear anywhere in the name.
  for (const char* word : {"NT", "Vista", "98", "ME"})
    EXPECT_EQ(name.find(word), std::string::npos) << word;
}

TEST(LinuxSystemInfoTest, UserNameIsTheEffectiveLoginName) {
  const auto id = RunForOutput({"id", "-un"});
  ASSERT_TRUE(id.has_value());
  // The output of id ends with a newline, so one is added before comparing.
  EXPECT_EQ(LinuxSystemInfo().LoggedOnUserName() + "\n", *id);
}

TEST(LinuxSystemInfoTest, Utf8IsKeptAndCutOnACharacterBoundary) {
  struct Case {
    std::string text;
    std::size_t width;
    std::string expected;
  };
  const std::string umlauts = "\xC3\xA4\xC3\xB6";  // two 2-byte characters
  const std::string euro = "a\xE2\x82\xAC";        // 'a' and a 3-byte character
  // At most width minus one bytes are kept, so "HDD_1" needs width 6, and a cut never splits a
  // character: the four umlaut bytes at width 4 keep only the first character, and width 0 or 1
  // keeps nothing.
  const Case cases[] = {
      {"HDD_1", 256, "HDD_1"},
      {"HDD_1", 6, "HDD_1"},
      {"HDD_1", 5, "HDD_"},
      {umlauts, 5, umlauts},
      {umlauts, 4, "\xC3\xA4"},
      {euro, 4, "a"},
      {euro, 5, euro},
      {"x", 1, ""},
      {"x", 0, ""},
  };
  const LinuxSystemInfo info;
  for (const auto& c : cases) {
    EXPECT_EQ(info.ToSystemText(c.text, c.width), c.expected) << c.text << " " << c.width;
  }
}

TEST(LinuxSystemInfoTest, ParsesDottedAddressesLikeTheSocketLibrary) {
  const LinuxSystemInfo info;
  for (const auto& [text, value] : testsupport::kDottedAddressCases)
    EXPECT_EQ(info.ParseDottedAddress(text), value) << text;
}

}  // namespace
}  // namespace tarvix::platform
