// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the drive service gives the system for each request (the interactive
// prompt cannot be answered under a test, so its call is checked before it is
// made, and the connection call itself is replaced to see its arguments and
// give the answers a real Windows gives), and the system's real answers for
// the drives this machine has.
#include "platform/windows/WNetDriveService.h"

#include <windows.h>
#include <winnetwk.h>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/windows/WNetConnection.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsNetErrors.h"

namespace tarvix::platform::windows {
namespace {

TEST(WNetConnectionTest, RequestsBecomeTheCallsArguments) {
  const std::string share = R"(\\10.77.1.2\HDD_1)";
  struct Case {
    ConnectRequest request;
    std::optional<WNetConnection> expected;
  };
  const Case cases[] = {
      // The drive mapping: persistent, with the device's domain and the current password.
      {{'K', share, R"(WORKGROUP\bob)", std::nullopt, true, false},
       WNetConnection{kResourceTypeDisk, "K:", share, R"(WORKGROUP\bob)", std::nullopt,
                      CONNECT_UPDATE_PROFILE}},
      // An empty user and an empty password, not the current ones.
      {{'g', share, "", std::string(), true, false},
       WNetConnection{kResourceTypeDisk, "G:", share, "", std::string(), CONNECT_UPDATE_PROFILE}},
      // "Vista": the system asks for the credentials itself.
      {{'Z', share, "", std::string(), true, true},
       WNetConnection{kResourceTypeDisk, "Z:", share, "", std::string(),
                      CONNECT_UPDATE_PROFILE | CONNECT_INTERACTIVE}},
      // Before writing files: no drive, any resource type, for this session only.
      {{'\0', share + R"(\.systemfile\.codepages\codepage.950)", "", std::string(), false, false},
       WNetConnection{kResourceTypeAny, "", share + R"(\.systemfile\.codepages\codepage.950)", "",
                      std::string(), 0}},
      {{'1', share, "", std::nullopt, true, false}, std::nullopt},
      {{':', share, "", std::nullopt, true, false}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WNetConnectionOf(c.request), c.expected) << c.request.letter;
  EXPECT_EQ(kResourceTypeAny, static_cast<unsigned long>(RESOURCETYPE_ANY));
  EXPECT_EQ(kResourceTypeDisk, static_cast<unsigned long>(RESOURCETYPE_DISK));
}

TEST(WNetConnectionTest, ALetterThatNamesNoDriveIsRefusedBeforeAnyCall) {
  WNetDriveService drives;
  EXPECT_EQ(drives.Connect({'#', R"(\\nas\HDD_1)", "", std::string(), true, false}),
            DriveResult::BadLetter);
}

// A drive service whose connection call records its arguments, one line a
// call, and answers from a queue (success once it is empty).
class RecordedCalls {
 public:
  explicit RecordedCalls(std::deque<unsigned long> answers = {}) : answers_(std::move(answers)) {}

  WNetDriveService Service() {
    return WNetDriveService([this](std::uintptr_t owner, NETRESOURCEW* resource,
                                   const wchar_t* password, const wchar_t* user,
                                   unsigned long flags) -> unsigned long {
      lines_.push_back(Describe(owner, *resource, password, user, flags));
      if (answers_.empty()) return NO_ERROR;
      const unsigned long answer = answers_.front();
      answers_.pop_front();
      return answer;
    });
  }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  static std::string Text(const wchar_t* text) {
    return text ? "\"" + Utf8FromWide(text) + "\"" : "null";
  }
  static std::string Describe(std::uintptr_t owner, const NETRESOURCEW& resource,
                              const wchar_t* password, const wchar_t* user, unsigned long flags) {
    return "owner " + std::to_string(owner) + " type " + std::to_string(resource.dwType) +
           " local " + Text(resource.lpLocalName) + " remote " + Text(resource.lpRemoteName) +
           " provider " + Text(resource.lpProvider) + " user " + Text(user) + " password " +
           Text(password) + " flags " + std::to_string(flags);
  }

  std::deque<unsigned long> answers_;
  std::vector<std::string> lines_;
};

// The connection call gets the request's user name and password each in its
// own place, the persistent flag, and the owner window of the prompt.
TEST(WNetDriveServiceCallTest, TheCallGetsTheRequestAsItIs) {
  const std::string share = R"(\\10.77.1.2\HDD_1)";
  const std::string remote = " remote \"" + share + "\" provider null";
  struct Case {
    ConnectRequest request;
    std::string call;
  };
  const Case cases[] = {
      {{'K', share, R"(WORKGROUP\bob)", "secret", true, false},
       "owner 0 type 1 local \"K:\"" + remote +
           R"( user "WORKGROUP\bob" password "secret" flags 1)"},
      // No password: the system takes the current one.
      {{'k', share, R"(CORP\alice)", std::nullopt, true, false},
       "owner 0 type 1 local \"K:\"" + remote + R"( user "CORP\alice" password null flags 1)"},
      // The system's own prompt, owned by the program's window.
      {{'Z', share, "", std::string(), true, true, 0x30A5C},
       "owner 199260 type 1 local \"Z:\"" + remote + R"( user "" password "" flags 9)"},
      // Before writing files: no drive, for this session only.
      {{'\0', share, "", std::string(), false, false},
       "owner 0 type 0 local null" + remote + R"( user "" password "" flags 0)"},
      // Volume names outside ASCII reach the call whole, whatever the ANSI code page.
      {{'M', "\\\\10.77.1.2\\M\xC3\xBCsik", "", std::string(), true, false},
       "owner 0 type 1 local \"M:\" remote \"\\\\10.77.1.2\\M\xC3\xBCsik\" provider null "
       "user \"\" password \"\" flags 1"},
      {{'N', "\\\\10.77.1.2\\\xE9\x9F\xB3\xE6\xA5\xBD", "", std::string(), true, false},
       "owner 0 type 1 local \"N:\" remote \"\\\\10.77.1.2\\\xE9\x9F\xB3\xE6\xA5\xBD\" provider "
       "null user \"\" password \"\" flags 1"},
  };
  for (const Case& c : cases) {
    RecordedCalls calls;
    EXPECT_EQ(calls.Service().Connect(c.request), DriveResult::Done);
    EXPECT_EQ(calls.Lines(), std::vector<std::string>{c.call});
  }
}

// Windows holds one set of credentials per server: a connection refused as a
// conflict is tried once more with no user and no password, and that attempt
// gives the answer. Other refusals are not tried again.
TEST(WNetDriveServiceCallTest, ACredentialConflictIsTriedOnceWithTheSessionsCredentials) {
  const std::string remote = R"( remote "\\nas\HDD_1" provider null)";
  const std::string first =
      "owner 4660 type 1 local \"G:\"" + remote + R"( user "" password "" flags 9)";
  const std::string retry =
      "owner 4660 type 1 local \"G:\"" + remote + " user null password null flags 9";
  struct Case {
    std::deque<unsigned long> answers;
    DriveResult result;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {{ERROR_SESSION_CREDENTIAL_CONFLICT, NO_ERROR}, DriveResult::Done, {first, retry}},
      {{ERROR_SESSION_CREDENTIAL_CONFLICT, ERROR_SESSION_CREDENTIAL_CONFLICT},
       DriveResult::CredentialConflict,
       {first, retry}},
      {{ERROR_SESSION_CREDENTIAL_CONFLICT, ERROR_CANCELLED},
       DriveResult::Cancelled,
       {first, retry}},
      {{1272}, DriveResult::GuestAccessBlocked, {first}},  // ERROR_SMB_GUEST_LOGON_BLOCKED
      {{ERROR_LOGON_FAILURE}, DriveResult::RefusedCredentials, {first}},
  };
  for (const Case& c : cases) {
    RecordedCalls calls(c.answers);
    EXPECT_EQ(
        calls.Service().Connect({'G', R"(\\nas\HDD_1)", "", std::string(), true, true, 0x1234}),
        c.result)
        << c.answers.front();
    EXPECT_EQ(calls.Lines(), c.calls);
  }
}

// The first letter that nothing uses on this machine.
char FreeLetter() {
  const DWORD used = GetLogicalDrives();
  for (char letter = 'Z'; letter > 'C'; --letter) {
    if ((used & (1u << (letter - 'A'))) == 0) return letter;
  }
  return '\0';
}

TEST(WNetDriveServiceTest, LettersOfLocalDisksAndFreeLetters) {
  const WNetDriveService drives;
  EXPECT_EQ(drives.TypeOf('C'), DriveType::Fixed);
  EXPECT_EQ(drives.TypeOf('c'), DriveType::Fixed);
  EXPECT_FALSE(drives.RemoteName('C'));
  const char free = FreeLetter();
  ASSERT_NE(free, '\0');
  EXPECT_EQ(drives.TypeOf(free), DriveType::NoRootDir);
  EXPECT_FALSE(drives.RemoteName(free));
  EXPECT_EQ(drives.TypeOf('?'), DriveType::NoRootDir);
  EXPECT_FALSE(drives.RemoteName('?'));
}

// Releasing a letter that holds no connection never counts as done.
TEST(WNetDriveServiceTest, NothingToDisconnectIsNoSuccess) {
  WNetDriveService drives;
  const std::string driveName{FreeLetter(), ':'};
  EXPECT_NE(drives.Disconnect(driveName), DriveResult::Done);
  EXPECT_NE(drives.Disconnect(""), DriveResult::Done);
}

// A share that cannot be reached (under Wine no share can) fails the
// connection and leaves the letter free.
TEST(WNetDriveServiceTest, AnUnreachableShareLeavesTheLetterFree) {
  WNetDriveService drives;
  const char free = FreeLetter();
  const DriveResult result =
      drives.Connect({free, R"(\\127.0.0.1\HDD_1)", "", std::string(), false, false});
  EXPECT_NE(result, DriveResult::Done);
  EXPECT_NE(result, DriveResult::BadLetter);
  EXPECT_FALSE(drives.RemoteName(free));
  EXPECT_EQ(drives.TypeOf(free), DriveType::NoRootDir);
}

TEST(WNetDriveServiceTest, TheNetworkUserIsKnown) {
  EXPECT_FALSE(WNetDriveService().CurrentNetworkUser().empty());
}

}  // namespace
}  // namespace tarvix::platform::windows
