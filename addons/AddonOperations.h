// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string_view>

namespace tarvix::addons {

// The protocol operations the add-on flows use, on the session's selected
// device; each says whether it succeeded, and stores its value in the session.
class AddonOperations {
 public:
  virtual ~AddonOperations() = default;
  [[nodiscard]] virtual bool QueryIdeOk() = 0;
  [[nodiscard]] virtual bool QueryCodepage() = 0;
  [[nodiscard]] virtual bool QueryShareName() = 0;
  [[nodiscard]] virtual bool QueryBtFirmware() = 0;
  [[nodiscard]] virtual bool SendTextCommand(std::uint8_t command, std::string_view text) = 0;
};

// The text commands of an installation.
inline constexpr std::uint8_t kCommandCodepage = 8;
inline constexpr std::uint8_t kCommandPrepare = 10;     // "rw"
inline constexpr std::uint8_t kCommandStop = 13;        // "stop"
inline constexpr std::uint8_t kCommandBitTorrent = 14;  // "BT"

}  // namespace tarvix::addons
