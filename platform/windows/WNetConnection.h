// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "platform/DriveService.h"

namespace tarvix::platform::windows {

// What WNetAddConnection3 is given for one ConnectRequest: the connection
// record's type and names, the credentials and the flags (the owner window
// goes to the call as the request names it).
struct WNetConnection {
  unsigned long resourceType = 0;       // RESOURCETYPE_DISK for a drive, RESOURCETYPE_ANY without
  std::string localName;                // "K:", or empty for a connection without a drive
  std::string remoteName;               // "\\SERVER\SHARE" as requested
  std::string user;                     // the account; empty for an empty user name
  std::optional<std::string> password;  // none: the system uses the current password
  unsigned long flags = 0;              // CONNECT_UPDATE_PROFILE, CONNECT_INTERACTIVE

  bool operator==(const WNetConnection&) const = default;
};

inline constexpr unsigned long kResourceTypeAny = 0;   // RESOURCETYPE_ANY
inline constexpr unsigned long kResourceTypeDisk = 1;  // RESOURCETYPE_DISK

// The call's arguments for `request`; none when its letter names no drive
// (a letter of either case, or '\0' for no drive).
std::optional<WNetConnection> WNetConnectionOf(const ConnectRequest& request);

}  // namespace tarvix::platform::windows
