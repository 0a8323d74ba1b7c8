// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DriveMapping.h"

#include <gtest/gtest.h>

#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

using platform::DriveResult;
using testing::ShownMessage;
using Log = std::vector<std::string>;

// "account|password|flags" of one connection request; "-" for the current password.
std::string Describe(const platform::ConnectRequest& r) {
  return std::string(1, r.letter) + " " + r.remoteName + " " + r.account + "|" +
         (r.password ? *r.password : "-") + (r.persistent ? "|persistent" : "") +
         (r.interactive ? "|interactive" : "");
}

// Each expected message carries its caption and icon, so a test catches a wrong icon as well as
// wrong text.
const ShownMessage kMapped{"Successfully mapped drive.", "Confirm", MessageIcon::Information};
const ShownMessage kMapFailed{"Failed to map drive.", "Error", MessageIcon::Stop};
const ShownMessage kConflict{
    "Failed to map drive.\nWindows already has a connection to this device with other "
    "credentials. Disconnect the device's other drives, or sign out of Windows and in again, then "
    "try again.",
    "Error", MessageIcon::Stop};
const ShownMessage kGuestBlocked{
    "Failed to map drive.\nWindows refuses guest access to this device's share. Map the drive "
    "with an account and password of the device, or have an administrator allow insecure guest "
    "logons (Group Policy: Lanman Workstation, \"Enable insecure guest logons\").",
    "Error", MessageIcon::Stop};
const ShownMessage kSelect{"Please select a device in the above section.", "Warning",
                           MessageIcon::Exclamation};
const ShownMessage kUnmapFailed{
    "Unable to disconnect this drive.\nPlease select a drive to disconnect and verify that the "
    "drive is not being accessed.",
    "Error", MessageIcon::Stop};
const std::string kShare = "K \\\\10.77.1.2\\HDD_1 ";

class DriveMapping : public ::testing::Test {
 protected:
  // Only mapping takes the drive-in-use runner; unmapping never asks for confirmation.
  bool Map() { return MapNetworkDrive(h.context, panel.Parts(), inUse, drives); }
  bool Unmap() { return UnmapNetworkDrive(h.context, panel.Parts(), drives); }
  // Recorded requests are turned into Describe strings in the order they were made, so a test
  // checks both the attempts and their sequence.
  Log Connects() const {
    Log out;
    for (const auto& r : drives.Connects()) out.push_back(Describe(r));
    return out;
  }
  // Because the request's password is optional, a request with no password ("-") never equals the
  // given string, so attempts with the current password are always refused here.
  void AcceptOnly(std::string account, std::string password) {
    drives.SetAcceptance([=](const platform::ConnectRequest& r) {
      return r.account == account && r.password == password;
    });
  }
  void RefuseAll() {
    drives.SetAcceptance([](const auto&) { return false; });
  }
  // Queues one answer for the login dialog; a dialog shown with nothing queued counts as
  // cancelled.
  void TypeLogin(std::string user, std::string password) {
    h.login.script.push_back(LoginEntry{std::move(user), std::move(password)});
  }

  testing::SettingsHarness h;
  testing::FakeWindowParts panel;
  testing::FakeDriveInUseRunner inUse;
  testing::FakeDriveService drives;
};

// The letter is free, so no confirmation is run. K: is still disconnected first, then mapped as
// guest with empty credentials; the mode becomes ShareUser and the panel refreshes in three steps.
TEST_F(DriveMapping, FreeLetterIsMappedAsGuestWithoutConfirmation) {
  h.state.adminLoginMode = LoginMode::Administrator;
  CopyField(h.session.loginPassword, "adminpw");
  EXPECT_TRUE(Map());
  EXPECT_EQ(h.state.adminLoginMode, LoginMode::ShareUser);
  EXPECT_EQ(inUse.runs, 0);
  EXPECT_EQ(drives.Disconnects(), Log{"K:"});
  EXPECT_EQ(Connects(), Log{kShare + "||persistent"});
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{kMapped});
  EXPECT_EQ(panel.selection.Host(), "10.77.1.2");
  EXPECT_EQ(panel.log,
            (Log{"RefreshMappedDrives", "FillDriveLetterCombo", "FillVolumeList NAS 10.77.1.2"}));
}

