// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WinsockReachabilityChecker.h"

#include <winsock2.h>

#include <gtest/gtest.h>

namespace tarvix::platform::windows {
namespace {

using namespace std::chrono_literals;

// Windows Sockets for the test's own sockets, started apart from the checker's.
class WinsockSession {
 public:
  WinsockSession() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  ~WinsockSession() { WSACleanup(); }
};

// A TCP socket on 127.0.0.1 with a port of the system's choice, listening or only bound.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(bool listening) : handle_(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    bind(handle_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (listening) listen(handle_, 4);
    getsockname(handle_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackSocket() { closesocket(handle_); }
  std::uint16_t Port() const { return port_; }

 private:
  SOCKET handle_;
  std::uint16_t port_ = 0;
};

TEST(WinsockReachabilityCheckerTest, ListeningPortIsReachable) {
  const WinsockSession session;
  const LoopbackSocket listener(true);
  EXPECT_TRUE(WinsockReachabilityChecker().CanConnect("127.0.0.1", listener.Port(), 5000ms));
}

// A bound port that does not listen refuses the connection.
TEST(WinsockReachabilityCheckerTest, ClosedPortAndBadAddressesAreNot) {
  const WinsockSession session;
  const LoopbackSocket closed(false);
  WinsockReachabilityChecker checker;
  EXPECT_FALSE(checker.CanConnect("127.0.0.1", closed.Port(), 5000ms));
  for (const char* address : {"", "nas", "127.0.0.256", "::1"}) {
    EXPECT_FALSE(checker.CanConnect(address, 80, 5000ms)) << address;
  }
}

// Nothing else has started Windows Sockets here: the checker's own start is
// what lets the listener be made at all.
TEST(WinsockReachabilityCheckerTest, TheCheckerStartsWindowsSocketsItself) {
  WinsockReachabilityChecker checker;
  const LoopbackSocket listener(true);
  ASSERT_NE(listener.Port(), 0);
  EXPECT_TRUE(checker.CanConnect("127.0.0.1", listener.Port(), 5000ms));
}

}  // namespace
}  // namespace tarvix::platform::windows
