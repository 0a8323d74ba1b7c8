// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstring>

#include "protocol/FixedText.h"
#include "protocol/Packet.h"
#include "tests/mock/ReplyBuilder.h"

namespace tarvix {
namespace {

using testing::Bytes;

// These ten bytes fill offsets 1 to 10 of every request, right after the type byte.
ClientId TestId() {
  ClientId id;
  const uint8_t b[10] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0};
  std::memcpy(id.bytes, b, 10);
  return id;
}

// The device id is copied into requests at offsets 11 to 20.
const uint8_t kDeviceId[10] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0xC0, 0xA8, 0x00, 0x0A};

TEST(PacketTest, DiscoverRequestIsHeaderOnly) {
  uint8_t buf[kRequestBufferSize];
  // A discover request is type 1 followed by the client id: 11 bytes with no device id and no
  // command.
  ASSERT_EQ(BuildDiscoverRequest(TestId(), buf), 11u);
  const Bytes expected = {0x01, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(buf, buf + 11), expected);
}

TEST(PacketTest, SecureFlagQueryBytes) {
  uint8_t buf[kRequestBufferSize];
  // A query is type 3, the client id, the device id, the command at offset 21 (kCmdSsl is 0x13
  // here), then zeros up to 28 bytes.
  ASSERT_EQ(BuildQueryRequest(TestId(), kDeviceId, kCmdSsl, nullptr, 0, buf), 28u);
  const Bytes expected = {0x03, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0,    0, 0, 0, 0xAA, 0xBB, 0xCC,
                          0xDD, 0xEE, 0xFF, 0xC0, 0xA8, 0x00, 0x0A, 0x13, 0, 0, 0, 0,    0,    0};
  EXPECT_EQ(Bytes(buf, buf + 28), expected);
}

TEST(PacketTest, SetRequestCarriesTextFieldsAndLittleEndianLength) {
  uint8_t buf[kRequestBufferSize];
  const char* address = "192.168.0.100";  // 13 characters, sent without terminator
  // The layout puts the command at 21, the netmask text at 24, the gateway text at 40, a four-byte
  // little-endian payload length at 56 and the payload at 60, so 60 + 13 = 73 bytes.
  size_t n = BuildSetRequest(TestId(), kDeviceId, kCmdSetAddress, "255.255.255.0", "192.168.0.1",
                             reinterpret_cast<const uint8_t*>(address), 13, buf);
  ASSERT_EQ(n, 73u);
  EXPECT_EQ(buf[0], 5);
  EXPECT_EQ(buf[21], 1);
  EXPECT_STREQ(reinterpret_cast<char*>(buf + 24), "255.255.255.0");
  EXPECT_STREQ(reinterpret_cast<char*>(buf + 40), "192.168.0.1");
  EXPECT_EQ(Bytes(buf + 56, buf + 60), (Bytes{13, 0, 0, 0}));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf + 60), 13), address);
}

// A refused request returns 0. A set request has 60 header bytes, so a 4036-byte payload fills
// exactly 4096 bytes and 4037 is one byte too many.
TEST(PacketTest, OversizePayloadIsRefused) {
  uint8_t buf[kRequestBufferSize];
  std::vector<uint8_t> payload(kRequestBufferSize, 'x');
  EXPECT_EQ(BuildQueryRequest(TestId(), kDeviceId, 4, payload.data(), payload.size(), buf), 0u);
  EXPECT_EQ(BuildSetRequest(TestId(), kDeviceId, 8, "", "", payload.data(), 4037, buf), 0u);
  EXPECT_EQ(BuildSetRequest(TestId(), kDeviceId, 8, "", "", payload.data(), 4036, buf), 4096u);
}

// All three reply types decode the same fields; only type 8 carries a model, and the others leave
// it empty.
TEST(PacketTest, DiscoveryRepliesOfEachType) {
  testing::FakeDevice d;
  for (int t : {2, 7, 8}) {
    const auto type = static_cast<uint8_t>(t);
    Bytes b = testing::DiscoveryReplyBytes(type, TestId().bytes, d);
    DiscoveryReply r;
    ASSERT_TRUE(ReadDiscoveryReply(b.data(), b.size(), r)) << int(type);
    EXPECT_EQ(r.address, "10.77.1.2");
    EXPECT_EQ(r.name, "NAS");
    EXPECT_EQ(r.netmask, "255.255.255.0");
    EXPECT_EQ(r.gateway, "10.77.1.1");
    EXPECT_EQ(r.model, type == 8 ? "NV-A20" : "");
    EXPECT_EQ(r.dhcpFlag, '0');
  }
}

// Lengths and texts a device got wrong are cut to the node's widths, never read past
// the datagram.
TEST(PacketTest, HostileDiscoveryFieldsAreCut) {
  // Each text keeps one byte for its terminator: the name is cut to 255, the 16-byte netmask to 15
  // and the 32-byte model to 31.
  testing::FakeDevice d;
  d.name = std::string(300, 'n');
  Bytes b = testing::DiscoveryReplyBytes(8, TestId().bytes, d);
  std::memset(&b[24], 'm', 16);  // netmask without terminator
  std::memset(&b[68], 'x', 32);  // model without terminator
  DiscoveryReply r;
  ASSERT_TRUE(ReadDiscoveryReply(b.data(), b.size(), r));
  EXPECT_EQ(r.name.size(), 255u);
  EXPECT_EQ(r.netmask, std::string(15, 'm'));
  EXPECT_EQ(r.model, std::string(31, 'x'));

  d.name = "short";
  b = testing::DiscoveryReplyBytes(2, TestId().bytes, d);
  // Bytes 56 and 57 hold the name's counted length; 0xFFFF still yields "short" because the read
  // is bounded by the datagram.
  b[56] = 0xFF;  // counted length far beyond the datagram
  b[57] = 0xFF;
  ASSERT_TRUE(ReadDiscoveryReply(b.data(), b.size(), r));
  EXPECT_EQ(r.name, "short");

  // With 59 bytes the name length no longer fits, so the reply is refused outright.
  b.resize(59);  // too short to hold the name length
  EXPECT_FALSE(ReadDiscoveryReply(b.data(), b.size(), r));
}

TEST(PacketTest, ValueTextEndsAtNulOrDatagramEnd) {
  testing::FakeDevice d;
  Bytes b = testing::QueryReplyBytes(TestId().bytes, d, "HDD_1:Public");
  EXPECT_EQ(ReadValueText(b.data(), b.size()), "HDD_1:Public");
  b.pop_back();  // no terminator: the value fills the datagram to its last byte
  EXPECT_EQ(ReadValueText(b.data(), b.size()), "HDD_1:Public");
  // With only 20 bytes there is no room for a value, and the result is empty.
  EXPECT_EQ(ReadValueText(b.data(), 20), "");
}

TEST(FixedTextTest, AddressParsingAndFields) {
  uint8_t a[4];
  // Only four dot-separated decimal parts from 0 to 255, with nothing after them, are accepted.
  // Each bad text breaks one of these rules: too few parts, too many, a part over 255, an empty
  // part, letters, or a trailing space.
  EXPECT_TRUE(ParseAddress("192.168.0.10", a));
  EXPECT_EQ(FormatAddress(a), "192.168.0.10");
  for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "a.b.c.d", "1.2.3.4 "})
    EXPECT_FALSE(ParseAddress(bad, a)) << bad;
  char field[4];
  // A four-byte field keeps three characters and its terminator.
  CopyField(field, "abcdef");
  EXPECT_EQ(FieldText(field), "abc");
}

}  // namespace
}  // namespace tarvix
