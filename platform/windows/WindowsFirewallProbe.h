// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/FirewallProbe.h"

namespace tarvix::platform::windows {

// Windows Defender Firewall through its COM interface (INetFwPolicy2), as any
// user may read it: whether it is on for the current network, whether that
// network is public, and whether the setup program's allow rules are there.
// What cannot be read (Wine has no firewall) stays Unknown.
class WindowsFirewallProbe final : public FirewallProbe {
 public:
  FirewallFacts Read() const override;
};

// The names the setup program gives its inbound rules for UDP 13579, one for
// each program.
inline constexpr const wchar_t* kWindowRuleName = L"Tarvix Storage Utility";
inline constexpr const wchar_t* kToolRuleName = L"Tarvix Storage Utility command-line tool";

}  // namespace tarvix::platform::windows
