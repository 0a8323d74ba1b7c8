// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/DriveLetterItems.h"
#include "app/MappedDriveTable.h"
#include "app/SelectedRow.h"
#include "app/VolumeRows.h"
#include "protocol/FixedText.h"
#include "protocol/LanInfo.h"
#include "protocol/ShareList.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeSystemInfo.h"

namespace tarvix::app {
namespace {

using platform::DriveType;
using testing::FakeDriveService;

// Table entries run from Z downward: Z is entry 0, K is 'Z'-'K' = 15, and A is 25.
int EntryOf(char letter) { return 'Z' - letter; }

// The server is the text between the leading double backslash and the next backslash. The share is
// everything after that backslash, including any deeper separators.
TEST(MappedDriveTable, ReadsServerAndShareFromTheRemoteName) {
  struct Case {
    const char* remote;
    const char* server;
    const char* share;
  };
  const Case cases[] = {
      {"\\\\nas\\music", "nas", "music"},
      {"\\\\10.0.0.2\\HDD_1\\deep\\path", "10.0.0.2", "HDD_1\\deep\\path"},
  };
  for (const Case& c : cases) {
    // Each case gets fresh drives and a fresh table, so no mapping from an earlier case is left
    // over.
    FakeDriveService drives;
    drives.MapRemote('K', c.remote);
    MappedDriveTable table;
    table.RefreshMappedDrives(drives);
    const MappedDriveEntry& k = table.Entry(EntryOf('K'));
    EXPECT_STREQ(k.drive, "K:");
    EXPECT_STREQ(k.server, c.server);
    EXPECT_STREQ(k.share, c.share);
  }
}

TEST(MappedDriveTable, NameWithoutSeparatorKeepsTheEntryAndNoConnectionClearsIt) {
  FakeDriveService drives;
  drives.MapRemote('K', "\\\\nas\\music");
  drives.MapRemote('J', "\\\\nas\\music");
  MappedDriveTable table;
  table.RefreshMappedDrives(drives);
  drives.MapRemote('K', "\\\\nas");
  drives.SetDrive('J', DriveType::NoRootDir);
  // After the second refresh, K's name has no separator after the server, so its entry keeps
  // "music" from before. J is no longer a root directory, so its entry is cleared. A was never
  // mapped, yet it still carries its drive name.
  table.RefreshMappedDrives(drives);
  EXPECT_STREQ(table.Entry(EntryOf('K')).share, "music");
  EXPECT_FALSE(table.Entry(EntryOf('J')).IsMapped());
  EXPECT_STREQ(table.Entry(EntryOf('A')).drive, "A:");
}

TEST(DriveLetterItems, OffersFreeAndNetworkLettersOnly) {
  FakeDriveService drives;
  drives.SetDrive('Z', DriveType::Fixed);
  drives.SetDrive('Y', DriveType::CdRom);
  drives.SetDrive('X', DriveType::RamDisk);
  drives.SetDrive('W', DriveType::Removable);
  drives.MapRemote('V', "\\\\nas\\music");
  MappedDriveTable table;
  table.RefreshMappedDrives(drives);
  const DriveLetterItems items = BuildDriveLetterItems(table, drives);
  // Z to W are taken by local drives, so the list covers V down to C: 'V'-'C'+1 = 20 items.
  ASSERT_EQ(items.texts.size(), 20u);  // V: down to C:
  EXPECT_EQ(items.texts[0], "V: \\\\nas\\music");
  EXPECT_EQ(items.texts[1], "U:");
  EXPECT_EQ(items.texts.back(), "C:");
  // The mapped V shows its remote name, and the first free letter, U at index 1, is selected.
  EXPECT_EQ(items.selected, 1);
}

TEST(DriveLetterItems, LongMappingIsCutToItsBuffer) {
  FakeDriveService drives;
  drives.MapRemote('Q', "\\\\" + std::string(120, 's') + "\\" + std::string(120, 'h'));
  MappedDriveTable table;
  table.RefreshMappedDrives(drives);
  // Longer than the buffer once the drive and separators are added.
  CopyField(table.Entry(EntryOf('Q')).share, std::string(255, 'h'));
  const DriveLetterItems items = BuildDriveLetterItems(table, drives);
  // No letter above Q is taken, so the items start at Z and Q's item has the same index as its
  // table entry (9).
  const std::string& q = items.texts[static_cast<size_t>(EntryOf('Q'))];
  EXPECT_EQ(q.size(), kDriveItemBuffer - 1);
  EXPECT_EQ(q.substr(0, 6), "Q: \\\\s");
}

TEST(VolumeRows, LocationIsTheLowestLetterMappingTheShareIgnoringCase) {
  FakeDriveService drives;
  drives.MapRemote('K', "\\\\10.0.0.2\\music");
  drives.MapRemote('G', "\\\\NAS\\Music");
  drives.MapRemote('H', "\\\\other\\photo");
  MappedDriveTable table;
  table.RefreshMappedDrives(drives);
  ShareList shares;
  shares.AppendShareText("music:photo");
  testing::FakeSystemInfo system;
  // G and K both map music; G wins as the lower letter even though K names the device by its
  // address. "NAS\Music" matches "nas" and "music" ignoring case, and photo is mapped only on
  // another server, so it gets no location.
  const auto rows = BuildVolumeRows(shares, table, system, "nas", "10.0.0.2");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "music");
  EXPECT_EQ(rows[0].location, "G:");
  EXPECT_EQ(rows[1].location, "");
}

TEST(FindSelectedRow, SearchesFromTheTopVisibleRow) {
  struct Case {
    int top;
    int selected;
    int expected;
  };
  // Each case reads top, selected, expected, with 6 rows. The result is the first matching row at
  // or after `top`, or 6 when none matches. Row 3 above top 4 is not found, and -1 never matches.
  const Case cases[] = {{0, 3, 3}, {2, 3, 3}, {4, 3, 6}, {0, -1, 6}, {0, 5, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindSelectedRow(c.top, 6, [&](int row) { return row == c.selected; }), c.expected)
        << c.top << " " << c.selected;
  }
}

}  // namespace
}  // namespace tarvix::app
