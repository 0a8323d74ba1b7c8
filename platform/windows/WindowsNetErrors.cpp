// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsNetErrors.h"

namespace tarvix::platform::windows {
namespace {

// The Windows error numbers the drive calls answer with.
constexpr unsigned long kSuccess = 0;
constexpr unsigned long kAccessDenied = 5;
constexpr unsigned long kBadNetPath = 53;
constexpr unsigned long kBadNetName = 67;
constexpr unsigned long kAlreadyAssigned = 85;
constexpr unsigned long kInvalidPassword = 86;
constexpr unsigned long kBadDevice = 1200;
constexpr unsigned long kDeviceAlreadyRemembered = 1202;
constexpr unsigned long kCannotOpenProfile = 1205;
constexpr unsigned long kBadProfile = 1206;
// This error has a result of its own because the drive service retries a connection on it.
constexpr unsigned long kSessionCredentialConflict = 1219;
constexpr unsigned long kNoNetwork = 1222;
constexpr unsigned long kCancelled = 1223;
constexpr unsigned long kSmbGuestLogonBlocked = 1272;
constexpr unsigned long kLogonFailure = 1326;
constexpr unsigned long kNotConnected = 2250;

// These are CONNECT_UPDATE_PROFILE and CONNECT_INTERACTIVE; kDisconnectFlags in the header uses
// the first value.
constexpr unsigned long kConnectUpdateProfile = 0x1;
constexpr unsigned long kConnectInteractive = 0x8;

}  // namespace

// Several system errors fold into one result: bad password, logon failure and access denied are
// all refused credentials. Any number not listed gives Failed.
DriveResult DriveResultOfNetError(unsigned long error) {
  switch (error) {
    case kSuccess: return DriveResult::Done;
    case kAccessDenied:
    case kInvalidPassword:
    case kLogonFailure: return DriveResult::RefusedCredentials;
    case kBadNetName: return DriveResult::NoSuchShare;
    // A missing host and no network at all both mean the share cannot be reached.
    case kBadNetPath:
    case kNoNetwork: return DriveResult::Unreachable;
    case kAlreadyAssigned:
    // A letter held by a live connection, or only remembered for the next logon, is in use either
    // way.
    case kDeviceAlreadyRemembered: return DriveResult::LetterInUse;
    case kNotConnected: return DriveResult::NotConnected;
    case kBadDevice: return DriveResult::BadLetter;
    case kCancelled: return DriveResult::Cancelled;
    case kCannotOpenProfile:
    case kBadProfile: return DriveResult::ProfileNotSaved;
    case kSessionCredentialConflict: return DriveResult::CredentialConflict;
    case kSmbGuestLogonBlocked: return DriveResult::GuestAccessBlocked;
    default: return DriveResult::Failed;
  }
}

unsigned long ConnectFlagsOf(const ConnectRequest& request) {
  unsigned long flags = 0;
  // For example, a persistent, interactive request gives 0x1 | 0x8 = 0x9, and one with neither
  // gives 0.
  if (request.persistent) flags |= kConnectUpdateProfile;
  if (request.interactive) flags |= kConnectInteractive;
  return flags;
}

}  // namespace tarvix::platform::windows
