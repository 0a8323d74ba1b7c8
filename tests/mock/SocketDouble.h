// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "protocol/SocketApi.h"

namespace tarvix::testing {

// What the two socket doubles share: the options a test sets on either, under
// the same names, and the slot of a local address.
class SocketDouble : public SocketApi {
 public:
  // What LocalAddresses() answers, and whether Startup() fails.
  std::vector<std::string> localAddresses{"10.77.1.1"};
  bool startupFails = false;

  bool Startup() override { return !startupFails; }
  std::vector<std::string> LocalAddresses() override { return localAddresses; }

 protected:
  // The slot of `localAddress` among localAddresses; -1 when it is none of them.
  int InterfaceOf(const std::string& localAddress) const {
    auto it = std::find(localAddresses.begin(), localAddresses.end(), localAddress);
    return it == localAddresses.end() ? -1 : static_cast<int>(it - localAddresses.begin());
  }
};

}  // namespace tarvix::testing
