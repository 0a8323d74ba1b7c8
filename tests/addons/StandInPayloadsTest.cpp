// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build with stand-in payloads installs nothing unless told it may, and says
// what kind of build it is.
#include "addons/StandInPayloads.h"

#include <gtest/gtest.h>

#include "addons/AddonMessages.h"
#include "addons/EmbeddedPayloads.h"
#include "tests/addons/AddonHarness.h"

namespace tarvix::addons {
namespace {

using testing::AddonHarness;

TEST(StandInPayloads, OnlyStandInsAreRefusedAndOnlyExactlyOneAllowsThem) {
  struct Case {
    bool standIns;
    const char* allow;
    bool refused;
  };
  const Case cases[] = {
      {false, nullptr, false}, {false, "0", false}, {true, "1", false},  {true, nullptr, true},
      {true, "", true},        {true, "0", true},   {true, "yes", true}, {true, "1 ", true},
  };
  for (const Case& c : cases) {
    const auto refusal = StandInRefusal(c.standIns, c.allow);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.standIns << " " << (c.allow ? c.allow : "unset");
    if (refusal) {
      EXPECT_EQ(*refusal, text::kStandInPayloads);
    }
  }
}

TEST(StandInPayloads, TheMessageNamesTheStandInsAndTheBuildOption) {
  const std::string message = text::kStandInPayloads;
  EXPECT_NE(message.find("stand-in payloads"), std::string::npos);
  EXPECT_NE(message.find("TARVIX_PAYLOAD_DIR"), std::string::npos);
}

TEST(StandInPayloads, TheVersionSaysWhichKindOfBuildThisIs) {
  EXPECT_EQ(BuildKindSuffix(), EmbeddedPayloadsAreStandIns() ? " (stand-in payloads)" : "");
}

// Refused before anything else: no device question, no "rw", no file, no
// login, and the BitTorrent mode untouched. The widget has no payloads.
TEST(StandInPayloads, ARefusedBuildTouchesNoDevice) {
  for (const bool bitTorrent : {false, true}) {
    AddonHarness h;
    h.flows.SetPayloadCheck([] { return std::string("refused"); });
    const InstallOutcome outcome = bitTorrent ? h.flows.OnBitTorrentButton(h.window.Parts())
                                              : h.flows.OnLanguageButton(h.window.Parts());
    EXPECT_EQ(outcome, InstallOutcome::NotStarted);
    EXPECT_EQ(h.journal, tarvix::testing::Journal{"message refused"}) << bitTorrent;
    EXPECT_EQ(h.messages.shown, (std::vector<tarvix::testing::JournalMessages::Shown>{
                                    {"refused", "Error", settings::MessageIcon::Stop}}));
    EXPECT_TRUE(h.drives.Connects().empty());
    EXPECT_EQ(h.state.bitTorrentMode, false);
  }
}

// Without a check of their own, the flows take the build's: in a build with
// stand-ins and without the variable, the language button only says why.
TEST(StandInPayloads, TheFlowsUseTheBuildsOwnCheck) {
  AddonHarness h;
  AddonFlows flows(h.session, h.operations, h.clock, h.messages, h.dialogs,
                   {h.files, h.drives, h.launcher}, [] { return true; });
  flows.OnLanguageButton(h.window.Parts());
  if (const auto refusal = StandInRefusal()) {
    EXPECT_EQ(h.journal, tarvix::testing::Journal{"message " + *refusal});
  } else {
    EXPECT_NE(h.At("language dialog"), -1);
  }
}

}  // namespace
}  // namespace tarvix::addons
