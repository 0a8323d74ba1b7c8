// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/FirewallProbe.h"

namespace tarvix::testing {

// Answers with the facts a test sets.
class FakeFirewallProbe final : public platform::FirewallProbe {
 public:
  platform::FirewallFacts Read() const override { return facts; }

  platform::FirewallFacts facts;
};

}  // namespace tarvix::testing
