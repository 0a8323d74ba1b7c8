// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/CommandLine.h"

#include <gtest/gtest.h>

namespace tarvix::platform {
namespace {

using Words = std::vector<std::string>;

TEST(CommandLineTest, SplitsOnBlanksRespectingQuotesAndEscapes) {
  // Quotes vanish and join with adjacent text; single quotes keep everything literal; inside
  // double quotes a backslash escapes the quote but stays before other characters; outside quotes
  // a backslash escapes a blank; a blank line gives no words, while "" gives one empty word.
  const std::pair<const char*, Words> cases[] = {
      {"firefox http://1.2.3.4", {"firefox", "http://1.2.3.4"}},
      {"  a \t b  ", {"a", "b"}},
      {R"("/opt/My Browser/run" --new "x y")", {"/opt/My Browser/run", "--new", "x y"}},
      {R"('it''s' "")", {"its", ""}},
      {R"(a\ b "q\"uote" "back\slash")", {"a b", "q\"uote", R"(back\slash)"}},
      {R"(pre"mid dle"post)", {"premid dlepost"}},
      {"", {}},
      {" ", {}},
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(CommandLine::Split(line), words) << line;
}

TEST(CommandLineTest, JoinQuotesWhatSplitWouldBreak) {
  const Words words{"/opt/My Browser/run", "plain", "", R"(a"b$c\d)", "it's"};
  EXPECT_EQ(CommandLine::Join(words), R"("/opt/My Browser/run" plain "" "a\"b\$c\\d" "it's")");
  EXPECT_EQ(CommandLine::Split(CommandLine::Join(words)), words);
}

}  // namespace
}  // namespace tarvix::platform
