// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "protocol/SocketApi.h"

namespace tarvix::platform {

// The protocol's sockets on Linux: BSD sockets, interfaces from getifaddrs(), one
// ppoll over every receiving socket.
class PosixSocketApi : public SocketApi {
 public:
  bool Startup() override { return true; }
  void Cleanup() override {}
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

 private:
  bool Step(bool done, const char* step);
  bool LoopbackOff(int socket);

  std::string problem_;
};

}  // namespace tarvix::platform
