// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file service on real files of the drive C:. Network paths take the same
// calls with UNC names, which need an SMB client (not under Wine).
#include "platform/windows/WindowsFileService.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/support/FileContents.h"
#include "tests/platform/windows/support/TestFolder.h"

namespace tarvix::platform::windows {
namespace {

namespace fs = std::filesystem;
using testsupport::TestFolder;

using testsupport::Pattern;
using testsupport::ReadBytes;
using testsupport::WriteInPieces;

// Each test gets its own TestFolder. folder_.Program names a file in the form the service takes,
// and folder_.Path() names the same file for direct std::filesystem checks.
class WindowsFileServiceTest : public ::testing::Test {
 protected:
  std::uint64_t SizeOf(const std::string& path) {
    const auto status = files_.Stat(path);
    // ~0ull stands for a missing file, so a failed Stat never equals an expected size such as 8.
    return status ? status->size : ~0ull;
  }

  TestFolder folder_;
  WindowsFileService files_;
};

TEST_F(WindowsFileServiceTest, ProgramPathsAreWindowsOwnPaths) {
  // The drive letter is upper-cased, forward slashes become backslashes, and a trailing backslash
  // goes except on a root; other drives, relative paths and paths climbing with .. map to an empty
  // string.
  const std::pair<const char*, const char*> cases[] = {
      {R"(C:\ip.txt)", R"(C:\ip.txt)"},
      {R"(c:\bt\)", R"(C:\bt)"},
      {"C:/bt/btdog", R"(C:\bt\btdog)"},
      {R"(C:\)", R"(C:\)"},
      {R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\bt)", R"(\\10.77.1.2\HDD_1\Nas_Prog\BT\bt)"},
      {"//nas/HDD_a", R"(\\nas\HDD_a)"},
      {R"(D:\x)", ""},
      {"relative", ""},
      {R"(C:\..\windows)", ""},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(files_.SystemPath(path), expected) << path;
  // The operations refuse such paths too, not only SystemPath.
  EXPECT_EQ(files_.Create(R"(D:\x)"), nullptr);
  EXPECT_FALSE(files_.Stat("relative"));
  EXPECT_FALSE(files_.MakeFolder(R"(C:\..\x)"));
}

TEST_F(WindowsFileServiceTest, WritesInPiecesTruncatesAndDeletes) {
  const std::string path = folder_.Program("payload");
  const std::vector<std::uint8_t> large = Pattern(300000);
  // With pieces of 65536 bytes, 300000 bytes need four full pieces and a last one of 37856, so the
  // bytes read back show that the pieces were joined in order.
  ASSERT_TRUE(WriteInPieces(files_, path, large, 65536));
  EXPECT_EQ(SizeOf(path), large.size());
  EXPECT_EQ(ReadBytes(folder_.Path() / "payload"), large);
  // Writing 8 bytes over the same file must truncate it, not keep the tail of the earlier 300000.
  ASSERT_TRUE(WriteInPieces(files_, path, Pattern(8)));
  EXPECT_EQ(SizeOf(path), 8u);
  EXPECT_FALSE(files_.Stat(path)->folder);
  EXPECT_TRUE(files_.Delete(path));
  EXPECT_FALSE(files_.Stat(path));
  // Deleting a file that is already gone fails rather than counting as done.
  EXPECT_FALSE(files_.Delete(path));
}

TEST_F(WindowsFileServiceTest, NamesAreUtf8AndEitherSlashSeparates) {
  const std::string name = "unicode_map.KOI8-R \xD0\x9A\xC3\xA4";  // "Кä"
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program(name), Pattern(5)));
  // fs::u8path decodes the name as UTF-8, so the file is found only if the service decoded it the
  // same way.
  EXPECT_TRUE(fs::is_regular_file(folder_.Path() / fs::u8path(name)));
  // generic_string joins the folder with forward slashes, which the service must also accept.
  EXPECT_EQ(SizeOf(folder_.Path().generic_string() + "/" + name), 5u);
}

TEST_F(WindowsFileServiceTest, FoldersAreMadeOnceAndRemovedOnlyWhenEmpty) {
  ASSERT_TRUE(files_.MakeFolder(folder_.Program("Nas_Prog")));
  ASSERT_TRUE(files_.MakeFolder(folder_.Program("Nas_Prog/BT")));
  // Making a folder that already exists is a failure, not a no-op.
  EXPECT_FALSE(files_.MakeFolder(folder_.Program("Nas_Prog")));
  EXPECT_TRUE(files_.Stat(folder_.Program("Nas_Prog\\BT"))->folder);
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program(R"(Nas_Prog/BT\bt)"), Pattern(10)));
  // A folder that still holds a file cannot be removed, and Delete does not take folders at all.
  EXPECT_FALSE(files_.RemoveFolder(folder_.Program("Nas_Prog\\BT")));
  EXPECT_FALSE(files_.Delete(folder_.Program("Nas_Prog\\BT")));
  EXPECT_TRUE(files_.Delete(folder_.Program(R"(Nas_Prog\BT\bt)")));
  // A trailing backslash on the folder's name is accepted.
  EXPECT_TRUE(files_.RemoveFolder(folder_.Program(R"(Nas_Prog\BT\)")));
  EXPECT_FALSE(files_.Stat(folder_.Program("Nas_Prog\\BT")));
}

