// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/TerminalText.h"

#include <cstdint>

#include "tools/cli/Utf8.h"

namespace tarvix::cli {
namespace {

// Writes the low `digits` hex digits after the prefix, highest first: digits 2 and value 0x1b
// shift by 4 then 0, giving "1" then "b".
void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += prefix;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(value >> shift) & 0xF];
}

// Only the backslash depends on doubleBackslash, so TerminalProse keeps a path's backslashes
// single while control bytes are escaped the same way in both.
void AppendAscii(std::string& out, char c, bool doubleBackslash) {
  switch (c) {
    case '\\': out += doubleBackslash ? "\\\\" : "\\"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte == 0x7F)
    AppendHex(out, "\\x", byte, 2);
  else
    out += c;
}

std::string Escaped(std::string_view text, bool doubleBackslash) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    // Zero means no well-formed sequence starts here: only this byte is escaped and the scan
    // resumes at the next, so a valid character right after it still comes through.
    if (length == 0) {
      AppendHex(out, "\\x", static_cast<std::uint8_t>(text[at]), 2);
      at += 1;
      continue;
    }
    if (length == 1) {
      AppendAscii(out, text[at], doubleBackslash);
    } else if (static_cast<std::uint8_t>(text[at]) == 0xC2 &&
               static_cast<std::uint8_t>(text[at + 1]) <= 0x9F) {
      // U+0080..U+009F: C2 80..C2 9F.
      AppendHex(out, "\\u00", static_cast<std::uint8_t>(text[at + 1]), 2);
    } else {
      // Other valid multibyte sequences are copied whole.
      out.append(text.substr(at, length));
    }
    at += length;
  }
  return out;
}

}  // namespace

std::string TerminalText(std::string_view text) { return Escaped(text, true); }

std::string TerminalProse(std::string_view text) { return Escaped(text, false); }

}  // namespace tarvix::cli
