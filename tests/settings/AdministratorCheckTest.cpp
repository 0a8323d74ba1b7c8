// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/AdministratorCheck.h"

#include <gtest/gtest.h>

#include "tests/settings/support/SettingsHarness.h"

namespace tarvix::settings {
namespace {

using testing::ShownMessage;

// Each test starts in Administrator login mode; `wrong` is the one refusal message any failing
// check is expected to show.
class AdministratorCheck : public ::testing::Test {
 protected:
  void SetUp() override { h.state.adminLoginMode = LoginMode::Administrator; }
  testing::SettingsHarness h;
  const ShownMessage wrong{"Wrong administrator password input!", "Error", MessageIcon::Stop};
};

// The fake has no administrator password set, so the first try, with an empty password, succeeds.
// No dialog opens, and the stale session password is never sent.
TEST_F(AdministratorCheck, EmptyPasswordAcceptedWithoutDialog) {
  CopyField(h.session.loginPassword, "stale");
  EXPECT_TRUE(VerifyAdministrator(h.context));
  EXPECT_TRUE(h.login.presets.empty());
  EXPECT_EQ(h.operations.log, std::vector<std::string>{"VerifyLogin admin/"});
}

// The empty password is always tried first. Only when it is refused is the dialog opened, preset
// to "admin", and then the typed password is tried.
TEST_F(AdministratorCheck, TypedPasswordIsTriedAfterTheEmptyOne) {
  h.operations.adminPassword = "secret";
  h.login.script.push_back(LoginEntry{"admin", "secret"});
  EXPECT_TRUE(VerifyAdministrator(h.context));
  EXPECT_EQ(h.login.presets, std::vector<LoginPreset>{(LoginPreset{"admin", true})});
  EXPECT_EQ(h.operations.log,
            (std::vector<std::string>{"VerifyLogin admin/", "VerifyLogin admin/secret"}));
  EXPECT_TRUE(h.messages.shown.empty());
}

// With no scripted entry the dialog counts as cancelled; the test expects a second empty-password
// try and then the refusal message.
TEST_F(AdministratorCheck, CancelSendsTheDefaultsAgainAndComplains) {
  h.operations.adminPassword = "secret";
  EXPECT_FALSE(VerifyAdministrator(h.context));
  EXPECT_EQ(h.operations.log,
            (std::vector<std::string>{"VerifyLogin admin/", "VerifyLogin admin/"}));
  EXPECT_EQ(h.messages.shown, std::vector<ShownMessage>{wrong});
}

// The second call has the correct password, but answers=false keeps the fake silent, so it is
// refused with the same message.
TEST_F(AdministratorCheck, WrongPasswordOrSilentDeviceIsRefused) {
  h.operations.adminPassword = "secret";
  h.login.script.push_back(LoginEntry{"admin", "guess"});
  EXPECT_FALSE(VerifyAdministrator(h.context));
  h.operations.answers = false;
  h.login.script.push_back(LoginEntry{"admin", "secret"});
  EXPECT_FALSE(VerifyAdministrator(h.context));
  EXPECT_EQ(h.messages.shown, (std::vector<ShownMessage>{wrong, wrong}));
}

// Nothing after the check needs the password, so none stays in the session,
// whatever the device said.
TEST_F(AdministratorCheck, ThePasswordLeavesTheSessionWithTheCheck) {
  // Whether the device accepts or refuses, the session keeps the user name and ends with an empty
  // password.
  h.operations.adminPassword = "secret";
  for (const char* typed : {"secret", "guess"}) {
    h.login.script.push_back(LoginEntry{"admin", typed});
    EXPECT_EQ(VerifyAdministrator(h.context), std::string(typed) == "secret") << typed;
    EXPECT_EQ(h.operations.log.back(), std::string("VerifyLogin admin/") + typed);
    EXPECT_STREQ(h.session.loginPassword, "") << typed;
    EXPECT_STREQ(h.session.loginUser, "admin") << typed;
  }
}

}  // namespace
}  // namespace tarvix::settings