TEST_F(WindowsFileServiceTest, AFolderInTheWayRefusesTheFile) {
  // A folder made directly on disk sits where the file would go.
  fs::create_directory(folder_.Path() / "nls_cp866.ko");
  EXPECT_EQ(files_.Create(folder_.Program("nls_cp866.ko")), nullptr);
  EXPECT_FALSE(files_.Delete(folder_.Program("nls_cp866.ko")));
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("nls_cp866.ko"), folder_.Program("copy")));
  EXPECT_TRUE(files_.Stat(folder_.Program("nls_cp866.ko"))->folder);
  EXPECT_FALSE(files_.Stat(folder_.Program("copy")));
}

TEST_F(WindowsFileServiceTest, CopiesWithoutOverwritingAndKeepsWhatWasThere) {
  const std::vector<std::uint8_t> payload = Pattern(200000);
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program("staged"), payload));
  ASSERT_TRUE(files_.CopyNoOverwrite(folder_.Program("staged"), folder_.Program("copy")));
  EXPECT_EQ(ReadBytes(folder_.Path() / "copy"), payload);
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program("older"), Pattern(3)));
  // An existing destination fails the copy and keeps its 3 bytes.
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("staged"), folder_.Program("older")));
  EXPECT_EQ(ReadBytes(folder_.Path() / "older"), Pattern(3));
  // A missing source leaves an existing destination alone too.
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("missing"), folder_.Program("older")));
  EXPECT_EQ(ReadBytes(folder_.Path() / "older"), Pattern(3));
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("missing"), folder_.Program("other")));
  EXPECT_FALSE(files_.Stat(folder_.Program("other")));
  fs::create_directory(folder_.Path() / "folder");
  // A folder as the destination also fails the copy and stays a folder.
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("staged"), folder_.Program("folder")));
  EXPECT_TRUE(files_.Stat(folder_.Program("folder"))->folder);
}

// A staged copy arrives under a temporary name and is renamed over the old file.
TEST_F(WindowsFileServiceTest, RenameReplacesAFileButNotAFolder) {
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program("bt"), Pattern(10)));
  ASSERT_TRUE(WriteInPieces(files_, folder_.Program("bt.partial"), Pattern(3000)));
  // The 3000-byte file takes the place of the 10-byte one.
  ASSERT_TRUE(files_.Rename(folder_.Program("bt.partial"), folder_.Program("bt")));
  EXPECT_EQ(ReadBytes(folder_.Path() / "bt"), Pattern(3000));
  EXPECT_FALSE(files_.Stat(folder_.Program("bt.partial")));
  // The source is gone now, so a second rename fails.
  EXPECT_FALSE(files_.Rename(folder_.Program("bt.partial"), folder_.Program("bt")));
  fs::create_directory(folder_.Path() / "folder");
  // A folder as the destination is refused, and the source keeps its 3000 bytes.
  EXPECT_FALSE(files_.Rename(folder_.Program("bt"), folder_.Program("folder")));
  EXPECT_EQ(ReadBytes(folder_.Path() / "bt"), Pattern(3000));
  // A path on D: is refused like any path that SystemPath maps to an empty string.
  EXPECT_FALSE(files_.Rename(folder_.Program("bt"), R"(D:\bt)"));
}

// With no SMB client under Wine, a network path cannot be reached; every
// operation reports a failure rather than touching a local file.
TEST_F(WindowsFileServiceTest, AnUnreachableShareFailsEveryOperation) {
  const std::string path = R"(\\127.0.0.1\HDD_1\x)";
  // Stat on the share itself tells whether this machine serves it; if it does, the failures below
  // would not hold.
  if (files_.Stat(R"(\\127.0.0.1\HDD_1)")) GTEST_SKIP() << "this machine serves HDD_1 itself";
  EXPECT_EQ(files_.Create(path), nullptr);
  EXPECT_FALSE(files_.Stat(path));
  EXPECT_FALSE(files_.Delete(path));
  EXPECT_FALSE(files_.MakeFolder(R"(\\127.0.0.1\HDD_1\d)"));
  EXPECT_FALSE(files_.CopyNoOverwrite(folder_.Program("none"), path));
}

}  // namespace
}  // namespace tarvix::platform::windows
