// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language button's flow: the dialog's checks, the firmware refusal, the
// installation, the restart progress and the retry after a failure.
#include <gtest/gtest.h>

#include "addons/LanguageChoice.h"
#include "platform/ShellOpener.h"
#include "tests/addons/AddonHarness.h"

namespace tarvix::addons {
namespace {

using testing::AddonHarness;
using Outcome = InstallOutcome;

// The refresh ends with no device chosen, which the journal does not show.
const std::vector<std::string> kRefresh = {"refresh drives", "fill drive letters", "search"};
// The firmware refusal, compared as a whole string.
const std::string kFirmware =
    "This codepage does not supported in this firmware.\nPlease download the latest firmware "
    "from the support link.";

// Keeps only the journal entries equal to a refresh step, in journal order. A complete refresh
// therefore reads exactly kRefresh, and no refresh reads empty.
std::vector<std::string> Refreshes(const AddonHarness& h) {
  std::vector<std::string> found;
  for (const std::string& entry : h.journal)
    for (const std::string& step : kRefresh)
      if (entry == step) found.push_back(entry);
  return found;
}

// This message carries the "Error" caption and the stop icon, unlike the captionless installation
// messages, and no language dialog opens.
TEST(LanguageFlow, WithoutASelectedDeviceNothingHappens) {
  AddonHarness h;
  h.window.selection.ClearDeviceSelected();
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::NotStarted);
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0],
            (tarvix::testing::JournalMessages::Shown{"Please select a device.", "Error",
                                                     settings::MessageIcon::Stop}));
  EXPECT_TRUE(h.Entries("language dialog").empty());
}

// The disk states that end the flow before the list is shown: their message,
// no "rw", no installation, and the main window left as it was.
TEST(LanguageFlow, DiskStatesThatGiveUp) {
  // The answer is repeated on every disk question, and queries is the expected number of
  // questions.
  struct Case {
    std::optional<std::string> answer;
    const char* message;
    std::size_t queries;
  };
  // "1", "2" and "4" end after one question. "6", "ready" and no reply are asked 10 times, with
  // 1000 ms after each question, before the unsupported message.
  const Case cases[] = {
      {"1",
       "No hard drives were detected.\nPlease verify that the hard drives are properly "
       "connected before continuing.",
       1},
      {"2", "Please format hard drive.", 1},
      {"4", "This device supports Unicode.", 1},
      {"6", "Multi-language options are not supported on this device.", 10},
      {"ready", "Multi-language options are not supported on this device.", 10},
      {std::nullopt, "Multi-language options are not supported on this device.", 10},
  };
  for (const Case& c : cases) {
    AddonHarness h;
    h.operations.ideOk = {{}, c.answer};
    EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::NotStarted);
    EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(h.Entries("QueryIdeOk").size(), c.queries) << c.message;
    EXPECT_EQ(h.clock.pauses, std::vector<int>(c.queries, 1000)) << c.message;
    EXPECT_TRUE(h.operations.Sent().empty()) << c.message;
    // Giving up here leaves no refresh and the device still selected.
    EXPECT_EQ(h.state.flowAbandoned, true);
    EXPECT_TRUE(Refreshes(h).empty());
    EXPECT_TRUE(h.window.selection.DeviceSelected());
  }
}

// Disk state "2" shows its message first and then opens the device's pages at its address.
TEST(LanguageFlow, AnUnformattedDiskOpensTheDevicePages) {
  AddonHarness h;
  h.operations.ideOk = {{}, "2"};
  h.flows.OnLanguageButton(h.window.Parts());
  const std::string run = "run " + std::string(platform::ShellOpener()) + " http://10.77.1.2";
  EXPECT_EQ(h.Entries("run "), std::vector<std::string>{run});
  EXPECT_LT(h.At("message Please format hard drive."), h.At(run));
}

