// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's search without a window: a protocol on scripted sockets, the
// window's parts as a log.
#include "settings/DeviceListing.h"

#include <gtest/gtest.h>

#include "protocol/Protocol.h"
#include "tests/mock/CountingClock.h"
#include "tests/mock/FakeDetailsView.h"
#include "tests/mock/FakeWindowParts.h"
#include "tests/mock/ScriptedSocketApi.h"

namespace tarvix::settings {
namespace {

using Log = std::vector<std::string>;

class DeviceListingTest : public ::testing::Test {
 protected:
  DeviceListingTest() {
    protocol.network.StartNetwork();
    sockets.onDiscover = [this] { window.log.push_back("discover"); };
  }

  testing::ScriptedSocketApi sockets;
  testing::CountingClock clock;
  Protocol protocol{sockets, clock};
  testing::FakeWindowParts window;
  testing::FakeDetailsView details{window.log};
  DeviceListing listing{protocol, window.selection, window, details, details};
};

// The window shows empty lists and a disabled button while the search waits,
// and no device stays chosen from before.
TEST_F(DeviceListingTest, EmptiesThePanelSearchesWithTheButtonOffThenListsWhatAnswered) {
  sockets.devices = {testing::MakeDevice("NAS", "10.77.1.2", "10.77.1.1"),
                     testing::MakeDevice("Backup", "10.77.1.3")};
  ASSERT_TRUE(window.selection.DeviceSelected());
  listing.Search();
  EXPECT_EQ(window.log, (Log{"ShowDevices 0", "clear volumes", "clear details", "DisableSearch",
                             "discover", "EnableSearch", "ShowDevices 2"}));
  EXPECT_FALSE(window.selection.DeviceSelected());
}

TEST_F(DeviceListingTest, RowsCarryTheColumnsInTheOrderFound) {
  sockets.devices = {testing::MakeDevice("NAS", "10.77.1.2", "10.77.1.1"),
                     testing::MakeDevice("Backup", "10.77.1.3")};
  listing.Search();
  EXPECT_EQ(DeviceRows(protocol.devices),
            (std::vector<DeviceRow>{{"NAS", "10.77.1.2", "255.255.255.0", "10.77.1.1"},
                                    {"Backup", "10.77.1.3", "255.255.255.0", ""}}));
}

// Nothing answered: the list stays empty and the button comes back.
TEST_F(DeviceListingTest, ASilentNetworkLeavesAnEmptyList) {
  listing.Search();
  EXPECT_EQ(window.log, (Log{"ShowDevices 0", "clear volumes", "clear details", "DisableSearch",
                             "discover", "EnableSearch", "ShowDevices 0"}));
  EXPECT_TRUE(DeviceRows(protocol.devices).empty());
}

}  // namespace
}  // namespace tarvix::settings
