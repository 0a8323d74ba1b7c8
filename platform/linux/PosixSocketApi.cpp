// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/PosixSocketApi.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "protocol/ProtocolConstants.h"

namespace tarvix::platform {
namespace {

sockaddr_in GroupEndpoint() {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(kGroupPort);
  inet_pton(AF_INET, kGroupAddress, &addr.sin_addr);
  return addr;
}

in_addr ToInAddr(const std::string& text) {
  in_addr a{};
  inet_pton(AF_INET, text.c_str(), &a);
  return a;
}

// The receive buffer that a busy link gets: the kernel drops a datagram, the device's
// answer among them, once a socket's buffer is full. The system caps what is granted
// (net.core.rmem_max), which is as much as the program can have without privileges.
constexpr int kReceiveBufferBytes = 1 << 20;

std::string Dotted(const sockaddr* address) {
  char text[INET_ADDRSTRLEN];
  const auto* sin = reinterpret_cast<const sockaddr_in*>(address);
  return inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text) ? text : "";
}

}  // namespace

// The first step that fails is kept with the system's words; the steps after it
// still run, as they always have.
bool PosixSocketApi::Step(bool done, const char* step) {
  if (!done && problem_.empty()) problem_ = std::string(step) + ": " + std::strerror(errno);
  return done;
}

bool PosixSocketApi::LoopbackOff(int s) {
  unsigned char off = 0;
  return Step(setsockopt(s, IPPROTO_IP, IP_MULTICAST_LOOP, &off, sizeof off) == 0,
              "IP_MULTICAST_LOOP");
}

std::vector<LocalInterface> PosixSocketApi::ListInterfaces() {
  std::vector<LocalInterface> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* it = list; it; it = it->ifa_next) {
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET) continue;
    LocalInterface entry;
    entry.name = it->ifa_name ? it->ifa_name : "";
    entry.address = Dotted(it->ifa_addr);
    if (it->ifa_netmask) entry.netmask = Dotted(it->ifa_netmask);
    entry.up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
    entry.loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
    entry.multicast = (it->ifa_flags & IFF_MULTICAST) != 0;
    if (!entry.address.empty()) out.push_back(std::move(entry));
  }
  freeifaddrs(list);
  return out;
}

// The IPv4 addresses of interfaces that are up, running (have a carrier) and can do
// multicast, not loopback, in the order the system returns them. The host name would
// usually resolve to 127.0.1.1 only here, which finds nothing; an interface without a
// carrier (an idle container bridge) or without multicast could only answer nothing.
std::vector<std::string> PosixSocketApi::LocalAddresses() {
  std::vector<std::string> out;
  for (LocalInterface& entry : ListInterfaces())
    if (entry.up && entry.multicast && !entry.loopback) out.push_back(std::move(entry.address));
  if (out.empty()) out.emplace_back("127.0.0.1");
  return out;
}

int PosixSocketApi::OpenSendSocket() {
  problem_.clear();
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (Step(s >= 0, "socket")) LoopbackOff(s);
  return s;
}

// Binding to the interface's own address does not deliver group datagrams on Linux;
// binding to the group with IP_MULTICAST_ALL off gives each slot only the datagrams
// of the interface it joined on.
int PosixSocketApi::OpenReceiveSocket(const std::string& localAddress) {
  problem_.clear();
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (!Step(s >= 0, "socket")) return s;
  int one = 1;
  Step(setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == 0, "SO_REUSEADDR");
  int zero = 0;
  Step(setsockopt(s, IPPROTO_IP, IP_MULTICAST_ALL, &zero, sizeof zero) == 0, "IP_MULTICAST_ALL");
  // A smaller buffer than asked for is no failure: the system caps it.
  setsockopt(s, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes);
  sockaddr_in bindAddr = GroupEndpoint();
  Step(bind(s, reinterpret_cast<sockaddr*>(&bindAddr), sizeof bindAddr) == 0, "bind");
  ip_mreq membership{};
  membership.imr_multiaddr = GroupEndpoint().sin_addr;
  membership.imr_interface = ToInAddr(localAddress);
  Step(setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) == 0,
       "join the group");
  LoopbackOff(s);
  return s;
}

bool PosixSocketApi::SendToGroup(int s, const std::string& localAddress, const uint8_t* bytes,
                                 size_t length) {
  if (s < 0) return false;
  in_addr iface = ToInAddr(localAddress);
  setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &iface, sizeof iface);
  sockaddr_in to = GroupEndpoint();
  return sendto(s, bytes, length, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
         static_cast<ssize_t>(length);
}

SocketApi::Wait PosixSocketApi::WaitReadable(int s, int timeoutMicroseconds) {
  if (s < 0 || s >= FD_SETSIZE) return Wait::Error;
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval tv{0, timeoutMicroseconds};
  int r = select(s + 1, &set, nullptr, nullptr, &tv);
  if (r < 0) return Wait::Error;
  return r == 0 ? Wait::Nothing : Wait::Readable;
}

long PosixSocketApi::Receive(int s, uint8_t* buffer, size_t capacity) {
  // MSG_TRUNC makes recv report the datagram's real length, so an oversize one is seen.
  ssize_t n = recv(s, buffer, capacity, MSG_TRUNC | MSG_DONTWAIT);
  return n < 0 ? -1 : static_cast<long>(n);
}

// One ppoll over every socket: the protocol waits on all interfaces together. Slots
// whose socket could not be made (-1) are skipped by ppoll and never become readable.
SocketApi::Wait PosixSocketApi::WaitAnyReadable(const int* sockets, size_t count,
                                                int timeoutMicroseconds, bool* readable) {
  pollfd fds[kMaxInterfaces];
  if (count > kMaxInterfaces) return Wait::Error;
  for (size_t k = 0; k < count; ++k) fds[k] = {sockets[k], POLLIN, 0};
  timespec timeout{timeoutMicroseconds / 1000000, (timeoutMicroseconds % 1000000) * 1000L};
  int r = ppoll(fds, count, &timeout, nullptr);
  if (r < 0) return Wait::Error;
  for (size_t k = 0; k < count; ++k) readable[k] = (fds[k].revents & POLLIN) != 0;
  return r == 0 ? Wait::Nothing : Wait::Readable;
}

long PosixSocketApi::ReceiveNow(int s, uint8_t* buffer, size_t capacity) {
  if (s < 0) return kWouldBlock;
  ssize_t n = recv(s, buffer, capacity, MSG_TRUNC | MSG_DONTWAIT);
  if (n >= 0) return static_cast<long>(n);
  return errno == EAGAIN || errno == EWOULDBLOCK ? kWouldBlock : -1;
}

void PosixSocketApi::Close(int s) {
  if (s >= 0) close(s);
}

}  // namespace tarvix::platform
