// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeSocketApi.h"

#include <algorithm>
#include <cstring>

namespace tarvix::testing {

// Sums the polls of every interface, including index -1, which stands for sockets not opened as
// receive sockets.
int FakeSocketApi::totalPolls() const {
  int total = 0;
  for (const auto& [k, v] : polls_) total += v;
  return total;
}

// Socket numbers start at 100 and only grow, so none is reused; open_ counts both kinds.
int FakeSocketApi::OpenSendSocket() {
  ++open_;
  return nextSocket_++;
}

int FakeSocketApi::OpenReceiveSocket(const std::string& localAddress) {
  ++open_;
  int s = nextSocket_++;
  // Remembers which interface InterfaceOf gives for the local address, so reads on this socket
  // come from that interface's queue.
  receiveSocketInterface_[s] = InterfaceOf(localAddress);
  return s;
}

int FakeSocketApi::InterfaceOfReceiveSocket(int socket) const {
  auto it = receiveSocketInterface_.find(socket);
  return it == receiveSocketInterface_.end() ? -1 : it->second;
}

bool FakeSocketApi::SendToGroup(int socket, const std::string& localAddress, const uint8_t* bytes,
                                size_t length) {
  int i = InterfaceOf(localAddress);
  Bytes request(bytes, bytes + length);
  sent_.emplace_back(i, request);
  sentSockets_.push_back(socket);
  // The responder runs after recording, so replies it queues are seen by the next wait; sending
  // always succeeds.
  if (responder) responder(i, request);
  return true;
}

// The timeout is ignored; a queued event is consumed into pending_, while an endless event is
// copied without consuming, and Receive then reads pending_.
SocketApi::Wait FakeSocketApi::WaitReadable(int socket, int) {
  if (!waiting_) ++waitsOutsideRuns;
  int i = InterfaceOfReceiveSocket(socket);
  ++polls_[i];
  auto& q = queues_[i];
  if (!q.empty()) {
    pending_ = q.front();
    q.pop_front();
  } else if (endless.count(i)) {
    pending_ = endless[i];
  } else {
    return Wait::Nothing;
  }
  return Wait::Readable;
}

long FakeSocketApi::Receive(int, uint8_t* buffer, size_t capacity) {
  return Read(pending_, buffer, capacity);
}

long FakeSocketApi::Read(const Event& event, uint8_t* buffer, size_t capacity) const {
  if (event.kind == Event::Fail) return -1;
  if (receiveFill >= 0) std::memset(buffer, receiveFill, capacity);
  size_t n = std::min(capacity, event.bytes.size());
  // An empty datagram's vector may hold no storage at all: memcpy must not see it.
  if (n > 0) std::memcpy(buffer, event.bytes.data(), n);
  // Returns the whole datagram's size even when it was cut, for example 5000 for an oversize event
  // read into 1500 bytes, so a caller detects truncation by result > capacity.
  return static_cast<long>(event.bytes.size());
}

bool FakeSocketApi::HasQueued(int i) const {
  auto q = queues_.find(i);
  // Uses find, so asking about an interface never creates an empty queue for it.
  return (q != queues_.end() && !q->second.empty()) || endless.count(i);
}

// Unlike WaitReadable, this consumes nothing: it only marks which sockets have data, counting one
// poll per socket, and ReceiveNow takes the event.
SocketApi::Wait FakeSocketApi::WaitAnyReadable(const int* sockets, size_t count, int,
                                               bool* readable) {
  if (!waiting_) ++waitsOutsideRuns;
  Wait result = Wait::Nothing;
  for (size_t k = 0; k < count; ++k) {
    int i = InterfaceOfReceiveSocket(sockets[k]);
    ++polls_[i];
    readable[k] = HasQueued(i);
    if (readable[k]) result = Wait::Readable;
  }
  return result;
}

long FakeSocketApi::ReceiveNow(int socket, uint8_t* buffer, size_t capacity) {
  int i = InterfaceOfReceiveSocket(socket);
  auto& q = queues_[i];
  if (q.empty()) {
    auto flood = endless.find(i);
    // With nothing queued and no flood, the read reports kWouldBlock, as a non-blocking socket
    // would.
    return flood == endless.end() ? kWouldBlock : Read(flood->second, buffer, capacity);
  }
  Event event = std::move(q.front());
  q.pop_front();
  return Read(event, buffer, capacity);
}

// Counts closes for any socket number; open_ is not reduced.
void FakeSocketApi::Close(int) { ++closed_; }

}  // namespace tarvix::testing
