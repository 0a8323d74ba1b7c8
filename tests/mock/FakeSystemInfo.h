// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/SystemInfo.h"

namespace tarvix::testing {

// A system with a chosen version name ("Linux" unless set; "Windows NT 4",
// "Vista" and so on play the old Windows paths) and logged-on user. Its system
// encoding is UTF-8 (text is only cut, on a character boundary) and it parses
// dotted quads only, so it behaves the same whichever system runs the tests.
class FakeSystemInfo final : public platform::SystemInfo {
 public:
  void SetVersionName(std::string name) { versionName_ = std::move(name); }
  void SetUserName(std::string name) { userName_ = std::move(name); }

  std::string VersionName() const override { return versionName_; }
  std::string LoggedOnUserName() const override { return userName_; }
  std::string ToSystemText(std::string_view utf8, std::size_t width) const override;
  std::uint32_t ParseDottedAddress(std::string_view text) const override;

 private:
  std::string versionName_ = "Linux";
  std::string userName_ = "winuser";
};

}  // namespace tarvix::testing
