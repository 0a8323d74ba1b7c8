// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/EmbeddedPayloads.h"

#include "common/EqualsIgnoringCase.h"

namespace tarvix::addons {

// The table is searched in order. The first entry with both the id and the type wins, so a later
// duplicate is never returned.
std::optional<std::span<const std::uint8_t>> FindPayload(std::string_view type, unsigned id) {
  // Id 0x10005 is looked up as 5.
  const auto resourceId = static_cast<std::uint16_t>(id & 0xFFFFu);
  for (const EmbeddedPayload& payload : EmbeddedPayloadTable()) {
    if (payload.id != resourceId || !EqualsIgnoringCase(payload.type, type)) continue;
    return std::span<const std::uint8_t>(payload.begin, payload.end);
  }
  return std::nullopt;
}

}  // namespace tarvix::addons
