// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/LanInfoRecord.h"
#include "tools/devsim/PortText.h"

#include <gtest/gtest.h>

#include "tests/devsim/TestDatagrams.h"

namespace tarvix::devsim {
namespace {

// Two ports of five colon-separated fields each: name, address, netmask, an empty gateway and a
// dhcp flag, ten fields in all.
constexpr const char* kTwoPorts =
    "LAN1:10.77.1.20:255.255.255.0::0:LAN2:10.77.2.20:255.255.255.0::1";

TEST(PortText, SplitKeepsEmptyFieldsAndJoinRestoresText) {
  const auto pieces = SplitPortText(kTwoPorts);
  // Splitting at every colon keeps each empty gateway as its own "" piece, so 2 ports × 5 fields
  // give 10 pieces. Joining them again gives back the exact text.
  ASSERT_EQ(pieces.size(), 10u);
  EXPECT_EQ(pieces[3], "");
  EXPECT_EQ(pieces[9], "1");
  EXPECT_EQ(JoinPortText(pieces), kTwoPorts);
  // Empty text gives no pieces at all, not a single empty piece.
  EXPECT_TRUE(SplitPortText("").empty());
}

TEST(PortText, FirstPortRewriteKeepsNameAndSecondPort) {
  // Only the address, netmask, gateway and dhcp of the first port are replaced. The empty name
  // given here leaves LAN1 in place, and the whole LAN2 port is kept as it was.
  EXPECT_EQ(WithFirstPort(kTwoPorts, {"", "10.77.1.30", "255.0.0.0", "10.77.1.1", "0"}),
            "LAN1:10.77.1.30:255.0.0.0:10.77.1.1:0:LAN2:10.77.2.20:255.255.255.0::1");
  // With no ports in the text there is nothing to rewrite, so the result stays empty.
  EXPECT_EQ(WithFirstPort("", {"", "1.2.3.4", "", "", "0"}), "");
}

TEST(PortText, SecondPortOnlyAfterLan1) {
  const LanPort second{"LAN2", "10.77.2.5", "255.255.255.0", "", "1"};
  EXPECT_EQ(PortTextFromPorts({"LAN1", "10.77.1.5", "255.255.255.0", "", "0"}, second),
            "LAN1:10.77.1.5:255.255.255.0::0:LAN2:10.77.2.5:255.255.255.0::1");
  // The second port is appended only when the first is named LAN1. With "eth0" first, the text
  // holds that one port alone.
  EXPECT_EQ(PortTextFromPorts({"eth0", "10.77.1.5", "255.255.255.0", "", "0"}, second),
            "eth0:10.77.1.5:255.255.255.0::0");
}

TEST(LanInfoRecord, ReadsBothEntries) {
  const auto record = test::LanInfo({"LAN1", "10.77.1.5", "255.255.255.0", "10.77.1.1", "0"},
                                    {"LAN2", "10.77.2.5", "255.255.255.0", "", "1"});
  // Each entry is 10 + 16 + 16 + 16 + 2 = 60 bytes, so two entries make 120.
  ASSERT_EQ(record.size(), 120u);
  const auto ports = ParseLanInfo(record);
  ASSERT_TRUE(ports);
  EXPECT_EQ((*ports)[0], (LanPort{"LAN1", "10.77.1.5", "255.255.255.0", "10.77.1.1", "0"}));
  EXPECT_EQ((*ports)[1], (LanPort{"LAN2", "10.77.2.5", "255.255.255.0", "", "1"}));
}

TEST(LanInfoRecord, UnterminatedFieldsEndAtTheirWidthAndShortRecordsAreRefused) {
  // LanInfo cuts each text at its field width and writes no terminating zero. The 12-character
  // name fills all 10 bytes, and the 17-character address fills all 16.
  const auto record = test::LanInfo({"LAN1LAN1LAN1", "255.255.255.255XX", "", "", "11"}, {});
  const auto ports = ParseLanInfo(record);
  ASSERT_TRUE(ports);
  EXPECT_EQ((*ports)[0].name, "LAN1LAN1LA");
  EXPECT_EQ((*ports)[0].address, "255.255.255.255X");
  EXPECT_EQ((*ports)[0].dhcp, "11");
  // 119 bytes is one short of two full entries, so the record is refused.
  EXPECT_FALSE(ParseLanInfo(std::vector<std::uint8_t>(119, 0x41)));
}

}  // namespace
}  // namespace tarvix::devsim
