// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Winsock backend without the network: which adapters are searched on, and
// the calls that must fail quietly. Sending and receiving are tested in the lab
// (tests/windows).
#include <gtest/gtest.h>

#include "platform/windows/AdapterAddresses.h"
#include "platform/windows/WinsockSocketApi.h"

namespace tarvix::platform {
namespace {

AdapterRecord Adapter(bool up, bool multicast, bool loopback, std::vector<std::string> ipv4) {
  AdapterRecord record;
  record.up = up;
  record.multicast = multicast;
  record.loopback = loopback;
  record.ipv4 = std::move(ipv4);
  return record;
}

// The report of the search lists every address, usable or not, with its
// adapter's name and the netmask of its prefix.
TEST(AdapterAddressesTest, InterfacesOfEveryAdapterWithNameAndNetmask) {
  AdapterRecord wired = Adapter(true, true, false, {"10.0.0.5", "172.16.0.9"});
  wired.name = "Ethernet";
  wired.prefixLengths = {24, 12};
  AdapterRecord down = Adapter(false, true, false, {"10.0.2.5"});
  down.name = "Wi-Fi";
  const std::vector<LocalInterface> listed = InterfacesOf({wired, down});
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0].name, "Ethernet");
  EXPECT_EQ(listed[0].netmask, "255.255.255.0");
  EXPECT_EQ(listed[1].netmask, "255.240.0.0");
  EXPECT_TRUE(listed[1].up && listed[1].multicast && !listed[1].loopback);
  EXPECT_EQ(listed[2].name, "Wi-Fi");
  EXPECT_EQ(listed[2].netmask, "");  // no prefix known
  EXPECT_FALSE(listed[2].up);
  EXPECT_EQ(NetmaskOfPrefix(0), "0.0.0.0");
  EXPECT_EQ(NetmaskOfPrefix(32), "255.255.255.255");
  EXPECT_EQ(NetmaskOfPrefix(33), "");
}

TEST(AdapterAddressesTest, OnlyAdaptersThatAreUpMulticastAndNotLoopbackInOrder) {
  const std::vector<AdapterRecord> adapters = {
      Adapter(true, true, true, {"127.0.0.1"}),
      Adapter(true, true, false, {"10.0.0.5", "10.0.1.5"}),
      Adapter(false, true, false, {"10.0.2.5"}),  // down, or no carrier
      Adapter(true, false, false, {"10.0.3.5"}),  // no multicast
      Adapter(true, true, false, {}),             // no IPv4 address
      Adapter(true, true, false, {"192.168.1.7"}),
  };
  EXPECT_EQ(UsableAddresses(adapters),
            (std::vector<std::string>{"10.0.0.5", "10.0.1.5", "192.168.1.7"}));
}

// Which adapters take the eight slots on a host with many: the one with the
// default route first, then by metric, then cards before tunnels and virtual
// adapters, the system's order breaking ties.
TEST(AdapterAddressesTest, TheEightSlotsGoToTheDefaultRouteThenMetricThenKind) {
  struct Row {
    const char* address;
    AdapterKind kind;
    unsigned long metric;
    bool defaultRoute;
  };
  const Row rows[] = {
      {"172.20.0.1", AdapterKind::Virtual, 5000, false},  // a Hyper-V switch, listed first
      {"10.8.0.2", AdapterKind::Tunnel, 1, false},        // a VPN with a low metric
      {"192.168.56.1", AdapterKind::Virtual, 25, false},  // VirtualBox host-only
      {"172.17.0.1", AdapterKind::Virtual, 25, false},
      {"172.18.0.1", AdapterKind::Virtual, 25, false},
      {"192.168.1.7", AdapterKind::Wireless, 35, false},
      {"172.19.0.1", AdapterKind::Virtual, 35, false},
      {"172.21.0.1", AdapterKind::Virtual, 35, false},
      {"192.168.178.20", AdapterKind::Wired, 25, true},  // the network card, listed last
      {"10.99.0.1", AdapterKind::Wired, 25, false},
  };
  std::vector<AdapterRecord> adapters;
  for (const Row& row : rows) {
    AdapterRecord adapter = Adapter(true, true, false, {row.address});
    adapter.kind = row.kind;
    adapter.metric = row.metric;
    adapter.defaultRoute = row.defaultRoute;
    adapters.push_back(adapter);
  }
  std::vector<std::string> usable = UsableAddresses(adapters);
  usable.resize(8);  // the slots
  EXPECT_EQ(usable,
            (std::vector<std::string>{"192.168.178.20", "10.8.0.2", "10.99.0.1", "192.168.56.1",
                                      "172.17.0.1", "172.18.0.1", "192.168.1.7", "172.19.0.1"}));
}

TEST(AdapterAddressesTest, FallsBackToTheHostNameThenToLoopback) {
  int lookups = 0;
  const std::vector<std::string> named = {"192.168.5.5", "10.9.9.9"};
  auto byName = [&] {
    ++lookups;
    return named;
  };
  auto nothing = [] { return std::vector<std::string>{}; };
  const std::vector<AdapterRecord> usable = {Adapter(true, true, false, {"10.0.0.5"})};
  const std::vector<AdapterRecord> unusable = {Adapter(true, true, true, {"127.0.0.1"})};

  EXPECT_EQ(ChooseLocalAddresses(usable, byName), std::vector<std::string>{"10.0.0.5"});
  EXPECT_EQ(lookups, 0);
  // The adapters could not be listed, or listed nothing usable: the host name's order.
  EXPECT_EQ(ChooseLocalAddresses(std::nullopt, byName), named);
  EXPECT_EQ(ChooseLocalAddresses(unusable, byName), named);
  EXPECT_EQ(ChooseLocalAddresses(std::nullopt, nothing), std::vector<std::string>{"127.0.0.1"});
  EXPECT_EQ(ChooseLocalAddresses(std::vector<AdapterRecord>{}, nothing),
            std::vector<std::string>{"127.0.0.1"});
}

// Against the real Windows Sockets: start-up and the adapter list, no socket
// that could send.
TEST(WinsockSocketApiTest, StartsListsAddressesAndRefusesMissingSockets) {
  WinsockSocketApi sockets;
  ASSERT_TRUE(sockets.Startup());
  const std::vector<std::string> addresses = sockets.LocalAddresses();
  ASSERT_FALSE(addresses.empty());
  for (const std::string& a : addresses) EXPECT_NE(a, "") << "an address without text";

  uint8_t buffer[16];
  EXPECT_EQ(sockets.ReceiveNow(-1, buffer, sizeof buffer), SocketApi::kWouldBlock);
  EXPECT_EQ(sockets.WaitReadable(-1, 0), SocketApi::Wait::Error);
  EXPECT_FALSE(sockets.SendToGroup(-1, addresses.front(), buffer, sizeof buffer));
  // Slots whose socket could not be made are never readable; the wait takes its time.
  const int none[2] = {-1, -1};
  bool readable[2] = {true, true};
  EXPECT_EQ(sockets.WaitAnyReadable(none, 2, 1000, readable), SocketApi::Wait::Nothing);
  EXPECT_FALSE(readable[0] || readable[1]);
  sockets.Close(-1);
  sockets.Cleanup();
}

}  // namespace
}  // namespace tarvix::platform
