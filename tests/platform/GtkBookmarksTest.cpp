// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/GtkBookmarks.h"

#include <gtest/gtest.h>

#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testsupport::TempDir;

// Checks the GTK bookmarks file as the store of drive letters: which lines carry a letter, adding
// and removing share bookmarks without disturbing other lines, saving into a folder that doesn't
// exist yet, and what happens when a letter appears twice. Load reads the file into lines, Add and
// Remove change them in memory, and only Save writes them back.
TEST(GtkBookmarksTest, LetterOfRecognisesOnlyShareBookmarksWithADriveLabel) {
  const std::pair<const char*, std::optional<char>> cases[] = {
      {"smb://NAS/HDD_1 K: HDD_1 on NAS", 'K'},
      {"smb://NAS/HDD_1 K:", 'K'},
      {"smb://NAS/HDD_1", std::nullopt},
      {"smb://NAS/HDD_1 k: lower case", std::nullopt},
      {"smb://NAS/HDD_1 Kx: other label", std::nullopt},
      {"file:///home/u/Music K: Music", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [line, letter] : cases) EXPECT_EQ(GtkBookmarks::LetterOf(line), letter) << line;
}

TEST(GtkBookmarksTest, AddAndRemoveKeepForeignLinesAndOrder) {
  TempDir dir;
  const auto file = dir.Write("gtk-3.0/bookmarks",
                              "file:///home/u/Music Music\n"
                              "smb://NAS/A G: A on NAS\n"
                              "sftp://host/ somewhere\n");
  GtkBookmarks bookmarks;
  ASSERT_TRUE(bookmarks.Load(file));
  // Add upper-cases the letter and appends a line labelled with the share and server.
  bookmarks.Add('k', UncPath{"10.0.0.2", "HDD_1", ""});
  EXPECT_TRUE(bookmarks.Remove('G'));
  EXPECT_FALSE(bookmarks.Remove('Q'));
  ASSERT_TRUE(bookmarks.Save(file));
  // Lines that aren't drive bookmarks keep their place, the G line is gone, and the new line comes
  // last.
  EXPECT_EQ(dir.Read("gtk-3.0/bookmarks"),
            "file:///home/u/Music Music\n"
            "sftp://host/ somewhere\n"
            "smb://10.0.0.2/HDD_1 K: HDD_1 on 10.0.0.2\n");
}

TEST(GtkBookmarksTest, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto file = GtkBookmarks::DefaultPath(dir.Path() / "config");
  GtkBookmarks bookmarks;
  // Load of a file that doesn't exist still succeeds and leaves no lines.
  ASSERT_TRUE(bookmarks.Load(file));  // missing file reads as empty
  bookmarks.Add('Z', UncPath{"NAS", "My Share", ""});
  ASSERT_TRUE(bookmarks.Save(file));
  // The new folder holds exactly one entry, so no temporary file stays behind after Save.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
  GtkBookmarks reread;
  ASSERT_TRUE(reread.Load(file));
  EXPECT_EQ(reread.ShareOf('z'), (UncPath{"NAS", "My Share", ""}));
  // A space in the share name is written as %20 in the URI and read back as a space.
  EXPECT_EQ(reread.Lines().front(), "smb://NAS/My%20Share Z: My Share on NAS");
}

TEST(GtkBookmarksTest, FirstBookmarkOfALetterWinsAndRemoveTakesAll) {
  GtkBookmarks bookmarks;
  bookmarks.Add('H', UncPath{"one", "a", ""});
  bookmarks.Add('H', UncPath{"two", "b", ""});
  const auto share = bookmarks.ShareOf('H');
  ASSERT_TRUE(share.has_value());
  // With two bookmarks for H the first one is reported, and a single Remove clears both.
  EXPECT_EQ(share->server, "one");
  EXPECT_TRUE(bookmarks.Remove('H'));
  EXPECT_EQ(bookmarks.ShareOf('H'), std::nullopt);
}

}  // namespace
}  // namespace tarvix::platform