// A combo item naming a remote marks the letter as in use. Cancel is stored in the state and stops
// before any disconnect; Ok goes on to disconnect and connect.
TEST_F(DriveMapping, LetterInUseNeedsConfirmation) {
  panel.driveItem = "K: \\\\server\\music";
  inUse.answer = DriveInUseAnswer::Cancel;
  EXPECT_FALSE(Map());
  EXPECT_EQ(h.state.reuseDriveAnswer, DriveInUseAnswer::Cancel);
  EXPECT_TRUE(drives.Disconnects().empty());
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_TRUE(panel.log.empty());

  inUse.answer = DriveInUseAnswer::Ok;
  EXPECT_TRUE(Map());
  EXPECT_EQ(h.state.reuseDriveAnswer, DriveInUseAnswer::Ok);
  EXPECT_EQ(drives.Disconnects(), Log{"K:"});
  EXPECT_EQ(Connects(), Log{kShare + "||persistent"});
}

// NT versions show the login dialog first, preset empty and false, then retry the typed
// credentials six times in all. The device is never asked for its domain.
TEST_F(DriveMapping, WindowsNtAsksFirstThenTriesSixTimes) {
  h.system.SetVersionName("Windows NT 4");
  TypeLogin("bob", "pw");
  RefuseAll();
  EXPECT_FALSE(Map());
  EXPECT_EQ(h.login.presets, std::vector<LoginPreset>{(LoginPreset{"", false})});
  EXPECT_EQ(Connects(), Log(6, kShare + "bob|pw|persistent"));
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{kMapFailed});
  EXPECT_TRUE(h.operations.log.empty());
  EXPECT_TRUE(panel.log.empty());
  EXPECT_EQ(drives.Disconnects(), Log{"K:"});
}

// The third request is accepted, so exactly three are made.
TEST_F(DriveMapping, WindowsNtStopsAtTheFirstSuccess) {
  h.system.SetVersionName("Windows NT 3.51");
  int calls = 0;
  drives.SetAcceptance([&](const auto&) { return ++calls == 3; });
  EXPECT_TRUE(Map());
  EXPECT_EQ(drives.Connects().size(), 3u);
}

// The domain comes from QueryDomain. The first try is the network user "alice" under that domain
// with the current password; the typed "bob" gets the same domain prefix.
TEST_F(DriveMapping, DomainDeviceTriesTheNetworkUserThenTheTypedOne) {
  h.system.SetVersionName("Windows XP");
  h.operations.domain = "CORP";
  AcceptOnly("CORP\\bob", "pw");
  TypeLogin("bob", "pw");
  EXPECT_TRUE(Map());
  EXPECT_EQ(h.operations.log, Log{"QueryDomain"});
  EXPECT_EQ(Connects(),
            (Log{kShare + "CORP\\alice|-|persistent", kShare + "CORP\\bob|pw|persistent"}));
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{kMapped});
}

// Without a domain, guest is tried first and the typed user is sent without a prefix.
TEST_F(DriveMapping, NoDomainTriesGuestThenTheTypedUserAlone) {
  AcceptOnly("bob", "pw");
  TypeLogin("bob", "pw");
  EXPECT_TRUE(Map());
  EXPECT_EQ(Connects(), (Log{kShare + "||persistent", kShare + "bob|pw|persistent"}));
}

// The device gives no domain, so the session's "OLD" is not used: both attempts go out with empty
// credentials.
TEST_F(DriveMapping, StaleDomainIsForgottenWhenTheDeviceDoesNotAnswer) {
  CopyField(h.session.domain, "OLD");
  RefuseAll();
  EXPECT_FALSE(Map());
  EXPECT_EQ(Connects(), (Log{kShare + "||persistent", kShare + "||persistent"}));
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{kMapFailed});
}

// On Vista no login dialog is shown; the second attempt is marked interactive so the system
// prompts instead.
TEST_F(DriveMapping, VistaLetsTheSystemAskInstead) {
  h.system.SetVersionName("Vista");  // every 6.x system
  RefuseAll();
  EXPECT_FALSE(Map());
  EXPECT_TRUE(h.login.presets.empty());
  EXPECT_EQ(Connects(), (Log{kShare + "||persistent", kShare + "||persistent|interactive"}));
}

