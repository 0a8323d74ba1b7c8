// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DriveMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "protocol/FixedText.h"
#include "settings/DriveAccount.h"
#include "settings/LoginCredentials.h"
#include "settings/SettingsMessages.h"

namespace tarvix::settings {
namespace {

using platform::ConnectRequest;
using platform::DriveResult;
using platform::DriveService;

bool Contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

bool IsDone(DriveResult result) { return result == DriveResult::Done; }

// The attempts of one mapping: each connects the same letter to the same share
// with other credentials, with the window as the owner of the system's prompt.
// It keeps the last refusal whose cause the user can act on, for the message:
// a later plain refusal (a cancelled prompt, say) must not hide that Windows
// holds other credentials for the device or refuses guests.
class ShareConnector {
 public:
  ShareConnector(DriveService& drives, char letter, std::string remoteName,
                 std::uintptr_t ownerWindow)
      : drives_(drives),
        letter_(letter),
        remoteName_(std::move(remoteName)),
        ownerWindow_(ownerWindow) {}

  // An account that could not be built counts as refused: nothing is sent.
  bool Try(const std::optional<std::string>& account, std::optional<std::string> password,
           bool interactive = false) {
    if (!account) return false;
    const DriveResult result = drives_.Connect(ConnectRequest{
        letter_, remoteName_, *account, std::move(password), true, interactive, ownerWindow_});
    if (result == DriveResult::CredentialConflict || result == DriveResult::GuestAccessBlocked)
      namedCause_ = result;
    return IsDone(result);
  }

  std::string CurrentNetworkUser() const { return drives_.CurrentNetworkUser(); }

  // What the user is told when no attempt connected.
  const char* FailureMessage() const {
    if (namedCause_ == DriveResult::CredentialConflict) return text::kMapCredentialConflict;
    if (namedCause_ == DriveResult::GuestAccessBlocked) return text::kMapGuestAccessBlocked;
    return text::kMapFailed;
  }

 private:
  DriveService& drives_;
  char letter_;
  std::string remoteName_;
  std::uintptr_t ownerWindow_;
  std::optional<DriveResult> namedCause_;
};

std::string LoginUser(const SettingsContext& context) {
  return std::string(FieldText(context.session.loginUser));
}
std::string LoginPassword(const SettingsContext& context) {
  return std::string(FieldText(context.session.loginPassword));
}

void AskShareUser(SettingsContext& context) {
  RunLoginDialog(context.login, LoginPresetFor(context.state.adminLoginMode, context.system),
                 context.session);
}

// Windows NT: the login dialog first, then the typed credentials a few times.
bool ConnectNt(SettingsContext& context, ShareConnector& share) {
  AskShareUser(context);
  for (int attempt = 0; attempt < kNtConnectAttempts; ++attempt)
    if (share.Try(LoginUser(context), LoginPassword(context))) return true;
  return false;
}

// Without asking: the current network user of the device's domain and the
// current password, or a guest connection when the device names no domain.
bool ConnectSilently(ShareConnector& share, const std::string& domain) {
  if (domain.empty()) return share.Try(std::string(), std::string());
  return share.Try(DomainAccount(domain, share.CurrentNetworkUser()), std::nullopt);
}

bool ConnectAsTypedUser(SettingsContext& context, ShareConnector& share,
                        const std::string& domain) {
  const std::string user = LoginUser(context);
  const auto account =
      domain.empty() ? std::optional<std::string>(user) : DomainAccount(domain, user);
  return share.Try(account, LoginPassword(context));
}

// Other systems: a silent attempt, then the user's credentials; "Vista" asks
// through the system's own prompt instead of the program's dialog.
bool ConnectOther(SettingsContext& context, ShareConnector& share, bool vista) {
  // An unanswered query leaves the domain empty: the account is then the user alone.
  CopyField(context.session.domain, "");
  static_cast<void>(context.operations.QueryDomain());
  const std::string domain(FieldText(context.session.domain));
  if (ConnectSilently(share, domain)) return true;
  if (vista) return share.Try(std::string(), std::string(), true);
  AskShareUser(context);
  return ConnectAsTypedUser(context, share, domain);
}

void RefreshAfterChange(const WindowParts& window, const std::optional<DeviceRow>& row) {
  window.driveLetters.RefreshMappedDrives();
  window.driveLetters.FillDriveLetterCombo();
  if (row) window.volumes.FillVolumeList(*row);
}

void Tell(SettingsContext& context, const char* message, bool success) {
  if (success)
    context.messages.Show(message, text::kCaptionConfirm, MessageIcon::Information);
  else
    context.messages.Show(message, text::kCaptionError, MessageIcon::Stop);
}

bool Connect(SettingsContext& context, ShareConnector& share) {
  const std::string version = context.system.VersionName();
  if (Contains(version, "NT")) return ConnectNt(context, share);
  return ConnectOther(context, share, Contains(version, "Vista"));
}

// The letter's current holder is let go first, so a refused connection leaves
// the letter free rather than half taken over.
bool MapTo(SettingsContext& context, DriveService& drives, ShareConnector& share,
           const std::string& driveName) {
  drives.Disconnect(driveName);
  const bool mapped = Connect(context, share);
  Tell(context, mapped ? text::kMapped : share.FailureMessage(), mapped);
  return mapped;
}

}  // namespace

bool MapNetworkDrive(SettingsContext& context, const WindowParts& window,
                     DriveInUseDialogRunner& inUse, DriveService& drives) {
  context.state.adminLoginMode = LoginMode::ShareUser;
  ResetLogin(context.session, "", "");
  const auto row = window.devices.SelectedDeviceRow();
  if (row) window.selection.SetHost(row->address);
  const auto volume = window.volumes.SelectedVolumeName();
  // Without a device row there is no address to build the share's name from.
  if (!volume || !row) {
    context.messages.Show(text::kSelectDevice, text::kCaptionWarning, MessageIcon::Exclamation);
    return false;
  }
  const auto item = window.driveLetters.DriveComboText();
  if (!item || item->size() < 2) return false;
  if (IsDriveItemInUse(*item)) {
    context.state.reuseDriveAnswer = inUse.Run();
    if (context.state.reuseDriveAnswer == DriveInUseAnswer::Cancel) return false;
  }
  const std::string driveName = DriveNameOf(*item);
  ShareConnector share(drives, driveName[0], ShareRemoteName(row->address, *volume),
                       window.driveLetters.OwnerWindow());
  if (!MapTo(context, drives, share, driveName)) return false;
  RefreshAfterChange(window, row);
  return true;
}

bool UnmapNetworkDrive(SettingsContext& context, const WindowParts& window, DriveService& drives) {
  const auto row = window.devices.SelectedDeviceRow();
  auto text = window.volumes.SelectedVolumeLocation();
  if (!text) text = window.driveLetters.DriveComboText();
  if (!text) return false;
  const std::string driveName = DriveNameOf(*text);
  const bool released = !driveName.empty() && IsDone(drives.Disconnect(driveName));
  Tell(context, released ? text::kUnmapped : text::kUnmapFailed, released);
  if (!released) return false;
  RefreshAfterChange(window, row);
  return true;
}

}  // namespace tarvix::settings
