// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ApplyLanSettings.h"

#include <gtest/gtest.h>

#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

using testing::ShownMessage;
using Log = std::vector<std::string>;

// SetUp fills a valid static address, mask and gateway. With the harness defaults the whole flow
// succeeds unless a test changes something.
class ApplyLan : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Set(LanField::Address, {192, 168, 0, 20});
    form.Set(LanField::Netmask, {255, 255, 255, 0});
    form.Set(LanField::Gateway, {192, 168, 0, 1});
  }
  // Naming two ports is what makes the tests at the end treat the device as having ports.
  void GivePorts() {
    CopyField(h.session.lanInfo.ports[0].name, "LAN1");
    CopyField(h.session.lanInfo.ports[1].name, "LAN2");
  }
  // The panel's parts log only the Search they are asked for, which is how these tests see whether
  // a new search followed.
  LanApplyResult Apply() { return ApplyLanSettings(h.context, form, panel.Parts()); }

  testing::SettingsHarness h;
  testing::FakeLanForm form;
  testing::FakeWindowParts panel;
};

// With no device chosen the apply stops before any verify or search, and the login mode is left as
// it was.
TEST_F(ApplyLan, NothingHappensWithoutASelectedDevice) {
  panel.selection.ClearDeviceSelected();
  EXPECT_EQ(Apply(), LanApplyResult::Stopped);
  EXPECT_EQ(h.state.adminLoginMode, LoginMode::Administrator);
  EXPECT_EQ(h.messages.shown,
            (std::vector<ShownMessage>{
                {"Please select a device in the above section.", "Error", MessageIcon::Stop}}));
  EXPECT_TRUE(h.operations.log.empty());
  EXPECT_TRUE(panel.log.empty());
}

// The expected order is verify the administrator, send the static settings, then search;
// pendingAddress holds the address that was sent.
TEST_F(ApplyLan, StaticSettingsAreCheckedVerifiedSentThenSearched) {
  EXPECT_EQ(Apply(), LanApplyResult::Applied);
  EXPECT_EQ(h.operations.log, (Log{"VerifyLogin admin/", "SetStaticAddress"}));
  EXPECT_EQ(panel.log, Log{"Search"});
  EXPECT_EQ(FieldText(h.session.pendingAddress), "192.168.0.20");
  EXPECT_TRUE(h.messages.shown.empty());
}

// A missing gateway fails validation before the password check, so not even VerifyLogin is logged.
TEST_F(ApplyLan, ValidationFailureSendsNothingAndAsksNoPassword) {
  form.values.erase(LanField::Gateway);
  EXPECT_EQ(Apply(), LanApplyResult::Stopped);
  EXPECT_TRUE(h.operations.log.empty());
  EXPECT_TRUE(panel.log.empty());
}

// With no scripted login entry the dialog is cancelled, giving the two empty-password tries seen
// in the administrator check.
TEST_F(ApplyLan, RefusedPasswordSendsNothing) {
  h.operations.adminPassword = "secret";
  EXPECT_EQ(Apply(), LanApplyResult::Stopped);
  EXPECT_EQ(h.operations.log, (Log{"VerifyLogin admin/", "VerifyLogin admin/"}));
  EXPECT_TRUE(panel.log.empty());
}

// A staticResult of 0 is reported as NotAcknowledged, with no message, yet the search still runs.
TEST_F(ApplyLan, UnacknowledgedStaticSettingsAreNotShownButStillSearched) {
  h.operations.staticResult = 0;
  EXPECT_EQ(Apply(), LanApplyResult::NotAcknowledged);
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_EQ(panel.log, Log{"Search"});
}

// With DHCP chosen the empty fields are never checked; SetDhcp replaces SetStaticAddress and a
// confirmation is shown.
TEST_F(ApplyLan, DhcpSkipsValidation) {
  form.values.clear();
  form.dhcpChoice = ReceiveDhcp::Enable;
  EXPECT_EQ(Apply(), LanApplyResult::Applied);
  EXPECT_EQ(h.operations.log, (Log{"VerifyLogin admin/", "SetDhcp"}));
  EXPECT_EQ(
      h.messages.shown,
      (std::vector<ShownMessage>{{"DHCP client enabled.", "Confirm", MessageIcon::Information}}));
  EXPECT_EQ(panel.log, Log{"Search"});
}

// Unlike an unacknowledged static change, a DHCP failure shows an error and skips the search.
TEST_F(ApplyLan, DhcpFailureIsShownAndNotSearched) {
  form.dhcpChoice = ReceiveDhcp::Enable;
  h.operations.dhcpResult = 0;
  EXPECT_EQ(Apply(), LanApplyResult::DhcpFailed);
  EXPECT_EQ(h.messages.shown,
            (std::vector<ShownMessage>{{"Set to dhcp client fail.", "Error", MessageIcon::Stop}}));
  EXPECT_TRUE(panel.log.empty());
}

// NoChoice stops before the password is even asked for.
TEST_F(ApplyLan, NoDhcpChoiceStops) {
  form.dhcpChoice = ReceiveDhcp::NoChoice;
  EXPECT_EQ(Apply(), LanApplyResult::Stopped);
  EXPECT_TRUE(h.operations.log.empty());
  EXPECT_TRUE(h.messages.shown.empty());
}

// With ports, enabling DHCP still sends SetStaticAddress; the address and a dhcpFlag of "1" go
// into entry 1, the one named "LAN2" by portText.
TEST_F(ApplyLan, PortedDeviceSendsBothEntriesWithTheDhcpFlagInside) {
  GivePorts();
  form.dhcpChoice = ReceiveDhcp::Enable;
  form.portText = "LAN2";
  EXPECT_EQ(Apply(), LanApplyResult::Applied);
  EXPECT_EQ(h.operations.log, (Log{"VerifyLogin admin/", "SetStaticAddress"}));
  EXPECT_EQ(FieldText(h.session.lanInfo.ports[1].address), "192.168.0.20");
  EXPECT_EQ(FieldText(h.session.lanInfo.ports[1].dhcpFlag), "1");
  EXPECT_TRUE(h.messages.shown.empty());
}

// With ports the fields are validated even under DHCP, so empty fields stop the apply with a
// warning.
TEST_F(ApplyLan, PortedDeviceWithDhcpStillValidatesTheFields) {
  GivePorts();
  form.dhcpChoice = ReceiveDhcp::Enable;
  form.values.clear();
  EXPECT_EQ(Apply(), LanApplyResult::Stopped);
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{{"Please input IP address!", "Warning",
                                                          MessageIcon::Exclamation}}));
}

}  // namespace
}  // namespace tarvix::settings
