// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeSmbAuthenticator.h"

namespace tarvix::testing {

using platform::SmbAuthResult;

// Stores the account as SmbAccount::Split gives it, so Authenticate compares split forms; a
// nullopt password matches only a nullopt password.
void FakeSmbAuthenticator::Accept(const std::string& account, std::optional<std::string> password) {
  accepted_.push_back({platform::SmbAccount::Split(account), std::move(password)});
}

SmbAuthResult FakeSmbAuthenticator::Authenticate(const platform::UncPath& share,
                                                 const platform::SmbCredentials& credentials) {
  // The attempt is recorded before matching, and the share plays no part in the result.
  attempts_.push_back({share, credentials});
  for (const auto& accepted : accepted_) {
    // The first accepted entry that matches both account and password wins; duplicate entries
    // change nothing.
    if (accepted.account == credentials.account && accepted.password == credentials.password) {
      return SmbAuthResult::Accepted;
    }
  }
  return otherwise_;
}

}  // namespace tarvix::testing
