// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SystemInfo.h"

namespace tarvix::platform::windows {

// The version name from the record GetVersionEx gives a program without a
// compatibility manifest (Windows 8 and later report 6.2, "Vista"), the
// logged-on user, text as the Unicode window shows it (UTF-8), and Winsock's
// dotted-address parser.
class WindowsSystemInfo final : public SystemInfo {
 public:
  std::string VersionName() const override;
  std::string LoggedOnUserName() const override;
  std::string ToSystemText(std::string_view utf8, std::size_t width) const override;
  std::uint32_t ParseDottedAddress(std::string_view text) const override;
};

}  // namespace tarvix::platform::windows
