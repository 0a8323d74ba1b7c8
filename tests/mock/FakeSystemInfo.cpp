// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeSystemInfo.h"

#include "common/CutUtf8.h"
#include "protocol/FixedText.h"

namespace tarvix::testing {

// Width counts a terminator, so the text is cut to at most width - 1 bytes (width 4 keeps up to
// 3); width 0 gives an empty string.
std::string FakeSystemInfo::ToSystemText(std::string_view utf8, std::size_t width) const {
  if (width == 0) return {};
  return std::string(CutUtf8(utf8, width - 1));
}

std::uint32_t FakeSystemInfo::ParseDottedAddress(std::string_view text) const {
  uint8_t bytes[4];
  if (!ParseAddress(text, bytes)) return platform::kAddressNone;
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

}  // namespace tarvix::testing
