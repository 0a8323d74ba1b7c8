// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/TerminalText.h"

#include <gtest/gtest.h>

namespace tarvix::cli {
namespace {

struct Case {
  const char* what;
  std::string text;
  std::string shown;
};

// Byte for byte: what a device may write, and what the terminal gets.
TEST(TerminalText, DeviceTextCannotBreakAFieldALineOrTheTerminal) {
  const Case cases[] = {
      {"plain", "NAS-2 (office)", "NAS-2 (office)"},
      {"tab and newline", "A\tB\nC\rD", "A\\tB\\nC\\rD"},
      {"screen clear", "A\tB\x1b[2J", "A\\tB\\x1b[2J"},
      {"title change", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"NUL, other C0 and DEL", std::string("a\0b\x01\x1f\x7f", 6), "a\\x00b\\x01\\x1f\\x7f"},
      {"C1 as UTF-8 (NEL, CSI)", "x\xc2\x85y\xc2\x9b", "x\\u0085y\\u009b"},
      {"backslash doubled", "C:\\share\\x41", "C:\\\\share\\\\x41"},
      {"quotes stay", "\"it's\"", "\"it's\""},
      {"CJK stays", "\xe5\x85\xb1\xe7\x94\xa8 \xe3\x83\x87\xe3\x82\xa3\xe3\x82\xb9\xe3\x82\xaf",
       "\xe5\x85\xb1\xe7\x94\xa8 \xe3\x83\x87\xe3\x82\xa3\xe3\x82\xb9\xe3\x82\xaf"},
      {"U+00A0 and after stay", "\xc2\xa0\xf0\x9f\x93\x80", "\xc2\xa0\xf0\x9f\x93\x80"},
      {"Big5 bytes, not UTF-8", "\xa6\x40", "\\xa6@"},
      {"lone continuation", "a\x80", "a\\x80"},
      {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"cut at the end", "ok\xe3\x83", "ok\\xe3\\x83"},
      {"cut before ASCII", "\xe3\x83!", "\\xe3\\x83!"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.text), c.shown) << c.what;
}

// Escaped text reads back: a backslash starts an escape and nothing else.
TEST(TerminalText, EveryBackslashInTheOutputStartsAnEscape) {
  const std::string shown = TerminalText("\\\\x1b\x1b\\");
  EXPECT_EQ(shown, "\\\\\\\\x1b\\x1b\\\\");
}

TEST(TerminalProse, KeepsBackslashesButNotControls) {
  EXPECT_EQ(TerminalProse("C:\\Program Files\\x \x1b[2J\n"), "C:\\Program Files\\x \\x1b[2J\\n");
}

}  // namespace
}  // namespace tarvix::cli