// The system's own prompt, and every attempt before it, is owned by the window.
TEST_F(DriveMapping, TheWindowOwnsEveryAttempt) {
  h.system.SetVersionName("Vista");
  // The window's handle is expected unchanged on each request, the interactive one included.
  panel.ownerWindow = 0x5A17;
  RefuseAll();
  EXPECT_FALSE(Map());
  ASSERT_EQ(drives.Connects().size(), 2u);
  for (const auto& request : drives.Connects()) EXPECT_EQ(request.ownerWindow, 0x5A17u);
  EXPECT_TRUE(drives.Connects().back().interactive);
}

// Refusals the user can do something about are named, even when a later
// attempt (the system's prompt) ends in a plain refusal or is cancelled.
struct RefusalCase {
  const char* name;
  std::vector<platform::DriveResult> results;  // of the silent and the prompted attempt
  ShownMessage message;
};
// Prints only the case name, so a failing row can be told apart in the output.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class NamedRefusal : public DriveMapping, public ::testing::WithParamInterface<RefusalCase> {};

// Results are queued in order for the two attempts; Map is expected to succeed only when the
// expected message is the success one.
TEST_P(NamedRefusal, TheMessageNamesTheCause) {
  h.system.SetVersionName("Vista");
  drives.QueueConnectResults(GetParam().results);
  EXPECT_EQ(Map(), GetParam().message == kMapped);
  EXPECT_EQ(drives.Connects().size(), 2u);
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{GetParam().message});
}

// By these rows, a credential conflict in either attempt wins; a blocked guest is named when the
// prompt is cancelled; a later success wins over all; a plain refusal gives the generic failure.
INSTANTIATE_TEST_SUITE_P(
    Results, NamedRefusal,
    ::testing::Values(
        RefusalCase{"Conflict",
                    {DriveResult::CredentialConflict, DriveResult::CredentialConflict},
                    kConflict},
        RefusalCase{"ConflictThenRefused",
                    {DriveResult::CredentialConflict, DriveResult::RefusedCredentials},
                    kConflict},
        RefusalCase{"GuestBlockedThenCancelled",
                    {DriveResult::GuestAccessBlocked, DriveResult::Cancelled},
                    kGuestBlocked},
        RefusalCase{"GuestBlockedThenConflict",
                    {DriveResult::GuestAccessBlocked, DriveResult::CredentialConflict},
                    kConflict},
        RefusalCase{"GuestBlockedThenMapped",
                    {DriveResult::GuestAccessBlocked, DriveResult::Done},
                    kMapped},
        RefusalCase{
            "Refused", {DriveResult::RefusedCredentials, DriveResult::Cancelled}, kMapFailed}),
    [](const auto& param) { return std::string(param.param.name); });

// Windows 98 presets the dialog with the system's logon name, here "winuser" from the harness, and
// true.
TEST_F(DriveMapping, Windows98PresetsTheLogonName) {
  h.system.SetVersionName("Windows 98");
  RefuseAll();
  Map();
  EXPECT_EQ(h.login.presets, std::vector<LoginPreset>{(LoginPreset{"winuser", true})});
}

// The 127-character domain plus the 200-character network user is never sent. The typed attempt,
// 127 + 1 + 3 = 131 characters of account, is sent and accepted.
TEST_F(DriveMapping, AnAccountTooLongForItsBufferIsNotTried) {
  h.operations.domain = std::string(127, 'd');
  drives.SetNetworkUser(std::string(200, 'u'));
  TypeLogin("bob", "pw");
  EXPECT_TRUE(Map());
  EXPECT_EQ(Connects(), Log{kShare + std::string(127, 'd') + "\\bob|pw|persistent"});
}

// A missing volume or device row is warned about the same way, before anything is disconnected or
// connected.
TEST_F(DriveMapping, NoVolumeOrNoDeviceRowIsReported) {
  panel.volumeName.reset();
  EXPECT_FALSE(Map());
  panel.volumeName = "HDD_1";
  panel.deviceRow.reset();
  EXPECT_FALSE(Map());
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{kSelect, kSelect}));
  EXPECT_TRUE(drives.Disconnects().empty());
  EXPECT_TRUE(drives.Connects().empty());
}

// With no drive letter the mapping stops with no message and no disconnect.
TEST_F(DriveMapping, NoDriveLetterStopsSilently) {
  panel.driveItem.reset();
  EXPECT_FALSE(Map());
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_TRUE(drives.Disconnects().empty());
}

