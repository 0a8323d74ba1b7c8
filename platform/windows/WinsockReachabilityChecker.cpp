// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WinsockReachabilityChecker.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace tarvix::platform::windows {
namespace {

// Windows reports a refused connection among the exceptions of select, not
// as writable with an error, so both sets are watched.
bool WaitForConnect(SOCKET handle, std::chrono::milliseconds timeout) {
  fd_set writable;
  fd_set failed;
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(handle, &writable);
  FD_SET(handle, &failed);
  // The time-out is split into whole seconds and leftover microseconds; for example, 2500 ms gives
  // 2,500,000 µs, which becomes {2, 500000}.
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout).count();
  timeval limit{static_cast<long>(micros / 1000000), static_cast<long>(micros % 1000000)};
  // Winsock ignores select's first argument. A time-out (0), a failure (negative) or a socket
  // reported only among the exceptions, which is a refused connection, all count as unreachable.
  if (::select(0, nullptr, &writable, &failed, &limit) <= 0 || !FD_ISSET(handle, &writable))
    return false;
  // SO_ERROR is read as well, so that a socket reported writable but carrying a pending error is
  // not taken as connected.
  int error = 0;
  int length = sizeof error;
  return ::getsockopt(handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) ==
             0 &&
         error == 0;
}

bool Connect(SOCKET handle, const sockaddr_in& target, std::chrono::milliseconds timeout) {
  // In non-blocking mode connect returns at once with WSAEWOULDBLOCK, so the wait can be bounded
  // by the time-out instead of the system's own connect time-out.
  u_long nonBlocking = 1;
  if (::ioctlsocket(handle, FIONBIO, &nonBlocking) != 0) return false;
  if (::connect(handle, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
    return true;
  return ::WSAGetLastError() == WSAEWOULDBLOCK && WaitForConnect(handle, timeout);
}

}  // namespace

WinsockReachabilityChecker::WinsockReachabilityChecker() {
  WSADATA data;
  // WSAStartup keeps a count of starts, so the WSACleanup in the destructor balances only this
  // instance's start and leaves any other user's start in place.
  started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

WinsockReachabilityChecker::~WinsockReachabilityChecker() {
  if (started_) ::WSACleanup();
}

bool WinsockReachabilityChecker::CanConnect(const std::string& address, std::uint16_t port,
                                            std::chrono::milliseconds timeout) {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  // Only dotted IPv4 text is accepted: inet_pton returns 0 for a host name, and the check fails at
  // once without a socket when Winsock did not start.
  if (!started_ || ::inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return false;
  const SOCKET handle = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (handle == INVALID_SOCKET) return false;
  // The socket is closed whether or not the connection was made, and nothing is ever sent on it.
  const bool connected = Connect(handle, target, timeout);
  ::closesocket(handle);
  return connected;
}

}  // namespace tarvix::platform::windows
