// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's path names on Linux, and the file service on real local files
// and on a private smbd on 127.0.0.1 (a guest share, as the devices' system share).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/linux/FilePathMapping.h"
#include "platform/linux/LinuxFileService.h"
#include "tests/platform/support/FileContents.h"
#include "tests/platform/support/SmbdServer.h"
#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

namespace fs = std::filesystem;
using testsupport::SmbdServer;
using testsupport::TempDir;

// Checks how program paths map onto Linux and how LinuxFileService behaves on real local files and
// on a private smbd share. MapPath turns the C: drive into a folder under a root and keeps network
// paths as server, share and rest, refusing anything else. FileServiceTest runs each case twice,
// once on the local drive and once on a guest share served from a temporary folder; the server
// starts once per suite and each share test empties the share first. At and Direct name the same
// file as the service sees it and as the test reaches it on disk.
TEST(FilePathMappingTest, LocalDriveIsTheRootAndNetworkPathsStayNetworkPaths) {
  const fs::path root = "/home/u/.local/share/tarvix-storage-utility";
  struct Case {
    const char* path;
    std::optional<MappedPath> expected;
  };
  // Forward and back slashes both separate parts, a trailing separator is dropped and drive
  // letters ignore case; only C: is a local drive, and any .. part, a bare server, a relative or
  // Linux path, or a drive with nothing after it is refused.
  const Case cases[] = {
      {R"(C:\bt\bt)", root / "bt" / "bt"},
      {R"(c:\bt\bt)", root / "bt" / "bt"},  // drive letters know no case
      {R"(C:\ip.txt)", root / "ip.txt"},
      {R"(C:\bt\)", root / "bt"},
      {"C:/bt/btdog", root / "bt" / "btdog"},
      {R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\bt)", UncPath{"10.77.1.2", "HDD_1", R"(Nas_Prog\BT\bt)"}},
      {R"(\\nas\hdd_1\.systemfile\.codepages\codepage.950)",
       UncPath{"nas", "hdd_1", R"(.systemfile\.codepages\codepage.950)"}},
      {R"(\\nas\HDD_a)", UncPath{"nas", "HDD_a", ""}},
      {R"(\\nas)", std::nullopt},
      {R"(D:\bt\bt)", std::nullopt},
      {"bt", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {R"(C:\..\..\etc\passwd)", std::nullopt},
      {R"(\\nas\HDD_1\..\other)", std::nullopt},
      {"C:", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MapPath(c.path, root), c.expected) << c.path;
}

using testsupport::Pattern;
using testsupport::ReadBytes;
using testsupport::WriteInPieces;

// Stat's size, or all bits set when Stat fails, so a missing file never matches an expected size.
std::uint64_t SizeOf(FileService& files, const std::string& path) {
  const auto status = files.Stat(path);
  return status ? status->size : ~0ull;
}

// The same operations on the local drive and on a share.
class FileServiceTest : public ::testing::TestWithParam<bool> {
 protected:
  // Does nothing when smbd can't be used, and SetUp then skips the share cases. Full permissions
  // let the server process write the folders, and the start error is kept for SetUp to assert on.
  static void SetUpTestSuite() {
    if (SmbdServer::WhyUnavailable()) return;
    shares_ = std::make_unique<TempDir>();
    fs::create_directories(shares_->Path() / "system");
    fs::permissions(shares_->Path(), fs::perms::all);
    fs::permissions(shares_->Path() / "system", fs::perms::all);
    testsupport::SmbdOptions options;
    options.shares = {{"HDD_1", shares_->Path() / "system", true, {}}};
    server_ = std::make_unique<SmbdServer>(options);
    startError_ = server_->Start();
  }
  static void TearDownTestSuite() {
    server_.reset();
    shares_.reset();
  }

  void SetUp() override {
    if (Network()) {
      if (auto why = SmbdServer::WhyUnavailable()) GTEST_SKIP() << *why;
      ASSERT_EQ(startError_, "");
      // Empties the share so files left by an earlier test don't change results; the local root is
      // a new TempDir for every test.
      for (const auto& entry : fs::directory_iterator(shares_->Path() / "system"))
        fs::remove_all(entry.path());
    }
    // Every test gets a fresh service rooted at root_/drive.
    files_ = std::make_unique<LinuxFileService>(Options("drive"));
  }

  bool Network() const { return GetParam(); }
  LinuxFileService::Options Options(const char* rootName) const {
    // Local runs pass port 0; the share port is taken from the server only when it runs.
    return {root_.Path() / rootName, Network() ? server_->Port() : std::uint16_t{0}, 10000};
  }
  // Where `name` lives for the service, and where the test finds it directly.
  std::string At(const std::string& name) const {
    return (Network() ? R"(\\127.0.0.1\HDD_1\)" : R"(C:\)") + name;
  }
  fs::path Direct(const std::string& name) const {
    return (Network() ? shares_->Path() / "system" : root_.Path() / "drive") / name;
  }

  TempDir root_;
  std::unique_ptr<LinuxFileService> files_;
  // Shared by all tests of the suite, made in SetUpTestSuite and released in TearDownTestSuite.
  static inline std::unique_ptr<TempDir> shares_;
  static inline std::unique_ptr<SmbdServer> server_;
  static inline std::string startError_;
};

TEST_P(FileServiceTest, WritesInPiecesTruncatesAndDeletes) {
  const std::vector<std::uint8_t> large = Pattern(300000);
  // Writing 300000 bytes in 65536-byte pieces and then 8 bytes over them shows that a rewrite
  // truncates rather than keeping the old tail.
  ASSERT_TRUE(WriteInPieces(*files_, At("payload"), large, 65536));
  EXPECT_EQ(SizeOf(*files_, At("payload")), large.size());
  ASSERT_TRUE(WriteInPieces(*files_, At("payload"), Pattern(8)));
  EXPECT_EQ(SizeOf(*files_, At("payload")), 8u);
  EXPECT_EQ(ReadBytes(Direct("payload")), Pattern(8));
  EXPECT_TRUE(files_->Delete(At("payload")));
  EXPECT_FALSE(files_->Stat(At("payload")));
  // Deleting a file that is already gone fails.
  EXPECT_FALSE(files_->Delete(At("payload")));
}

TEST_P(FileServiceTest, FoldersAreMadeOnceAndRemovedOnlyWhenEmpty) {
  ASSERT_TRUE(files_->MakeFolder(At("Nas_Prog")));
  ASSERT_TRUE(files_->MakeFolder(At("Nas_Prog/BT")));
  // Making a folder that already exists fails.
  EXPECT_FALSE(files_->MakeFolder(At("Nas_Prog")));
  EXPECT_TRUE(files_->Stat(At("Nas_Prog\\BT"))->folder);
  // Mixed separators name the same file.
  ASSERT_TRUE(WriteInPieces(*files_, At(R"(Nas_Prog/BT\bt)"), Pattern(10)));
  EXPECT_TRUE(fs::is_regular_file(Direct("Nas_Prog/BT/bt")));
  // A folder with a file in it is not removed.
  EXPECT_FALSE(files_->RemoveFolder(At("Nas_Prog\\BT")));
  EXPECT_TRUE(files_->Delete(At(R"(Nas_Prog\BT\bt)")));
  // A trailing backslash on the folder name is accepted.
  EXPECT_TRUE(files_->RemoveFolder(At(R"(Nas_Prog\BT\)")));
  EXPECT_FALSE(files_->Stat(At("Nas_Prog\\BT")));
}

TEST_P(FileServiceTest, AFolderInTheWayRefusesTheFile) {
  // A folder made directly on disk takes the file's name: Create returns null, Delete refuses it,
  // and it is still a folder afterwards.
  fs::create_directories(Direct("nls_cp866.ko"));
  fs::permissions(Direct("nls_cp866.ko"), fs::perms::all);
  EXPECT_EQ(files_->Create(At("nls_cp866.ko")), nullptr);
  EXPECT_FALSE(files_->Delete(At("nls_cp866.ko")));
  EXPECT_TRUE(files_->Stat(At("nls_cp866.ko"))->folder);
}

// Staging: a local file copied to the share, or the other way round.
TEST_P(FileServiceTest, CopiesAcrossWithoutOverwriting) {
  const std::vector<std::uint8_t> payload = Pattern(200000);
  ASSERT_TRUE(WriteInPieces(*files_, R"(C:\staged)", payload));
  // Copies from the local drive to the target; in the local run both ends are on C:.
  ASSERT_TRUE(files_->CopyNoOverwrite(R"(C:\staged)", At("copy")));
  EXPECT_EQ(ReadBytes(Direct("copy")), payload);
  // Copying onto an existing file fails and leaves it as it was.
  EXPECT_FALSE(files_->CopyNoOverwrite(R"(C:\staged)", At("copy")));
  ASSERT_TRUE(files_->CopyNoOverwrite(At("copy"), R"(C:\back)"));
  EXPECT_EQ(SizeOf(*files_, R"(C:\back)"), payload.size());
  EXPECT_FALSE(files_->CopyNoOverwrite(R"(C:\missing)", At("other")));
  // A missing source, and a folder as the source, both fail and leave nothing at the target.
  EXPECT_FALSE(files_->CopyNoOverwrite(At(""), R"(C:\folder)"));
  EXPECT_FALSE(files_->Stat(At("other")));
  EXPECT_FALSE(files_->Stat(R"(C:\folder)"));
}

// A staged copy arrives under a temporary name and is renamed over the old file.
TEST_P(FileServiceTest, RenameReplacesAFileButNeitherAFolderNorAcrossVolumes) {
  ASSERT_TRUE(WriteInPieces(*files_, At("bt"), Pattern(10)));
  ASSERT_TRUE(WriteInPieces(*files_, At("bt.partial"), Pattern(3000)));
  // Renaming onto an existing file replaces it with the source's contents.
  ASSERT_TRUE(files_->Rename(At("bt.partial"), At("bt")));
  EXPECT_EQ(ReadBytes(Direct("bt")), Pattern(3000));
  EXPECT_FALSE(files_->Stat(At("bt.partial")));
  EXPECT_FALSE(files_->Rename(At("bt.partial"), At("bt")));
  fs::create_directories(Direct("folder"));
  // A folder as the target refuses the rename and the source stays intact.
  EXPECT_FALSE(files_->Rename(At("bt"), At("folder")));
  EXPECT_EQ(ReadBytes(Direct("bt")), Pattern(3000));
  if (Network()) {
    // From the share to the local drive is another volume, so the rename fails and the file stays
    // on the share.
    EXPECT_FALSE(files_->Rename(At("bt"), R"(C:\bt)"));
    EXPECT_TRUE(files_->Stat(At("bt")));
  }
}

// Runs every FileServiceTest case with false and true, listed as Local and Share.
INSTANTIATE_TEST_SUITE_P(LocalAndShare, FileServiceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? "Share" : "Local";
                         });

TEST(LinuxFileServiceTest, TheLocalRootIsMadeOnFirstUseAndNamesTheRealPlace) {
  TempDir temp;
  // The root a/root doesn't exist yet; MakeFolder creates it along with bt.
  LinuxFileService files({temp.Path() / "a" / "root", 0, 10000});
  EXPECT_EQ(files.SystemPath(R"(C:\ip.txt)"), (temp.Path() / "a" / "root" / "ip.txt").string());
  EXPECT_EQ(files.SystemPath(R"(\\nas\HDD_1\x y)"), "smb://nas/HDD_1/x%20y");
  EXPECT_EQ(files.SystemPath("Z:\\x"), "");
  ASSERT_TRUE(files.MakeFolder(R"(C:\bt\)"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "a" / "root" / "bt"));
  EXPECT_EQ(files.Create("Z:\\x"), nullptr);
  EXPECT_FALSE(files.Stat("relative"));
}

TEST(LinuxFileServiceTest, AnUnreachableShareFailsEveryOperation) {
  TempDir temp;
  // Nothing listens on a free loopback port, so every share operation fails.
  LinuxFileService files({temp.Path(), testsupport::FreeLoopbackPort(), 2000});
  const std::string path = R"(\\127.0.0.1\HDD_1\x)";
  EXPECT_EQ(files.Create(path), nullptr);
  EXPECT_FALSE(files.Stat(path));
  EXPECT_FALSE(files.Delete(path));
  EXPECT_FALSE(files.MakeFolder(R"(\\127.0.0.1\HDD_1\d)"));
}

}  // namespace
}  // namespace tarvix::platform
