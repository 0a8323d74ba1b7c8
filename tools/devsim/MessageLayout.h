// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstddef>
#include <cstdint>

namespace tarvix::devsim {

// Wire constants of the management protocol as the devices see it.
inline constexpr const char* kGroupAddress = "224.0.0.1";
inline constexpr std::uint16_t kGroupPort = 13579;

// Each datagram carries its type in byte 0. ParseRequest accepts only 1, 3 and 5, so replies and
// the discover replies 2, 7 and 8 are dropped there.
inline constexpr std::uint8_t kTypeDiscoverRequest = 1;
inline constexpr std::uint8_t kTypeDiscoverBasic = 2;
inline constexpr std::uint8_t kTypeQueryRequest = 3;
inline constexpr std::uint8_t kTypeQueryReply = 4;
inline constexpr std::uint8_t kTypeSetRequest = 5;
inline constexpr std::uint8_t kTypeSetReply = 6;
inline constexpr std::uint8_t kTypeDiscoverExtended = 7;
inline constexpr std::uint8_t kTypeDiscoverModel = 8;

// Request header: byte 0 is the type, bytes 1 to 10 are the client id, and the device id starts at
// 11. Its address part is the four bytes 17 to 20, and the command byte follows at 21.
inline constexpr std::size_t kClientIdOffset = 1;
inline constexpr std::size_t kClientIdSize = 10;
inline constexpr std::size_t kDeviceIdOffset = 11;
inline constexpr std::size_t kAddressOffset = 17;
inline constexpr std::size_t kCommandOffset = 21;
inline constexpr std::size_t kAddressFieldWidth = 16;

inline constexpr std::size_t kDiscoverRequestSize = 11;
// A query request carries a 4-byte length at 24, so its header ends at 28 (24 + 4), where the
// payload starts.
inline constexpr std::size_t kQueryLengthOffset = 24;
inline constexpr std::size_t kQueryHeaderSize = 28;
// A set request puts the netmask at 24 and the gateway at 40, each 16 bytes wide. Its length
// therefore sits at 56 (40 + 16), and its payload starts at 60.
inline constexpr std::size_t kSetNetmaskOffset = 24;
inline constexpr std::size_t kSetGatewayOffset = 40;
inline constexpr std::size_t kSetLengthOffset = 56;
inline constexpr std::size_t kSetHeaderSize = 60;

// These are reply-side positions; the netmask (24) and gateway (40) share their offsets with the
// set request.
inline constexpr std::size_t kReplyDhcpFlagOffset = 21;
inline constexpr std::size_t kReplyNetmaskOffset = 24;
inline constexpr std::size_t kReplyGatewayOffset = 40;
inline constexpr std::size_t kReplySelectorAOffset = 56;
inline constexpr std::size_t kReplySelectorBOffset = 57;
inline constexpr std::size_t kReplyModelOffset = 68;
inline constexpr std::size_t kReplyModelWidth = 32;
inline constexpr std::size_t kReplyHeaderSize = 21;
inline constexpr std::size_t kQueryValueOffset = 28;

// Two entries of 60 bytes make the 120-byte LanInfo payload.
inline constexpr std::size_t kLanInfoSize = 120;
inline constexpr std::size_t kLanEntrySize = 60;

}  // namespace tarvix::devsim
