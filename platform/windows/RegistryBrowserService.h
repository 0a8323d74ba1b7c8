// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/BrowserService.h"

namespace tarvix::platform::windows {

// The default browser as the system registers it for the start menu: the
// default value of "Software\Clients\StartMenuInternet" names it, and the
// default value of "Software\Clients\StartMenuInternet\<name>\shell\open\command"
// holds its command line. Read only; a missing key or value, or a value of 120
// characters or more, reads as empty.
class RegistryBrowserService final : public BrowserService {
 public:
  // Where the keys are looked up: the machine's registration, or (for tests)
  // the user's own hive.
  enum class Root { LocalMachine, CurrentUser };

  explicit RegistryBrowserService(Root root = Root::LocalMachine) : root_(root) {}

  std::string DefaultBrowserName() const override;
  std::string BrowserCommand(const std::string& browserName) const override;

 private:
  Root root_;
};

}  // namespace tarvix::platform::windows
