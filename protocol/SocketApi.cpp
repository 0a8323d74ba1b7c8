// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/SocketApi.h"

#include <utility>

namespace tarvix {

SocketApi::Wait SocketApi::WaitAnyReadable(const int* sockets, size_t count,
                                           int timeoutMicroseconds, bool* readable) {
  // With several sockets, each is checked once with no wait, so the call returns at once; only a
  // single socket gets the whole timeout.
  const int timeout = count == 1 ? timeoutMicroseconds : 0;
  Wait result = Wait::Nothing;
  for (size_t k = 0; k < count; ++k) {
    // The loop does not stop at the first readable socket, so every flag is set.
    readable[k] = WaitReadable(sockets[k], timeout) == Wait::Readable;
    if (readable[k]) result = Wait::Readable;
  }
  return result;
}

std::vector<LocalInterface> SocketApi::ListInterfaces() {
  std::vector<LocalInterface> out;
  for (std::string& address : LocalAddresses()) {
    LocalInterface entry;
    entry.address = std::move(address);
    entry.up = entry.multicast = true;
    // Loopback is judged by the "127." prefix alone; up and multicast are taken as true because
    // the addresses carry nothing more.
    entry.loopback = entry.address.rfind("127.", 0) == 0;
    out.push_back(std::move(entry));
  }
  return out;
}

long SocketApi::ReceiveNow(int socket, uint8_t* buffer, size_t capacity) {
  // Both Nothing and Error from the zero-time check return kWouldBlock, so Receive runs only on a
  // queued datagram.
  if (WaitReadable(socket, 0) != Wait::Readable) return kWouldBlock;
  return Receive(socket, buffer, capacity);
}

}  // namespace tarvix
