// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/InstallationRunner.h"

#include <gtest/gtest.h>

#include "addons/AddonMessages.h"
#include "addons/PayloadCatalogue.h"
#include "protocol/FixedText.h"
#include "tests/addons/AddonHarness.h"

namespace tarvix::addons {
namespace {

using testing::AddonHarness;
using testing::PayloadBytes;

// Rows of the language list; the tests below show row 7 installing code page 866 and row 3
// installing 865.
constexpr int kCyrillic = 7;
constexpr int kNorthernEuropean = 3;

// One installation in the loading dialog; `bitTorrent` sets the mode first.
void Install(AddonHarness& h, bool bitTorrent, int languageIndex = kCyrillic) {
  // The runner is built from only the context and an address, so it takes the mode and the
  // language row from the shared state set here.
  h.state.bitTorrentMode = bitTorrent;
  h.state.languageIndex = languageIndex;
  InstallationRunner runner(h.context, "10.77.1.2");
  h.dialogs.RunLoading(runner);
}

// The journal of one installation on a fresh harness.
tarvix::testing::Journal JournalOf(bool bitTorrent, int languageIndex) {
  AddonHarness h;
  Install(h, bitTorrent, languageIndex);
  return h.journal;
}

std::vector<std::string> Created(const AddonHarness& h) {
  std::vector<std::string> files;
  // Dropping the 7 characters of "create " leaves the path plus any " failed" suffix the harness
  // adds to a refused create.
  for (const std::string& entry : h.Entries("create ")) files.push_back(entry.substr(7));
  return files;
}

// What one direct payload write leaves in the journal.
void ExpectDirectWrite(tarvix::testing::Journal& journal, const std::string& path,
                       std::size_t bytes) {
  // A direct write leaves three entries: the connection, the create, and the close with its byte
  // count.
  journal.insert(journal.end(), {"connect " + path, "create " + path,
                                 "closed " + path + " " + std::to_string(bytes)});
}

// What one staged payload write leaves in the journal.
void ExpectStagedWrite(tarvix::testing::Journal& journal, const BitTorrentPayload& row,
                       const std::string& target) {
  // A staged write first writes the payload to its staging file. It then tries to delete a
  // leftover .partial, which fails here because none exists, copies the staging file into
  // .partial, deletes the staging file and renames .partial to the target. The target name appears
  // only after the whole copy.
  const std::string staging = row.stagingFile, partial = target + ".partial";
  ExpectDirectWrite(journal, staging, row.bytes);
  journal.insert(journal.end(),
                 {"delete " + partial + " failed", "copy " + staging + " -> " + partial,
                  "delete " + staging, "rename " + partial + " -> " + target});
}

// The whole sequence of each installation: "rw" first, then the share
// question, each file connected to before it is written, the code page or
// "BT" only after the last file, and nothing else in between.
TEST(InstallationRunner, EachInstallationRunsInOneOrder) {
  const std::string codepages = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\)";
  const std::string bitTorrent = R"(\\10.77.1.2\HDD_1\Nas_Prog\BT\)";
  // Cyrillic uses loading dialog and timer 1. "rw" is sent before the share question, each
  // catalogue row is written in order, and then "8 866" is sent before the dialog closes.
  tarvix::testing::Journal cyrillic = {"loading 1", "send 10 rw", "QueryShareName"};
  for (const LanguagePayload& row : PayloadCatalogue::RowsFor(866, kGeneration2))
    ExpectDirectWrite(cyrillic, codepages + row.file, row.bytes);
  cyrillic.insert(cyrillic.end(), {"send 8 866", "close loading", "stop timer 1"});

  // BitTorrent uses dialog and timer 2 and makes the local staging folder before the first write.
  tarvix::testing::Journal bt = {"loading 2", "send 10 rw", "QueryShareName", R"(mkdir C:\bt)"};
  for (const BitTorrentPayload& row : PayloadCatalogue::BitTorrentRows())
    ExpectStagedWrite(bt, row, bitTorrent + row.file);
  bt.insert(bt.end(), {"send 14 BT", "close loading", "stop timer 2"});

  // 865 has no files, so its number follows the share question directly.
  const tarvix::testing::Journal northern = {"loading 1",  "send 10 rw",    "QueryShareName",
                                             "send 8 865", "close loading", "stop timer 1"};
  EXPECT_EQ(JournalOf(false, kCyrillic), cyrillic);
  EXPECT_EQ(JournalOf(true, kCyrillic), bt);
  EXPECT_EQ(JournalOf(false, kNorthernEuropean), northern);
}

// A failure stops the writing at once: the dialog closes, the device is told
// to stop, then the user is told.
TEST(InstallationRunner, AFailedInstallationEndsInOneOrder) {
  const std::string folder = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\)";
  const std::vector<LanguagePayload> rows = PayloadCatalogue::RowsFor(866, kGeneration2);
  AddonHarness h;
  h.files.Refuse(folder + rows[1].file);
  Install(h, false);
  tarvix::testing::Journal expected = {"loading 1", "send 10 rw", "QueryShareName"};
  ExpectDirectWrite(expected, folder + rows[0].file, rows[0].bytes);
  // The refused second file ends the run. The dialog closes, the timer stops, "13 stop" is sent
  // and the message is shown, and no later file is connected to.
  expected.insert(
      expected.end(),
      {"connect " + folder + rows[1].file, "create " + folder + rows[1].file + " failed",
       "close loading", "stop timer 1", "send 13 stop", "message Please check hard drives."});
  EXPECT_EQ(h.journal, expected);
}

