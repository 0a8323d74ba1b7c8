// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/PortText.h"

namespace tarvix::devsim {

namespace {

constexpr std::size_t kFieldsPerPort = 5;

void AppendPort(std::vector<std::string>& pieces, const LanPort& port) {
  pieces.insert(pieces.end(), {port.name, port.address, port.netmask, port.gateway, port.dhcp});
}

}  // namespace

// Each ':' ends a piece, so "a::b" gives "a", "", "b", and a trailing ':' gives an empty last
// piece. Only an empty text gives no pieces at all.
std::vector<std::string> SplitPortText(std::string_view text) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  while (true) {
    const auto colon = text.find(':');
    pieces.emplace_back(text.substr(0, colon));
    // find yields npos when no ':' is left; substr(0, npos) then takes the rest of the text as the
    // last piece.
    if (colon == std::string_view::npos) return pieces;
    text.remove_prefix(colon + 1);
  }
}

std::string JoinPortText(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text.push_back(':');
    text += pieces[i];
  }
  return text;
}

std::optional<LanPort> FirstPortOf(std::string_view text) {
  const auto pieces = SplitPortText(text);
  if (pieces.size() < kFieldsPerPort) return std::nullopt;
  return LanPort{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]};
}

// The name (piece 0) is kept, and so is every piece after the fifth, such as a second port.
std::string WithFirstPort(std::string_view text, const LanPort& port) {
  auto pieces = SplitPortText(text);
  if (pieces.size() < kFieldsPerPort) return std::string(text);
  pieces[1] = port.address;
  pieces[2] = port.netmask;
  pieces[3] = port.gateway;
  pieces[4] = port.dhcp;
  return JoinPortText(pieces);
}

// Example: first "LAN1" with second "LAN2" gives ten pieces. A first port named anything else
// gives five, even when the second is filled in.
std::string PortTextFromPorts(const LanPort& first, const LanPort& second) {
  std::vector<std::string> pieces;
  AppendPort(pieces, first);
  if (first.name == "LAN1" && !second.name.empty()) AppendPort(pieces, second);
  return JoinPortText(pieces);
}

}  // namespace tarvix::devsim
