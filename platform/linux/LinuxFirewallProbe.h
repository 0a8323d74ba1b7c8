// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>

#include "platform/FirewallProbe.h"

namespace tarvix::platform {

// ufw and firewalld, as an ordinary user sees them: ufw's own setting in
// /etc/ufw/ufw.conf (readable by everyone) and a running firewalld process in
// /proc. Other packet filters (nftables or iptables rules of their own) need
// privileges to read and are not looked at. `root` stands in for "/" in tests.
class LinuxFirewallProbe final : public FirewallProbe {
 public:
  explicit LinuxFirewallProbe(std::string root = "/") : root_(std::move(root)) {}
  FirewallFacts Read() const override;

 private:
  bool UfwEnabled() const;
  bool FirewalldRunning() const;

  std::string root_;
};

}  // namespace tarvix::platform
