// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DriveAccount.h"

namespace tarvix::settings {

std::optional<std::string> DomainAccount(std::string_view domain, std::string_view user) {
  std::string account = std::string(domain) + "\\" + std::string(user);
  // Example: with a limit of 260, the domain and the user together may hold at most 258
  // characters, since the backslash takes one.
  if (account.size() >= kAccountBufferSize) return std::nullopt;
  return account;
}

std::string ShareRemoteName(std::string_view address, std::string_view volume) {
  return "\\\\" + std::string(address) + "\\" + std::string(volume);
}

// A shorter item yields what it has, and an empty one yields an empty name.
std::string DriveNameOf(std::string_view item) { return std::string(item.substr(0, 2)); }

// Example: "K:" is free, while any item longer than four characters counts as in use.
bool IsDriveItemInUse(std::string_view item) { return item.size() > 4; }

}  // namespace tarvix::settings