// Seven files are created in catalogue order, each holding its resource's bytes. The last one
// closes at 131614 bytes, before "8 866" is sent, and the session keeps "866". Only timer 1 is
// stopped, and no message is shown.
TEST(InstallationRunner, CyrillicOnTheSecondGenerationWritesSevenFilesBetweenRwAnd866) {
  AddonHarness h;
  Install(h, false);
  const std::string folder = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\)";
  std::vector<std::string> expected;
  for (const LanguagePayload& row : PayloadCatalogue::RowsFor(866, kGeneration2)) {
    expected.push_back(folder + row.file);
    EXPECT_EQ(h.files.Bytes(folder + row.file), PayloadBytes("CODEPAGE", row.resourceId))
        << row.file;
  }
  EXPECT_EQ(Created(h), expected);
  EXPECT_LT(h.At("send 10 rw"), h.At("create " + expected.front()));
  EXPECT_LT(h.At("closed " + expected.back() + " 131614"), h.At("send 8 866"));
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "8 866"}));
  EXPECT_STREQ(h.session.codepage, "866");
  EXPECT_LT(h.At("send 8 866"), h.At("close loading"));
  EXPECT_EQ(h.Entries("stop timer"), std::vector<std::string>{"stop timer 1"});
  EXPECT_EQ(h.state.lastWriteFailed, false);
  EXPECT_TRUE(h.messages.shown.empty());
}

// The share questions get the listed answers in order and then the last answer. An immediate
// "hdd_1" gives one query and seven generation-2 files, with the answer's lower case kept. Ten
// unanswered queries give the HDD_a layout with five generation-1 files. An empty answer and "NAS"
// are asked past, so "hdd_a" ends the questioning on the third query.
TEST(InstallationRunner, TheShareAnswerDecidesFolderAndGeneration) {
  struct Case {
    std::deque<std::optional<std::string>> answers;
    std::optional<std::string> then;
    std::string firstFile;
    std::size_t files;
    std::size_t queries;
  };
  const Case cases[] = {
      {{"hdd_1"}, "HDD_1", R"(\\10.77.1.2\hdd_1\.systemfile\.codepages\codepage.866)", 7, 1},
      {{}, std::nullopt, R"(\\10.77.1.2\HDD_a\.codepages\codepage.866)", 5, 10},
      {{"", "NAS", "hdd_a"}, "HDD_1", R"(\\10.77.1.2\HDD_a\.codepages\codepage.866)", 5, 3},
  };
  for (const Case& c : cases) {
    AddonHarness h;
    h.operations.shareName = {c.answers, c.then};
    Install(h, false);
    const auto created = Created(h);
    ASSERT_EQ(created.size(), c.files) << c.firstFile;
    EXPECT_EQ(created.front(), c.firstFile);
    EXPECT_EQ(h.Entries("QueryShareName").size(), c.queries) << c.firstFile;
  }
}

// The last answer names no system share: there is no place to write to.
TEST(InstallationRunner, AnUnknownShareWritesNothingAndStops) {
  // "Public" on all ten queries gives no destination. Only "rw" and "13 stop" are sent, no file is
  // created, and the failure is recorded. The journal opens with the dialog at 0, "rw" at 1 and
  // the first query at 2.
  AddonHarness h;
  h.operations.shareName = {{}, "Public"};
  Install(h, false);
  EXPECT_EQ(h.Entries("QueryShareName").size(), 10u);
  EXPECT_EQ(h.journal.back(), "message Please check hard drives.");
  EXPECT_EQ(h.At("send 10 rw"), 1);
  EXPECT_EQ(h.At("QueryShareName"), 2);
  EXPECT_TRUE(Created(h).empty());
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "13 stop"}));
  EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{"Please check hard drives."});
  EXPECT_EQ(h.state.lastWriteFailed, true);
}

// The first file keeps its bytes, and no third file is created. The single message has an empty
// caption and no icon.
TEST(InstallationRunner, AFailureOnTheSecondFileKeepsTheFirstAndWritesNoThird) {
  AddonHarness h;
  const std::string folder = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\)";
  h.files.Refuse(folder + "nls_cp866.ko");
  Install(h, false);
  EXPECT_EQ(Created(h),
            (std::vector<std::string>{folder + "codepage.866", folder + "nls_cp866.ko failed"}));
  EXPECT_EQ(h.files.Bytes(folder + "codepage.866"), PayloadBytes("CODEPAGE", 169));
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "13 stop"}));
  // The dialog is closed first, the device told to stop, then the user told.
  EXPECT_LT(h.At("close loading"), h.At("stop timer 1"));
  EXPECT_LT(h.At("stop timer 1"), h.At("send 13 stop"));
  EXPECT_LT(h.At("send 13 stop"), h.At("message Please check hard drives."));
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].caption, "");
  EXPECT_EQ(h.messages.shown[0].icon, settings::MessageIcon::None);
  EXPECT_EQ(h.state.lastWriteFailed, true);
}

