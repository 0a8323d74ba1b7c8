// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/LanInfoRecord.h"

#include "tools/devsim/MessageLayout.h"

namespace tarvix::devsim {

namespace {

// The offsets 0, 10, 26, 42 and 58, with widths 10, 16, 16, 16 and 2, fill exactly one 60-byte
// entry.
LanPort ParseEntry(ByteView entry) {
  LanPort port;
  port.name = GetTextField(entry, 0, 10);
  port.address = GetTextField(entry, 10, 16);
  port.netmask = GetTextField(entry, 26, 16);
  port.gateway = GetTextField(entry, 42, 16);
  port.dhcp = GetTextField(entry, 58, 2);
  return port;
}

}  // namespace

// Checking against kLanInfoSize (120) keeps both subspans, at 0 and at 60, inside the payload. Any
// bytes after the first 120 are ignored.
std::optional<std::array<LanPort, 2>> ParseLanInfo(ByteView payload) {
  if (payload.size() < kLanInfoSize) return std::nullopt;
  return std::array<LanPort, 2>{ParseEntry(payload.subspan(0, kLanEntrySize)),
                                ParseEntry(payload.subspan(kLanEntrySize, kLanEntrySize))};
}

}  // namespace tarvix::devsim
