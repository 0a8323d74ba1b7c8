// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/LoginCredentials.h"

#include <cstring>

#include "common/CutUtf8.h"
#include "protocol/FixedText.h"

namespace tarvix::settings {
namespace {

// Matches ME or 98 anywhere in the version name.
bool UsesLogonName(const std::string& versionName) {
  return versionName.find("ME") != std::string::npos || versionName.find("98") != std::string::npos;
}

template <size_t N>
void StoreField(char (&field)[N], std::string_view text) {
  // Clearing the whole field first and copying at most N - 1 bytes, cut on a UTF-8 boundary, keeps
  // the last byte zero as the terminator.
  std::memset(field, 0, N);
  CopyField(field, CutUtf8(text, N - 1));
}

}  // namespace

LoginPreset LoginPresetFor(LoginMode adminLoginMode, const platform::SystemInfo& system) {
  // The administrator preset is fixed and locked, whatever the system.
  if (adminLoginMode == LoginMode::Administrator) return {"admin", true};
  if (UsesLogonName(system.VersionName())) {
    std::string name = system.LoggedOnUserName();
    // The logged-on name is cut to 127 bytes, one less than its buffer size.
    return {std::string(CutUtf8(name, kLogonNameBufferSize - 1)), true};
  }
  return {"", false};
}

void StoreLoginEntry(const LoginEntry& entry, DeviceSession& session) {
  ResetLogin(session, entry.userName, entry.password);
}

void ResetLogin(DeviceSession& session, std::string_view user, std::string_view password) {
  StoreField(session.loginUser, user);
  StoreField(session.loginPassword, password);
}

void RunLoginDialog(LoginDialogRunner& runner, const LoginPreset& preset, DeviceSession& session) {
  // Run returns nothing on cancel, and then the session is not touched.
  if (auto entry = runner.Run(preset)) StoreLoginEntry(*entry, session);
}

}  // namespace tarvix::settings
