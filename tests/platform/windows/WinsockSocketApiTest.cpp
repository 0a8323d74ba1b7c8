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