// A no-reply and a "0" are asked past; "3" ends the questioning on the third query.
TEST(LanguageFlow, TheDiskStateIsAskedUntilItMeansSomething) {
  AddonHarness h;
  h.operations.ideOk = {{std::nullopt, "0", "3"}, "1"};
  h.dialogs.languageRows = {std::nullopt};
  h.flows.OnLanguageButton(h.window.Parts());
  EXPECT_EQ(h.Entries("QueryIdeOk").size(), 3u);
  EXPECT_EQ(h.dialogs.preselected, std::vector<int>{0});  // the device's 950
}

// The device's code page picks the row: 857 gives 5, 932 gives 8, and 866 gives 7 after a no-reply
// and an ignored 1252. Ten unanswered queries, or ten answers of 437, fall back to row 2. The
// dialog is cancelled each time, and the extended code pages stay off on the default disk state.
TEST(LanguageFlow, TheDevicesCodepagePreselectsItsRow) {
  struct Case {
    std::deque<std::optional<std::string>> answers;
    std::optional<std::string> then;
    int row;
    std::size_t queries;
  };
  const Case cases[] = {
      {{}, "857", 5, 1},  // Turkish, even when the firmware lacks it
      {{}, "932", 8, 1},         {{std::nullopt, "1252"}, "866", 7, 3},
      {{}, std::nullopt, 2, 10},  // no answer: Western European
      {{}, "437", 2, 10},
  };
  for (const Case& c : cases) {
    AddonHarness h;
    h.operations.codepage = {c.answers, c.then};
    h.dialogs.languageRows = {std::nullopt};
    h.flows.OnLanguageButton(h.window.Parts());
    EXPECT_EQ(h.dialogs.preselected, std::vector<int>{c.row});
    EXPECT_EQ(h.Entries("QueryCodepage").size(), c.queries);
    EXPECT_EQ(h.state.extendedCodepages, false);
  }
}

// On the default disk state, rows 3 to 5 show the firmware text twice, as the test's name says,
// once on selection and once on OK, and no loading dialog opens.
TEST(LanguageFlow, FirmwareWithoutTheExtendedCodepagesRefusesThemAtSelectionAndAtOK) {
  for (int row : {3, 4, 5}) {
    AddonHarness h;
    h.dialogs.languageRows = {row};
    EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::NotStarted);
    EXPECT_EQ(h.messages.Texts(), (std::vector<std::string>{kFirmware, kFirmware}));
    EXPECT_TRUE(h.Entries("loading").empty());
  }
}

// Disk state 5 offers the extended code pages; 865 has no files of its own.
TEST(LanguageFlow, NorthernEuropeanOnAnExtendedFirmwareSendsOnlyItsNumber) {
  // Disk state "5" turns the extended code pages on, and the session keeps "3". The finished
  // restart clears the earlier abandoned flag, then the refresh runs and leaves no device
  // selected.
  AddonHarness h;
  h.operations.ideOk = {{}, "5"};
  h.dialogs.languageRows = {3};
  h.state.flowAbandoned = true;  // an earlier flow was given up
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::Installed);
  EXPECT_EQ(h.state.extendedCodepages, true);
  EXPECT_STREQ(h.session.ideOk, "3");
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_TRUE(h.files.Files().empty());
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "8 865"}));
  EXPECT_LT(h.At("send 8 865"), h.At("restart"));
  EXPECT_EQ(Refreshes(h), kRefresh);
  EXPECT_LT(h.At("restart"), h.At("refresh drives"));
  EXPECT_EQ(h.state.flowAbandoned, false);
  EXPECT_FALSE(h.window.selection.DeviceSelected());
}