// Windows refused the guest connection the files are written through: the
// message says so, and what to do.
TEST(InstallationRunner, ARefusedGuestIsNamedInTheFailure) {
  // When the connection reports blocked guest access, a refused write shows the guest text. A
  // second run on the same harness, with a plainly unreachable drive, shows only the hard-drive
  // text, so the guest state does not carry over between runs.
  AddonHarness h;
  h.drives.SetDefaultConnectResult(platform::DriveResult::GuestAccessBlocked);
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\codepage.866)");
  Install(h, false);
  EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{text::kGuestRefused});
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "13 stop"}));

  // The next run starts afresh: a plain failure says only the plain words.
  h.drives.SetDefaultConnectResult(platform::DriveResult::Unreachable);
  h.messages.shown.clear();
  Install(h, false);
  EXPECT_EQ(h.messages.Texts(), std::vector<std::string>{text::kCheckHardDrives});
}

// The outcome is the run's own: an earlier failure does not fail a code page
// that writes no file.
TEST(InstallationRunner, EveryRunStartsWithoutAFailure) {
  // The failed BitTorrent run sets lastWriteFailed. The 865 run writes no file, yet it clears the
  // flag because each run starts without a failure.
  AddonHarness h;
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\bt)");
  Install(h, true);
  ASSERT_EQ(h.state.lastWriteFailed, true);
  Install(h, false, kNorthernEuropean);
  EXPECT_EQ(h.state.lastWriteFailed, false);
}

TEST(InstallationRunner, CodepagesWithoutFilesOnlySendTheirNumber) {
  // Rows 3, 4 and 5 send 865, 852 and 857 and create nothing.
  for (int row : {3, 4, 5}) {
    AddonHarness h;
    Install(h, false, row);
    EXPECT_TRUE(Created(h).empty());
    const std::string codepage = row == kNorthernEuropean ? "865" : row == 4 ? "852" : "857";
    EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "8 " + codepage}));
  }
}

// The share is answered "hdd_1", yet the program folder is HDD_1. Both programs are renamed from
// .partial into place, the staging copies are gone, dialog and timer 2 are used, and the installed
// flag is set while the mode is cleared.
TEST(InstallationRunner, BitTorrentStagesAndCopiesBothProgramsThenSaysBT) {
  AddonHarness h;
  h.operations.shareName = {{"hdd_1"}, "HDD_1"};
  Install(h, true);
  const std::string folder = R"(\\10.77.1.2\HDD_1\Nas_Prog\BT\)";
  EXPECT_EQ(
      h.Entries("rename "),
      (std::vector<std::string>{"rename " + folder + "bt.partial -> " + folder + "bt",
                                "rename " + folder + "btdog.partial -> " + folder + "btdog"}));
  EXPECT_LT(h.At(R"(mkdir C:\bt)"), h.At(R"(create C:\bt\bt)"));
  EXPECT_EQ(h.files.Bytes(folder + "bt"), PayloadBytes("BT", 215));
  EXPECT_EQ(h.files.Bytes(folder + "btdog"), PayloadBytes("BT", 220));
  EXPECT_FALSE(h.files.Exists(R"(C:\bt\bt)"));
  EXPECT_FALSE(h.files.Exists(R"(C:\bt\btdog)"));
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "14 BT"}));
  EXPECT_EQ(h.Entries("loading"), std::vector<std::string>{"loading 2"});
  EXPECT_EQ(h.Entries("stop timer"), std::vector<std::string>{"stop timer 2"});
  EXPECT_EQ(h.state.bitTorrentInstalled, true);
  EXPECT_EQ(h.state.bitTorrentMode, false);
}

// Refusing the first program stops before the second is staged. The installed flag stays false,
// the mode is still cleared and timer 2 is still stopped.
TEST(InstallationRunner, AFailedBitTorrentCopyLeavesTheInstalledFlag) {
  AddonHarness h;
  h.files.Refuse(R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\bt)");
  Install(h, true);
  EXPECT_EQ(h.operations.Sent(), (std::vector<std::string>{"10 rw", "13 stop"}));
  EXPECT_TRUE(h.Entries(R"(create C:\bt\btdog)").empty());
  EXPECT_EQ(h.state.bitTorrentInstalled, false);
  EXPECT_EQ(h.state.bitTorrentMode, false);
  EXPECT_EQ(h.Entries("stop timer"), std::vector<std::string>{"stop timer 2"});
}

}  // namespace
}  // namespace tarvix::addons
