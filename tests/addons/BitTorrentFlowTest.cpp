// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The BitTorrent button's flow: administrator, disk and support checks, the
// installation and the restart progress.
#include <gtest/gtest.h>

#include "addons/BitTorrentInstallation.h"
#include "platform/ShellOpener.h"
#include "tests/addons/AddonHarness.h"

namespace tarvix::addons {
namespace {

using testing::AddonHarness;
using Outcome = InstallOutcome;

// The exact text shown when the device refuses BitTorrent or never answers the support question;
// the messages journal compares whole strings, so it is kept word for word.
const char* kNoBitTorrent = "BitTorrent does not supported on this device now.";

// Two separate harnesses. The first has no device selected: it gets only the selection message and
// never reaches the administrator check. The second has the administrator check refused: it never
// queries the device, writes no file and leaves the BitTorrent mode off.
TEST(BitTorrentFlow, StopsBeforeTheChecksWithoutDeviceOrAdministrator) {
  AddonHarness h;
  h.window.selection.ClearDeviceSelected();
  EXPECT_EQ(h.flows.OnBitTorrentButton(h.window.Parts()), Outcome::NotStarted);
  EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{"Please select a device."});
  EXPECT_TRUE(h.Entries("administrator check").empty());
  EXPECT_EQ(h.state.bitTorrentMode, false);

  AddonHarness refused;
  refused.administratorAccepted = false;
  EXPECT_EQ(refused.flows.OnBitTorrentButton(refused.window.Parts()), Outcome::NotStarted);
  EXPECT_TRUE(refused.Entries("Query").empty());
  EXPECT_TRUE(refused.files.Files().empty());
  EXPECT_EQ(refused.state.bitTorrentMode, false);
}

// Each check's questions and pauses, and what the flow then says.
TEST(BitTorrentFlow, SupportCheck) {
  // The disk answer is given on every disk question, with nullopt meaning no reply. The support
  // questions get the listed answers in order and then supportThen. The counts and pauses are what
  // the clock and journal must record for that case.
  struct Case {
    std::optional<std::string> disk;
    std::deque<std::optional<std::string>> support;
    std::optional<std::string> supportThen;
    bool accepted;
    const char* message;  // null: none
    std::size_t diskQueries, supportQueries;
    std::vector<int> pauses;
  };
  // The pauses when the device never answers. The disk state is asked 15 times with 2000 ms after
  // each question, then 1000 ms separate the two checks. The support question is then asked 16
  // times, with 15 pauses of 2000 ms between the questions.
  const std::vector<int> silent = [] {
    std::vector<int> p(15, 2000);
    p.push_back(1000);
    p.insert(p.end(), 15, 2000);
    return p;
  }();
  // Disk states "3", "4" and "5" all pass. A support answer of "2" ends after one question with no
  // pause after it. A no-reply and a "0" before the "1" add one question and one 2000 ms pause
  // each. Disk states "1" and "2" still run the support questions, but then refuse with their own
  // message.
  const Case cases[] = {
      {"3", {}, "1", true, nullptr, 1, 2, {2000, 1000, 2000}},
      {"4", {}, "1", true, nullptr, 1, 2, {2000, 1000, 2000}},
      {"5", {}, "1", true, nullptr, 1, 2, {2000, 1000, 2000}},
      {"3", {}, "2", false, kNoBitTorrent, 1, 1, {2000, 1000}},
      {"3", {std::nullopt, "0"}, "1", true, nullptr, 1, 3, {2000, 1000, 2000, 2000}},
      {"1",
       {},
       "1",
       false,
       "No hard drives were detected.\nPlease verify that the hard drives "
       "are properly connected before continuing.",
       1,
       2,
       {2000, 1000, 2000}},
      {"2", {}, "1", false, "Please format hard drive.", 1, 2, {2000, 1000, 2000}},
      {std::nullopt, {}, std::nullopt, false, kNoBitTorrent, 15, 16, silent},
  };
  for (const Case& c : cases) {
    AddonHarness h;
    h.operations.ideOk = {{}, c.disk};
    h.operations.btFirmware = {c.support, c.supportThen};
    // The check runs alone here, outside the button flow, on a fixed address.
    EXPECT_EQ(CheckBitTorrentSupport(h.context, "10.77.1.2"), c.accepted);
    EXPECT_EQ(h.messages.Texts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(h.Entries("QueryIdeOk").size(), c.diskQueries);
    EXPECT_EQ(h.Entries("QueryBtFirmware").size(), c.supportQueries);
    EXPECT_EQ(h.clock.pauses, c.pauses);
    // The flow counts as given up exactly when the check refuses.
    EXPECT_EQ(h.state.flowAbandoned, !c.accepted);
    if (c.accepted) {
      // The session stores "3" even when the disk answered "4" or "5".
      EXPECT_STREQ(h.session.ideOk, "3");
    }
  }
}

TEST(BitTorrentFlow, AnUnformattedDiskOpensTheDevicePages) {
  AddonHarness h;
  h.operations.ideOk = {{}, "2"};
  EXPECT_FALSE(CheckBitTorrentSupport(h.context, "10.77.1.9"));
  EXPECT_EQ(h.Entries("run "),
            std::vector<std::string>{"run " + std::string(platform::ShellOpener()) +
                                     " http://10.77.1.9"});
}

// The whole button flow on default answers. Both programs land on the device with their catalogue
// bytes, only "10 rw" and "14 BT" are sent, and the administrator check comes before the first
// disk query. The restart follows "BT", the search follows the restart, and the staging folder
// goes last.
TEST(BitTorrentFlow, InstallsRestartsRefreshesAndRemovesTheStagingFolder) {
  AddonHarness h;
  EXPECT_EQ(h.flows.OnBitTorrentButton(h.window.Parts()), Outcome::Installed);
  const std::string folder = R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\)";
  EXPECT_EQ(h.files.Bytes(folder + "bt"), testing::PayloadBytes("BT", 215));
  EXPECT_EQ(h.files.Bytes(folder + "btdog"), testing::PayloadBytes("BT", 220));
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "14 BT"}));
  EXPECT_LT(h.At("administrator check"), h.At("QueryIdeOk"));
  EXPECT_LT(h.At("send 14 BT"), h.At("restart"));
  EXPECT_LT(h.At("restart"), h.At("search"));
  EXPECT_LT(h.At("search"), h.At(R"(rmdir C:\bt)"));
  EXPECT_FALSE(h.window.selection.DeviceSelected());
  EXPECT_FALSE(h.files.Exists(R"(C:\bt\)"));
  // The runner alone leaves the installed flag set (see the runner tests); the full flow ends with
  // it and the mode both false.
  EXPECT_EQ(h.state.bitTorrentInstalled, false);
  EXPECT_EQ(h.state.bitTorrentMode, false);
}