// The second file is refused, so the message is followed by a second language dialog. Cancelling
// that dialog gives the flow up with no restart and no refresh.
TEST(LanguageFlow, AFailedInstallationOffersTheDialogAgain) {
  AddonHarness h;
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\nls_cp866.ko)");
  h.dialogs.languageRows = {7, std::nullopt};
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::Failed);
  EXPECT_EQ(h.Entries("language dialog").size(), 2u);
  std::vector<std::string> steps;
  for (const std::string& entry : h.journal)
    if (entry == "language dialog" || entry.starts_with("message")) steps.push_back(entry);
  EXPECT_EQ(steps, (std::vector<std::string>{"language dialog", "message Please check hard drives.",
                                             "language dialog"}));
  EXPECT_TRUE(h.Entries("restart").empty());
  EXPECT_EQ(h.state.flowAbandoned, true);  // the second dialog was cancelled
  EXPECT_TRUE(Refreshes(h).empty());
  EXPECT_TRUE(h.window.selection.DeviceSelected());
}

// The retry picks row 0, so the device sees the first "rw", the stop, a second "rw" and "8 950".
// There is one restart and then a full refresh.
TEST(LanguageFlow, ARetryThatSucceedsRestartsAndRefreshes) {
  AddonHarness h;
  const std::string second = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\nls_cp866.ko)";
  h.files.Refuse(second);
  h.dialogs.languageRows = {7, 0};
  h.journal.clear();
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::Installed);
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "13 stop", "10 rw", "8 950"}));
  EXPECT_EQ(h.Entries("restart").size(), 1u);
  EXPECT_EQ(Refreshes(h), kRefresh);
  EXPECT_FALSE(h.window.selection.DeviceSelected());
}

// A code page without files is installed when its number is sent, whatever an
// earlier installation of the same run did: here a BitTorrent installation
// whose copy failed.
TEST(LanguageFlow, ACodepageWithoutFilesAfterAFailedInstallationRestarts) {
  // A failed BitTorrent copy leaves lastWriteFailed set, and its refresh leaves no device
  // selected. The device is therefore chosen again before the language flow.
  AddonHarness h;
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\btdog)");
  ASSERT_EQ(h.flows.OnBitTorrentButton(h.window.Parts()), Outcome::Failed);
  ASSERT_EQ(h.state.lastWriteFailed, true);
  h.journal.clear();
  h.window.Choose("10.77.1.2", "NV-A20");
  h.operations.ideOk = {{}, "5"};
  // The second, cancelling row is never used, because 852 installs by number alone and the dialog
  // is not offered again.
  h.dialogs.languageRows = {4, std::nullopt};
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::Installed);
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "8 852"}));
  EXPECT_EQ(h.Entries("language dialog").size(), 1u);
  EXPECT_LT(h.At("send 8 852"), h.At("restart"));
  EXPECT_EQ(h.state.lastWriteFailed, false);
}

// Cancelling the dialog clears the BitTorrent mode as well as giving the flow up, and nothing is
// sent.
TEST(LanguageFlow, CancelGivesUpAndTheBitTorrentModeIsCleared) {
  AddonHarness h;
  h.state.bitTorrentMode = true;
  h.dialogs.languageRows = {std::nullopt};
  EXPECT_EQ(h.flows.OnLanguageButton(h.window.Parts()), Outcome::NotStarted);
  EXPECT_EQ(h.state.flowAbandoned, true);
  EXPECT_EQ(h.state.bitTorrentMode, false);
  EXPECT_TRUE(h.operations.Sent().empty());
}

// OK with no row returns false, keeps the stored row and shows nothing; OK with row 8 returns true
// and stores it.
TEST(LanguageChoice, OKWithoutARowKeepsTheDialogOpen) {
  AddonHarness h;
  LanguageChoice choice(h.context, "10.77.1.2");
  h.state.languageIndex = 4;
  EXPECT_FALSE(choice.OnOK(std::nullopt));
  EXPECT_EQ(h.state.languageIndex, 4);
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_TRUE(choice.OnOK(8));
  EXPECT_EQ(h.state.languageIndex, 8);
}

}  // namespace
}  // namespace tarvix::addons
