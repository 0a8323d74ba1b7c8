// What the drive service gives the system for each request (the interactive
// prompt cannot be answered under a test, so its call is checked before it is
// made), and the system's real answers for the drives this machine has.
#include "platform/windows/WNetDriveService.h"

#include <windows.h>
#include <winnetwk.h>

#include <gtest/gtest.h>

#include "platform/windows/WNetConnection.h"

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
