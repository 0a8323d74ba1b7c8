// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DeviceDetails.h"

#include <gtest/gtest.h>

#include "protocol/DeviceList.h"
#include "protocol/FixedText.h"
#include "protocol/LanInfo.h"
#include "settings/DeviceSelection.h"
#include "tests/mock/FakeDetailsView.h"
#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

using Log = std::vector<std::string>;

constexpr char kPorts[] =
    "LAN1:10.77.1.20:255.255.255.0:10.77.1.1:0:LAN2:10.77.2.30:255.255.255.0::1";

// A two-port device listed through its second port, and a one-port device.
class DeviceDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    const uint8_t id[10] = {2, 0, 0, 0, 0, 1, 10, 77, 2, 30};
    devices.AppendDevice("NAS", "10.77.2.30", "255.255.255.0", "", id, "NV-A20", "0", 1);
    devices.AppendDevice("Basement", "10.77.1.21", "255.255.255.0", "10.77.1.1", id, "", "1", 0);
    LanInfo answer{};
    ParsePortText(kPorts, answer);
    h.operations.lanInfo = answer;
    h.operations.ssl = "1";
  }

  bool Click(std::string_view key) {
    return ShowClickedDevice(context, selection, key, view, view);
  }

  testing::SettingsHarness h;
  DeviceList devices;
  DetailsContext context{devices, h.session, h.operations};
  DeviceSelection selection;
  testing::FakeDetailsView view{h.operations.log};
};

TEST_F(DeviceDetails, AClickAsksThreeQuestionsAndFillsThePanelInOrder) {
  ASSERT_TRUE(Click("10.77.2.30"));
  EXPECT_EQ(h.operations.log, (Log{"QueryLanInfo", "ports LAN1,LAN2 selected 1 enabled", "dhcp off",
                                   "addresses 10.77.2.30 255.255.255.0 ", "QueryShareList",
                                   "QuerySsl", "volumes NAS 10.77.2.30"}));
  EXPECT_TRUE(selection.DeviceSelected());
  EXPECT_EQ(selection.Device(),
            (SelectedDevice{"NAS", "10.77.2.30", "255.255.255.0", "", "0", "NV-A20", 1}));
  EXPECT_STREQ(h.session.selectedAddress, "10.77.2.30");
  EXPECT_STREQ(h.session.ssl, "1");
}

// Each query may go unanswered; the others still run, in their order, and no
// message is shown: that part of the panel is simply empty.
TEST_F(DeviceDetails, EachUnansweredQueryLeavesItsPartEmpty) {
  struct Case {
    const char* silent;
    std::string ports;
    const char* ssl;
  };
  const Case cases[] = {
      {"QueryLanInfo", "ports  selected -1 disabled", "1"},
      {"QueryShareList", "ports LAN1,LAN2 selected 1 enabled", "1"},
      {"QuerySsl", "ports LAN1,LAN2 selected 1 enabled", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.silent);
    h.operations.log.clear();
    h.operations.lanInfoAnswered = std::string(c.silent) != "QueryLanInfo";
    h.operations.sharesAnswer = std::string(c.silent) != "QueryShareList";
    h.operations.ssl =
        std::string(c.silent) == "QuerySsl" ? std::nullopt : std::optional<std::string>("1");
    CopyField(h.session.ssl, "1");  // what the device clicked before said
    ASSERT_TRUE(Click("10.77.2.30"));
    EXPECT_EQ(h.operations.log,
              (Log{"QueryLanInfo", c.ports, "dhcp off", "addresses 10.77.2.30 255.255.255.0 ",
                   "QueryShareList", "QuerySsl", "volumes NAS 10.77.2.30"}));
    EXPECT_STREQ(h.session.ssl, c.ssl);
    EXPECT_TRUE(h.messages.shown.empty());
  }
}

// A device that names no port is described by its list entry, for the
// settings flows to edit.
TEST_F(DeviceDetails, ADeviceWithoutPortsIsDescribedByItsEntry) {
  h.operations.lanInfoAnswered = false;
  CopyField(h.session.lanInfo.ports[0].name, "LAN1");  // the device clicked before
  ASSERT_TRUE(Click("10.77.1.21"));
  const LanPortEntry& first = h.session.lanInfo.ports[0];
  EXPECT_STREQ(first.name, "");
  EXPECT_STREQ(first.address, "10.77.1.21");
  EXPECT_STREQ(first.gateway, "10.77.1.1");
  EXPECT_STREQ(first.dhcpFlag, "1");
  EXPECT_EQ(h.operations.log[2], "dhcp on");
}

// A row whose device has moved to another address since the search: the
// window stays as it was and the earlier choice stands.
TEST_F(DeviceDetails, AKeyNoLongerListedChangesNothing) {
  ASSERT_TRUE(Click("10.77.1.21"));
  selection.ClearDeviceSelected();
  h.operations.log.clear();
  EXPECT_FALSE(Click("10.77.1.99"));
  EXPECT_TRUE(h.operations.log.empty());
  EXPECT_FALSE(selection.DeviceSelected());
  EXPECT_EQ(selection.Host(), "10.77.1.21");
  EXPECT_STREQ(h.session.selectedAddress, "10.77.1.21");
}

}  // namespace
}  // namespace tarvix::settings
