// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/UncPath.h"

#include <gtest/gtest.h>

namespace tarvix::platform {
namespace {

// A nullopt in expected means Parse must reject the text.
struct ParseCase {
  const char* text;
  std::optional<UncPath> expected;
};

TEST(UncPathTest, ParsesServerShareAndDeeperPath) {
  // The rows require both a server and a share, exactly two leading backslashes, and the text
  // after the share kept with its inner backslashes, as in a\b.
  const ParseCase cases[] = {
      {R"(\\NAS\HDD_1)", UncPath{"NAS", "HDD_1", ""}},
      {R"(\\192.168.1.5\Music\a\b)", UncPath{"192.168.1.5", "Music", R"(a\b)"}},
      {R"(\\NAS\)", std::nullopt},
      {R"(\\\share)", std::nullopt},
      {R"(\NAS\share)", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(UncPath::Parse(c.text), c.expected) << c.text;
}

TEST(UncPathTest, SmbUrlRoundTripsWithPercentEscapes) {
  // The space becomes %20, the backslash a URL slash and the percent sign %25, so FromSmbUrl
  // decodes back to an equal path.
  const UncPath path{"nas", "My Music", R"(rock\100%)"};
  const std::string url = path.ToSmbUrl();
  EXPECT_EQ(url, "smb://nas/My%20Music/rock/100%25");
  EXPECT_EQ(UncPath::FromSmbUrl(url), path);
  EXPECT_EQ(path.ToUnc(), R"(\\nas\My Music\rock\100%)");
}

TEST(UncPathTest, SmbUrlCarriesAPort) {
  EXPECT_EQ((UncPath{"127.0.0.1", "s", ""}.ToSmbUrl(4455)), "smb://127.0.0.1:4455/s");
}

TEST(UncPathTest, RejectsUrlsThatAreNotShares) {
  // The URLs cover a wrong scheme, no share, an empty share, a cut-off escape, and an escaped
  // backslash inside the share.
  for (const char* url :
       {"file:///home/u", "smb://nas", "smb://nas/", "smb://nas/a%2", "smb://n/a%5Cb"}) {
    EXPECT_EQ(UncPath::FromSmbUrl(url), std::nullopt) << url;
  }
}

}  // namespace
}  // namespace tarvix::platform
