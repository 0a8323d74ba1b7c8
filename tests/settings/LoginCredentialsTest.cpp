// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/LoginCredentials.h"

#include <gtest/gtest.h>

#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

// Administrator mode gives "admin" with the locked flag, even on a version name that would
// otherwise fix the logon name.
TEST(LoginPreset, AdministratorModeFixesAdmin) {
  testing::FakeSystemInfo system;
  system.SetVersionName("Windows ME");
  EXPECT_EQ(LoginPresetFor(LoginMode::Administrator, system), (LoginPreset{"admin", true}));
}

// On "Windows 98" and "Windows ME" the share-user preset takes the system's logon name and locks
// it.
TEST(LoginPreset, Windows98AndMeFixTheLogonName) {
  testing::FakeSystemInfo system;
  for (const char* name : {"Windows 98", "Windows ME"}) {
    system.SetVersionName(name);
    EXPECT_EQ(LoginPresetFor(LoginMode::ShareUser, system), (LoginPreset{"winuser", true}));
  }
}

// Any other version name, including "Windows NT 4" and "Vista", gives an empty name the user may
// edit.
TEST(LoginPreset, OtherSystemsStartEmptyAndEditable) {
  testing::FakeSystemInfo system;
  for (const char* name : {"Linux", "Windows XP", "Vista", "Windows NT 4"}) {
    system.SetVersionName(name);
    EXPECT_EQ(LoginPresetFor(LoginMode::ShareUser, system), (LoginPreset{"", false}));
  }
}

// A 300-character logon name comes back as 127 bytes.
TEST(LoginPreset, LongLogonNameIsHeldToItsBuffer) {
  testing::FakeSystemInfo system;
  system.SetVersionName("Windows ME");
  system.SetUserName(std::string(300, 'u'));
  EXPECT_EQ(LoginPresetFor(LoginMode::ShareUser, system).userName.size(), 127u);
}

// Each stored field keeps at most 15 bytes, so a 16-character name or password loses its last
// character.
TEST(StoreLoginEntry, SixteenCharactersAreCutToTheFifteenTheFieldHolds) {
  DeviceSession session;
  StoreLoginEntry({"abcdefghijklmnop", "0123456789ABCDEF"}, session);
  EXPECT_EQ(FieldText(session.loginUser), "abcdefghijklmno");
  EXPECT_EQ(FieldText(session.loginPassword), "0123456789ABCDE");
}

// Fourteen ASCII letters plus the two-byte é make 16 bytes. A cut at 15 would fall inside é, so
// the whole character goes and 14 bytes remain.
TEST(StoreLoginEntry, CutNeverSplitsACharacter) {
  DeviceSession session;
  StoreLoginEntry({"abcdefghijklmn\xC3\xA9", ""}, session);  // 'é' would end at byte 16
  EXPECT_EQ(FieldText(session.loginUser), "abcdefghijklmn");
}

// With the runner cancelling, the user and password set by ResetLogin stay as they were, including
// the empty password.
TEST(RunLoginDialog, CancelKeepsWhatTheCallerSet) {
  DeviceSession session;
  ResetLogin(session, "admin", "");
  testing::FakeLoginRunner runner;
  RunLoginDialog(runner, {"admin", true}, session);
  EXPECT_EQ(FieldText(session.loginUser), "admin");
  EXPECT_EQ(FieldText(session.loginPassword), "");
}

}  // namespace
}  // namespace tarvix::settings
