// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/LanInput.h"

#include <gtest/gtest.h>

#include "protocol/FixedText.h"
#include "tests/mock/FakeLanForm.h"
#include "tests/mock/FakeMessageBoxes.h"

namespace tarvix::settings {
namespace {

using testing::FakeLanForm;
using testing::FakeMessageBoxes;
using testing::ShownMessage;
using F = LanField;
using MaybeOctets = std::optional<Octets>;

FakeLanForm Form(MaybeOctets address, MaybeOctets mask, MaybeOctets gateway) {
  FakeLanForm form;
  if (address) form.Set(F::Address, *address);
  if (mask) form.Set(F::Netmask, *mask);
  if (gateway) form.Set(F::Gateway, *gateway);
  return form;
}

// StoreLanFields picks the entry from the port name: "LAN1" fills ports[0] and "LAN2" fills
// ports[1]. Enable is stored as "1" and Disable as "0".
TEST(StoreLanFields, WritesEntryZeroUnlessThePortIsLan2) {
  FakeLanForm form = Form(Octets{10, 0, 0, 5}, Octets{255, 0, 0, 0}, std::nullopt);
  form.dhcpChoice = ReceiveDhcp::Enable;
  LanInfo info{};
  CopyField(info.ports[0].name, "LAN1");
  StoreLanFields("LAN1", form, info);
  EXPECT_EQ(FieldText(info.ports[0].name), "LAN1");
  EXPECT_EQ(FieldText(info.ports[0].address), "10.0.0.5");
  EXPECT_EQ(FieldText(info.ports[0].netmask), "255.0.0.0");
  EXPECT_EQ(FieldText(info.ports[0].gateway), "0.0.0.0");
  EXPECT_EQ(FieldText(info.ports[0].dhcpFlag), "1");
  form.dhcpChoice = ReceiveDhcp::Disable;
  StoreLanFields("LAN2", form, info);
  EXPECT_EQ(FieldText(info.ports[1].address), "10.0.0.5");
  EXPECT_EQ(FieldText(info.ports[1].dhcpFlag), "0");
  // Entry zero still reads "1" after the "LAN2" call, so that call wrote only ports[1].
  EXPECT_EQ(FieldText(info.ports[0].dhcpFlag), "1");
}

// NoChoice keeps whatever flag text the entry already held. An empty port name is not "LAN2", so
// per the test name it targets entry zero.
TEST(StoreLanFields, NoDhcpChoiceLeavesTheFlag) {
  FakeLanForm form;
  form.dhcpChoice = ReceiveDhcp::NoChoice;
  LanInfo info{};
  CopyField(info.ports[0].dhcpFlag, "1");
  StoreLanFields("", form, info);
  EXPECT_EQ(FieldText(info.ports[0].dhcpFlag), "1");
}

// One refusal case: blank fields are nullopt, and message is the single box expected. The name
// becomes the suffix of the test instance.
struct RefusalRow {
  const char* name;
  MaybeOctets address, mask, gateway;
  ShownMessage message;
};

class CheckLanInputRefusals : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(CheckLanInputRefusals, ShowsTheFirstComplaintOnly) {
  const auto& row = GetParam();
  FakeLanForm form = Form(row.address, row.mask, row.gateway);
  FakeMessageBoxes messages;
  DeviceSession session;
  EXPECT_FALSE(CheckLanInput(form, messages, session));
  EXPECT_EQ(messages.shown, std::vector<ShownMessage>{row.message});
}

// Both first-octet rows share this text and its Information icon, while gateway consistency
// failures use the Stop icon below.
const ShownMessage kFirstDigit{"Invalid IP address in 1st digit. It should be 1-223.", "Error",
                               MessageIcon::Information};
const ShownMessage kIncorrect{"You enter incorrect TCP/IP configuration. Please try again.",
                              "Error", MessageIcon::Stop};
constexpr Octets kMask24{255, 255, 255, 0};

INSTANTIATE_TEST_SUITE_P(
    InOrder, CheckLanInputRefusals,
    ::testing::Values(
        RefusalRow{"BlankAddress",
                   std::nullopt,
                   std::nullopt,
                   std::nullopt,
                   {"Please input IP address!", "Warning", MessageIcon::Exclamation}},
        RefusalRow{"BlankMaskBeforeLoopback",
                   Octets{127, 0, 0, 1},
                   std::nullopt,
                   std::nullopt,
                   {"Please input net mask address!", "Warning", MessageIcon::Exclamation}},
        RefusalRow{
            "Loopback",
            Octets{127, 0, 0, 1},
            kMask24,
            std::nullopt,
            {"IP address input error. Please try again.", "Warning", MessageIcon::Exclamation}},
        RefusalRow{"ZeroFirstOctet", Octets{0, 1, 2, 3}, kMask24, std::nullopt, kFirstDigit},
        RefusalRow{"Multicast", Octets{224, 0, 0, 1}, kMask24, std::nullopt, kFirstDigit},
        RefusalRow{"GatewayFirstOctet",
                   Octets{10, 0, 0, 5},
                   kMask24,
                   Octets{0, 0, 0, 9},
                   {"Invalid gateway IP address in 1st digit. It should be 1-223.", "Error",
                    MessageIcon::Information}},
        RefusalRow{
            "SplitMask",
            Octets{10, 0, 0, 5},
            Octets{255, 0, 255, 0},
            std::nullopt,
            {"Netmask address input invalid. Please try again.", "Error", MessageIcon::Stop}},
        RefusalRow{"BlankGateway", Octets{192, 168, 0, 10}, kMask24, std::nullopt, kIncorrect},
        RefusalRow{"NetworkGateway", Octets{192, 168, 0, 10}, kMask24, Octets{192, 168, 0, 0},
                   kIncorrect},
        RefusalRow{"BroadcastGateway", Octets{192, 168, 0, 10}, kMask24, Octets{192, 168, 0, 255},
                   kIncorrect},
        RefusalRow{"ForeignGateway", Octets{192, 168, 0, 10}, kMask24, Octets{192, 168, 1, 1},
                   kIncorrect}),
    [](const auto& param) { return std::string(param.param.name); });

// A first-octet refusal asks the form to focus exactly one octet: the address field's octet at
// zero-based index 0.
TEST(CheckLanInput, FocusesTheOffendingOctet) {
  FakeLanForm form = Form(Octets{0, 1, 2, 3}, kMask24, std::nullopt);
  FakeMessageBoxes messages;
  DeviceSession session;
  CheckLanInput(form, messages, session);
  EXPECT_EQ(form.focus, (std::vector<std::pair<F, int>>{{F::Address, 0}}));
}

// StoreLanFields first copies the form into entry zero of session.lanInfo. An accepted check shows
// no box and writes that entry's values as dotted text into the pending fields.
TEST(CheckLanInput, AcceptedSettingsFillThePendingTextsFromEntryZero) {
  FakeLanForm form = Form(Octets{192, 168, 0, 10}, kMask24, Octets{192, 168, 0, 1});
  DeviceSession session;
  StoreLanFields("", form, session.lanInfo);
  FakeMessageBoxes messages;
  EXPECT_TRUE(CheckLanInput(form, messages, session));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(FieldText(session.pendingAddress), "192.168.0.10");
  EXPECT_EQ(FieldText(session.pendingNetmask), "255.255.255.0");
  EXPECT_EQ(FieldText(session.pendingGateway), "192.168.0.1");
}

TEST(CheckLanInput, LinkLocalNeedsNoGateway) {
  FakeLanForm form = Form(Octets{169, 254, 3, 4}, Octets{255, 255, 0, 0}, std::nullopt);
  DeviceSession session;
  CopyField(session.pendingGateway, "old");
  StoreLanFields("", form, session.lanInfo);
  FakeMessageBoxes messages;
  EXPECT_TRUE(CheckLanInput(form, messages, session));
  EXPECT_EQ(FieldText(session.pendingGateway), "");
}

TEST(CheckLanInput, PendingTextsComeFromEntryZeroEvenForLan2) {
  FakeLanForm form = Form(Octets{10, 0, 1, 5}, kMask24, Octets{10, 0, 1, 1});
  DeviceSession session;
  CopyField(session.lanInfo.ports[0].address, "10.0.0.5");
  CopyField(session.lanInfo.ports[0].netmask, "255.255.255.0");
  CopyField(session.lanInfo.ports[0].gateway, "10.0.0.1");
  StoreLanFields("LAN2", form, session.lanInfo);
  FakeMessageBoxes messages;
  EXPECT_TRUE(CheckLanInput(form, messages, session));
  EXPECT_EQ(FieldText(session.pendingAddress), "10.0.0.5");
  EXPECT_EQ(FieldText(session.pendingGateway), "10.0.0.1");
}

}  // namespace
}  // namespace tarvix::settings
