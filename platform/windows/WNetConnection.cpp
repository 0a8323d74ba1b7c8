// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WNetConnection.h"

#include "platform/DriveLetter.h"
#include "platform/windows/WindowsNetErrors.h"

namespace tarvix::platform::windows {
namespace {

std::optional<std::string> DriveNameOf(char letter) {
  if (letter == '\0') return std::string();
  const auto normal = NormalDriveLetter(letter);
  if (!normal) return std::nullopt;
  return std::string{*normal, ':'};
}

}  // namespace

std::optional<WNetConnection> WNetConnectionOf(const ConnectRequest& request) {
  auto localName = DriveNameOf(request.letter);
  if (!localName) return std::nullopt;
  // A drive is a disk; a connection without one, made before files are
  // written to the share, is to a resource of any type.
  const unsigned long type = localName->empty() ? kResourceTypeAny : kResourceTypeDisk;
  return WNetConnection{type,
                        std::move(*localName),
                        request.remoteName,
                        request.account,
                        request.password,
                        ConnectFlagsOf(request)};
}

}  // namespace tarvix::platform::windows
