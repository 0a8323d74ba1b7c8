// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/AdministratorCheck.h"

#include <string>

#include "protocol/FixedText.h"
#include "settings/LoginCredentials.h"
#include "settings/SettingsMessages.h"

namespace tarvix::settings {
namespace {

bool Check(SettingsContext& context) {
  ResetLogin(context.session, "admin", "");
  if (context.operations.VerifyLogin().Accepted()) return true;
  RunLoginDialog(context.login, LoginPresetFor(context.state.adminLoginMode, context.system),
                 context.session);
  if (context.operations.VerifyLogin().Accepted()) return true;
  context.messages.Show(text::kWrongAdminPassword, text::kCaptionError, MessageIcon::Stop);
  return false;
}

}  // namespace

// Nothing after the check reads the administrator's password: the changes it
// allows go to the device without it, and a drive mapping starts from empty
// credentials. So it leaves the session with the check, whatever the verdict.
bool VerifyAdministrator(SettingsContext& context) {
  const bool accepted = Check(context);
  const std::string user(FieldText(context.session.loginUser));
  ResetLogin(context.session, user, "");
  return accepted;
}

}  // namespace tarvix::settings
