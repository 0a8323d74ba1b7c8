// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <array>
#include <cstddef>
#include <vector>

namespace tarvix {

// What became of a datagram that a search round read on an interface.
enum class ReplyFate {
  Listed,       // its device is in the list now
  Repeat,       // its address was listed already, by an earlier datagram
  Refused,      // not a discovery reply, or selector bytes the search does not take
  OtherClient,  // a discovery reply to another program's request
  Malformed,    // too short for its fields, or unreadable by the socket
};
inline constexpr size_t kReplyFates = 5;

// One interface's part of a search round.
struct InterfaceTally {
  bool requestSent = false;
  std::array<int, kReplyFates> fates{};

  int& operator[](ReplyFate fate) { return fates[static_cast<size_t>(fate)]; }
  int operator[](ReplyFate fate) const { return fates[static_cast<size_t>(fate)]; }
  int Read() const {
    int sum = 0;
    for (int n : fates) sum += n;
    return sum;
  }
};

// A search round's account, by interface index.
using DiscoveryTally = std::vector<InterfaceTally>;

}  // namespace tarvix
