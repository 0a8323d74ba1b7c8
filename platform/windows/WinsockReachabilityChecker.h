// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ReachabilityChecker.h"

namespace tarvix::platform::windows {

// An IPv4 TCP connection attempt (non-blocking connect, then a wait bounded by
// the time-out), closed at once. Starts Windows Sockets for itself, so it works
// whether or not anything else in the process has.
class WinsockReachabilityChecker final : public ReachabilityChecker {
 public:
  WinsockReachabilityChecker();
  ~WinsockReachabilityChecker() override;
  WinsockReachabilityChecker(const WinsockReachabilityChecker&) = delete;
  WinsockReachabilityChecker& operator=(const WinsockReachabilityChecker&) = delete;

  bool CanConnect(const std::string& address, std::uint16_t port,
                  std::chrono::milliseconds timeout) override;

 private:
  bool started_ = false;
};

}  // namespace tarvix::platform::windows
