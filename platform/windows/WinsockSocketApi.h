// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "protocol/SocketApi.h"

namespace tarvix::platform {

// The protocol's sockets on Windows: Windows Sockets 2, the local addresses from
// the adapters (GetAdaptersAddresses, else the host name's look-up), one select
// over every receiving socket. A receiving socket is bound to its slot's own
// address and joined there.
class WinsockSocketApi : public SocketApi {
 public:
  bool Startup() override;
  void Cleanup() override;
  std::vector<std::string> LocalAddresses() override;
  std::vector<LocalInterface> ListInterfaces() override;
  int OpenSendSocket() override;
  int OpenReceiveSocket(const std::string& localAddress) override;
  std::string LastOpenProblem() const override { return problem_; }
  bool SendToGroup(int socket, const std::string& localAddress, const uint8_t* bytes,
                   size_t length) override;
  Wait WaitReadable(int socket, int timeoutMicroseconds) override;
  long Receive(int socket, uint8_t* buffer, size_t capacity) override;
  Wait WaitAnyReadable(const int* sockets, size_t count, int timeoutMicroseconds,
                       bool* readable) override;
  long ReceiveNow(int socket, uint8_t* buffer, size_t capacity) override;
  void Close(int socket) override;
  void WaitsBegin() override;
  void WaitsEnd() override;

 private:
  bool Step(bool done, const char* step);

  bool started_ = false;
  std::string problem_;
};

}  // namespace tarvix::platform
