// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The protocol on the Winsock backend, under Wine, in the lab's host namespace,
// against simulated devices on two links (started by winsock-lab.sh before this
// program runs). Wine has no view of network namespaces, so the script that
// starts it checks it is in the lab; this program only refuses to run without it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/windows/WinsockSocketApi.h"
#include "protocol/FixedText.h"
#include "protocol/Protocol.h"

namespace tarvix::platform {
namespace {

class WinsockLabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(protocol.network.StartNetwork());
    protocol.commands.SetTraceSink(nullptr);
  }
  void TearDown() override { protocol.network.StopNetwork(); }
  const DeviceNode* Find(const char* address) { return protocol.devices.FindByAddress(address); }
  std::string SlotAddress(const DeviceNode* node) {
    return protocol.network.Interfaces().addresses[node->interfaceIndex];
  }

  WinsockSocketApi sockets;
  SystemClock clock;
  Protocol protocol{sockets, clock};
};

TEST_F(WinsockLabTest, TheLabsTwoLinksAreTheInterfaces) {
  const InterfaceTable& table = protocol.network.Interfaces();
  ASSERT_EQ(table.count, 2);
  EXPECT_EQ((std::set<std::string>{table.addresses[0], table.addresses[1]}),
            (std::set<std::string>{"10.77.1.1", "10.77.2.1"}));
  for (int i = 0; i < table.count; ++i) {
    EXPECT_GE(table.sendSockets[i], 0);
    EXPECT_GE(table.receiveSockets[i], 0);
  }
}

// Each device is listed once, with the slot of the link its reply came on: no
// slot hears the other link.
TEST_F(WinsockLabTest, DiscoveryFindsEachDeviceOnItsOwnLink) {
  protocol.Search();
  std::set<std::string> names;
  for (const DeviceNode& n : protocol.devices) names.insert(n.name);
  EXPECT_EQ(names, (std::set<std::string>{"Alpha", "Beta", "Gamma", "Twice"}));
  ASSERT_TRUE(Find("10.77.1.20") && Find("10.77.1.21") && Find("10.77.2.20") && Find("10.77.1.30"));
  EXPECT_EQ(SlotAddress(Find("10.77.1.20")), "10.77.1.1");
  EXPECT_EQ(SlotAddress(Find("10.77.1.21")), "10.77.1.1");
  EXPECT_EQ(SlotAddress(Find("10.77.2.20")), "10.77.2.1");
  EXPECT_STREQ(Find("10.77.2.20")->model, "NV-B30");
}

// A query goes out of the device's slot only and its answer is read there.
TEST_F(WinsockLabTest, QueriesReachTheDeviceThroughItsSlot) {
  protocol.Search();
  ASSERT_NE(Find("10.77.2.20"), nullptr);
  CopyField(protocol.session.selectedAddress, "10.77.2.20");
  ASSERT_EQ(protocol.commands.QueryShareName(), 1);
  EXPECT_STREQ(protocol.session.shareName, "HDD_a");
}

}  // namespace
}  // namespace tarvix::platform

int main(int argc, char** argv) {
  const char* lab = std::getenv("TARVIX_LAB");
  if (!lab || !*lab) {
    std::printf("SKIPPED: not started through tests/windows/winsock-lab.sh in the lab\n");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
