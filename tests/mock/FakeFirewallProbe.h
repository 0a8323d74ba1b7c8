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