// A mapping that starts where an Apply left off: the administrator's name and
// password are still in the login fields. A cancelled share login must send
// empty credentials to the share, never the administrator's.
struct StaleLoginCase {
  const char* name;
  const char* versionName;
  std::optional<std::string> domain;
  Log connects;
};
void PrintTo(const StaleLoginCase& c, std::ostream* os) { *os << c.name; }

// Reuses the DriveMapping fixture, so each path starts from the same panel and fakes.
class StaleLogin : public DriveMapping, public ::testing::WithParamInterface<StaleLoginCase> {};

// The login dialog is expected once and cancelled. The stale administrator name and password must
// then be cleared, never sent, leaving both login fields empty.
TEST_P(StaleLogin, CancelledShareLoginSendsEmptyCredentials) {
  h.system.SetVersionName(GetParam().versionName);
  h.operations.domain = GetParam().domain;
  CopyField(h.session.loginUser, "admin");
  CopyField(h.session.loginPassword, "adminpw");
  RefuseAll();
  EXPECT_FALSE(Map());
  EXPECT_EQ(h.login.presets.size(), 1u);  // shown once, and cancelled
  EXPECT_EQ(Connects(), GetParam().connects);
  EXPECT_STREQ(h.session.loginUser, "");
  EXPECT_STREQ(h.session.loginPassword, "");
}

// An empty domain answer behaves like none here. With "CORP" the second attempt carries only the
// prefix and an empty password; on NT all six attempts are empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, StaleLogin,
    ::testing::Values(
        StaleLoginCase{"NoDomain", "Linux", "", {kShare + "||persistent", kShare + "||persistent"}},
        StaleLoginCase{"Domain",
                       "Linux",
                       "CORP",
                       {kShare + "CORP\\alice|-|persistent", kShare + "CORP\\||persistent"}},
        StaleLoginCase{"WindowsNt", "Windows NT 4", std::nullopt, Log(6, kShare + "||persistent")}),
    [](const auto& param) { return std::string(param.param.name); });

// The selected volume's location names the letter to drop. Success confirms and refreshes the
// drives, the letter combo and the volume list.
TEST_F(DriveMapping, UnmapDisconnectsTheSelectedVolumesLetter) {
  drives.MapRemote('G', "\\\\10.77.1.2\\HDD_1");
  panel.volumeLocation = "G:";
  EXPECT_TRUE(Unmap());
  EXPECT_EQ(drives.Disconnects(), Log{"G:"});
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{{"Successfully unmapped drive.", "Confirm",
                                                          MessageIcon::Information}}));
  EXPECT_EQ(panel.log,
            (Log{"RefreshMappedDrives", "FillDriveLetterCombo", "FillVolumeList NAS 10.77.1.2"}));
}

// With no volume chosen the combo's letter is used; with no device row the volume list is not
// refilled.
TEST_F(DriveMapping, UnmapWithoutVolumeUsesTheComboLetter) {
  panel.volumeName.reset();
  panel.driveItem = "Y: \\\\other\\share";
  drives.MapRemote('Y', "\\\\other\\share");
  panel.deviceRow.reset();
  EXPECT_TRUE(Unmap());
  EXPECT_EQ(drives.Disconnects(), Log{"Y:"});
  EXPECT_EQ(panel.log, (Log{"RefreshMappedDrives", "FillDriveLetterCombo"}));
}

// An empty location is refused before any disconnect. A letter that is not connected fails too;
// both show the same message and refresh nothing.
TEST_F(DriveMapping, UnmapFailuresAreReportedAndNothingIsRefreshed) {
  panel.volumeLocation = "";
  EXPECT_FALSE(Unmap());
  EXPECT_TRUE(drives.Disconnects().empty());
  panel.volumeLocation = "G:";  // not connected
  EXPECT_FALSE(Unmap());
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{kUnmapFailed, kUnmapFailed}));
  EXPECT_TRUE(panel.log.empty());
}

// With no combo item, unmapping stops with no message and no disconnect, even with a volume
// selected.
TEST_F(DriveMapping, UnmapWithNothingChosenStopsSilently) {
  panel.driveItem.reset();
  EXPECT_FALSE(Unmap());
  EXPECT_TRUE(h.messages.shown.empty());
  EXPECT_TRUE(drives.Disconnects().empty());
}

}  // namespace
}  // namespace tarvix::settings
