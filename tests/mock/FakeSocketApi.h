// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/mock/SocketDouble.h"

namespace tarvix::testing {

using Bytes = std::vector<uint8_t>;

// A scripted stand-in for the system's sockets: each interface has a queue of what
// its next reads see, and a responder may queue replies when a request is sent.
// It counts polls (readability waits, one per interface waited on) and sends, so
// tests check waits without waiting. The protocol's
// own tests use it for what a network can do to one exchange (floods, failed and
// oversized reads); ScriptedSocketApi plays whole devices for the window instead.
class FakeSocketApi : public SocketDouble {
 public:
  struct Event {
    enum Kind { Datagram, Fail, Oversize } kind = Datagram;
    Bytes bytes;
  };
  using Responder = std::function<void(int interfaceIndex, const Bytes& request)>;

  Responder responder;
  // When set, every read that finds its queue empty sees this event (a flood).
  std::map<int, Event> endless;
  // When 0..255, every read first fills the caller's whole buffer with this byte, so
  // a reader that looks past the datagram finds it in its result.
  int receiveFill = -1;

  void Queue(int interfaceIndex, Bytes datagram) {
    queues_[interfaceIndex].push_back({Event::Datagram, std::move(datagram)});
  }
  void QueueFailure(int interfaceIndex) { queues_[interfaceIndex].push_back({Event::Fail, {}}); }
  void QueueOversize(int interfaceIndex) {
    queues_[interfaceIndex].push_back({Event::Oversize, Bytes(5000, 4)});
  }

  int polls(int interfaceIndex) const { return Get(polls_, interfaceIndex); }
  int totalPolls() const;
  // Each request with the interface whose address it was sent from.
  const std::vector<std::pair<int, Bytes>>& sent() const { return sent_; }
  // The socket of each request, in the order of sent().
  const std::vector<int>& sentSockets() const { return sentSockets_; }
  int openSockets() const { return open_; }
  int closedSockets() const { return closed_; }

  void Cleanup() override { cleanedUp = true; }
  int OpenSendSocket() override;
  int OpenReceiveSocket(const std::string& localAddress) override;
  void Close(int socket) override;
  // Requests: recorded, then handed to the responder.
  bool SendToGroup(int socket, const std::string& localAddress, const uint8_t* bytes,
                   size_t length) override;
  // Reads: from the queue of the interface the socket was opened on, each wait
  // counted as a poll.
  Wait WaitReadable(int socket, int timeoutMicroseconds) override;
  Wait WaitAnyReadable(const int* sockets, size_t count, int timeoutMicroseconds,
                       bool* readable) override;
  long Receive(int socket, uint8_t* buffer, size_t capacity) override;
  long ReceiveNow(int socket, uint8_t* buffer, size_t capacity) override;

  void WaitsBegin() override {
    ++waitsBegun;
    waiting_ = true;
  }
  void WaitsEnd() override {
    ++waitsEnded;
    waiting_ = false;
  }

  bool cleanedUp = false;
  int waitsBegun = 0;
  int waitsEnded = 0;
  // Readability waits made outside a run of waits (see SocketApi::WaitsBegin).
  int waitsOutsideRuns = 0;

 private:
  bool waiting_ = false;

  static int Get(const std::map<int, int>& m, int k) {
    auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
  }
  int InterfaceOfReceiveSocket(int socket) const;
  bool HasQueued(int interfaceIndex) const;
  long Read(const Event& event, uint8_t* buffer, size_t capacity) const;

  std::map<int, std::deque<Event>> queues_;
  std::map<int, int> polls_;
  std::map<int, int> receiveSocketInterface_;
  std::vector<std::pair<int, Bytes>> sent_;
  std::vector<int> sentSockets_;
  Event pending_;
  int nextSocket_ = 100;
  int open_ = 0;
  int closed_ = 0;
};

}  // namespace tarvix::testing