// A refused copy of the second program fails the flow. It shows one message and no restart, and
// the removal of the staging folder is still the last journal entry.
TEST(BitTorrentFlow, AFailedCopyShowsNoRestart) {
  AddonHarness h;
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\btdog)");
  EXPECT_EQ(h.flows.OnBitTorrentButton(h.window.Parts()), Outcome::Failed);
  EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{"Please check hard drives."});
  EXPECT_TRUE(h.Entries("restart").empty());
  EXPECT_EQ(h.state.bitTorrentInstalled, false);
  // Nothing gave the flow up, so the window is refreshed and the (empty)
  // staging folder removed.
  EXPECT_EQ(h.At("rmdir C:\\bt"), static_cast<int>(h.journal.size()) - 1);
}

// A device that refuses BitTorrent clears the mode. The following language installation therefore
// opens loading dialog 1, the language one, not dialog 2 as a BitTorrent run would.
TEST(BitTorrentFlow, ARefusedDeviceLeavesTheNextLanguageInstallationALanguageOne) {
  AddonHarness h;
  h.operations.btFirmware = {{}, "2"};
  EXPECT_EQ(h.flows.OnBitTorrentButton(h.window.Parts()), Outcome::NotStarted);
  EXPECT_EQ(h.state.bitTorrentMode, false);
  h.operations.ideOk = {{}, "3"};
  h.dialogs.languageRows = {0};
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::Installed);
  EXPECT_EQ(h.Entries("loading"), std::vector<std::string>{"loading 1"});
}

}  // namespace
}  // namespace tarvix::addons
