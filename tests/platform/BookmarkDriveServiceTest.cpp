// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/BookmarkDriveService.h"

#include <gtest/gtest.h>

#include "platform/linux/EffectiveUser.h"
#include "tests/mock/FakeSmbAuthenticator.h"
#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testing::FakeSmbAuthenticator;
using testsupport::TempDir;

ConnectRequest Request(char letter, std::string account, std::optional<std::string> password) {
  return ConnectRequest{
      letter, R"(\\10.0.0.2\HDD_1)", std::move(account), std::move(password), true, false};
}

class BookmarkDriveServiceTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir_.Path() / "gtk-3.0" / "bookmarks"; }

  TempDir dir_;
  FakeSmbAuthenticator auth_;
  // Declared after dir_ and auth_, so both exist when File() and the authenticator are used here.
  BookmarkDriveService drives_{File(), auth_};
};

TEST_F(BookmarkDriveServiceTest, AcceptedConnectionBecomesABookmarkOfTheLetter) {
  dir_.Write("gtk-3.0/bookmarks", "file:///tmp Temp\n");
  auth_.Accept(R"(WORKGROUP\alice)", "secret");
  ASSERT_EQ(drives_.Connect(Request('k', R"(WORKGROUP\alice)", "secret")), DriveResult::Done);
  EXPECT_EQ(dir_.Read("gtk-3.0/bookmarks"),
            "file:///tmp Temp\nsmb://10.0.0.2/HDD_1 K: HDD_1 on 10.0.0.2\n");
  EXPECT_EQ(drives_.RemoteName('K'), R"(\\10.0.0.2\HDD_1)");
  EXPECT_EQ(drives_.TypeOf('K'), DriveType::Remote);
  EXPECT_EQ(drives_.TypeOf('J'), DriveType::NoRootDir);
  EXPECT_EQ(drives_.RemoteName('J'), std::nullopt);
  ASSERT_EQ(auth_.Attempts().size(), 1u);
  // The account "WORKGROUP\alice" reaches the authenticator split into domain and user.
  EXPECT_EQ(auth_.Attempts()[0].credentials.account, (SmbAccount{"WORKGROUP", "alice"}));
}

TEST_F(BookmarkDriveServiceTest, RefusedOrInvalidConnectionsWriteNothing) {
  // Only empty credentials are accepted, so "bob"/"wrong" is refused.
  auth_.Accept("", "");
  dir_.Write("gtk-3.0/bookmarks", "smb://NAS/A G: A on NAS\n");
  // G is taken by the existing bookmark, '1' is no letter, and a forward-slash name is no share;
  // none of these may touch the file.
  const std::pair<ConnectRequest, DriveResult> cases[] = {
      {Request('K', "bob", "wrong"), DriveResult::RefusedCredentials},
      {Request('G', "", ""), DriveResult::LetterInUse},
      {Request('1', "", ""), DriveResult::BadLetter},
      {ConnectRequest{'K', "//NAS/A", "", "", true, false}, DriveResult::NoSuchShare},
  };
  for (const auto& [request, result] : cases)
    EXPECT_EQ(drives_.Connect(request), result) << request.letter;
  EXPECT_EQ(dir_.Read("gtk-3.0/bookmarks"), "smb://NAS/A G: A on NAS\n");
}

TEST_F(BookmarkDriveServiceTest, AbsentPasswordReachesTheAuthenticatorAsAbsent) {
  // An absent password must not turn into an empty one on the way.
  auth_.Accept(R"(DOM\user)", std::nullopt);
  EXPECT_EQ(drives_.Connect(Request('K', R"(DOM\user)", std::nullopt)), DriveResult::Done);
  EXPECT_FALSE(auth_.Attempts().back().credentials.password.has_value());
}

// The first attempt with an empty account is refused, the prompt gets that empty account and
// supplies credentials, and the retry succeeds: one prompt, two attempts.
TEST_F(BookmarkDriveServiceTest, InteractiveConnectionAsksOnceAfterARefusal) {
  auth_.Accept(R"(DOM\carol)", "pw");
  int asked = 0;
  drives_.SetCredentialPrompt([&](const std::string& remote, const std::string& account) {
    ++asked;
    EXPECT_EQ(remote, R"(\\10.0.0.2\HDD_1)");
    EXPECT_EQ(account, "");
    return std::optional<PromptedCredentials>({R"(DOM\carol)", "pw"});
  });
  ConnectRequest request = Request('K', "", "");
  request.interactive = true;
  EXPECT_EQ(drives_.Connect(request), DriveResult::Done);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(auth_.Attempts().size(), 2u);
}

TEST_F(BookmarkDriveServiceTest, PromptIsNotUsedWithoutInteractiveAndCancelStops) {
  int asked = 0;
  drives_.SetCredentialPrompt([&](const std::string&, const std::string&) {
    ++asked;
    return std::optional<PromptedCredentials>();
  });
  // Without interactive a refusal is returned unprompted; with it, a prompt that gives nothing
  // yields Cancelled and leaves K unconnected.
  EXPECT_EQ(drives_.Connect(Request('K', "", "")), DriveResult::RefusedCredentials);
  EXPECT_EQ(asked, 0);
  ConnectRequest request = Request('K', "", "");
  request.interactive = true;
  EXPECT_EQ(drives_.Connect(request), DriveResult::Cancelled);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(drives_.RemoteName('K'), std::nullopt);
}

TEST_F(BookmarkDriveServiceTest, ConnectionWithoutLetterOnlyAuthenticates) {
  auth_.Accept("", "");
  // Letter '\0' only authenticates; the bookmarks file is not even created.
  EXPECT_EQ(drives_.Connect(Request('\0', "", "")), DriveResult::Done);
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(BookmarkDriveServiceTest, SessionConnectionLeavesTheBookmarksAlone) {
  auth_.Accept("", "");
  ConnectRequest request = Request('M', "", "");
  // A non-persistent drive is known only in memory: RemoteName answers, the file stays absent, and
  // Disconnect still works.
  request.persistent = false;
  ASSERT_EQ(drives_.Connect(request), DriveResult::Done);
  EXPECT_EQ(drives_.RemoteName('M'), R"(\\10.0.0.2\HDD_1)");
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(drives_.Disconnect("M:"), DriveResult::Done);
  EXPECT_EQ(drives_.RemoteName('M'), std::nullopt);
}

TEST_F(BookmarkDriveServiceTest, DisconnectRemovesTheBookmarkAndRefusesUnknownDrives) {
  dir_.Write("gtk-3.0/bookmarks", "smb://NAS/A G: A on NAS\nfile:///x X\n");
  // The letter matches in any case, so "g:" removes G and a second try finds nothing; empty or
  // malformed names are refused, and the non-smb line stays.
  const std::pair<const char*, DriveResult> cases[] = {
      {"g:", DriveResult::Done},         {"G:", DriveResult::NotConnected},
      {"H:", DriveResult::NotConnected}, {"", DriveResult::NotConnected},
      {"GG", DriveResult::NotConnected},
  };
  for (const auto& [name, result] : cases) EXPECT_EQ(drives_.Disconnect(name), result) << name;
  EXPECT_EQ(dir_.Read("gtk-3.0/bookmarks"), "file:///x X\n");
}

TEST_F(BookmarkDriveServiceTest, NetworkUserIsTheEffectiveLoginName) {
  // This compares with the effective user's login name.
  EXPECT_EQ(drives_.CurrentNetworkUser(), EffectiveUserName());
}

}  // namespace
}  // namespace tarvix::platform
