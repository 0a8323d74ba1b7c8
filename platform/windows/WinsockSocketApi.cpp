// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WinsockSocketApi.h"

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <iphlpapi.h>
#include <netioapi.h>
#include <timeapi.h>
// clang-format on

#include <memory>
#include <string>

#include "platform/windows/AdapterAddresses.h"
#include "platform/windows/WideText.h"
#include "protocol/ProtocolConstants.h"

namespace tarvix::platform {
namespace {

// The protocol's socket handles are ints. A Winsock handle is a kernel handle
// value, small in practice; one that does not fit is closed and counts as a
// socket that could not be made.
int ToHandle(SOCKET s) {
  if (s == INVALID_SOCKET) return -1;
  if (s > static_cast<SOCKET>(0x7FFFFFFF)) {
    closesocket(s);
    return -1;
  }
  return static_cast<int>(s);
}

SOCKET FromHandle(int s) { return s < 0 ? INVALID_SOCKET : static_cast<SOCKET>(s); }

sockaddr_in Endpoint(const char* address, unsigned short port) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  inet_pton(AF_INET, address, &addr.sin_addr);
  return addr;
}

in_addr ToInAddr(const std::string& text) {
  in_addr a{};
  inet_pton(AF_INET, text.c_str(), &a);
  return a;
}

// A UDP socket that child processes do not inherit (the launcher starts programs).
SOCKET NewUdpSocket() {
  return WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
}

bool SetInt(SOCKET s, int level, int option, int value) {
  return setsockopt(s, level, option, reinterpret_cast<const char*>(&value), sizeof value) == 0;
}

// The receive buffer that a busy link gets, as on the other systems: a full buffer
// drops datagrams, the device's answer among them.
constexpr int kReceiveBufferBytes = 1 << 20;

std::string Dotted(const sockaddr* address) {
  char text[INET_ADDRSTRLEN] = {};
  const auto* sin = reinterpret_cast<const sockaddr_in*>(address);
  return inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text) ? text : "";
}

// A card of the machine's own, as the system marks it, or a virtual adapter
// (Hyper-V's and WSL's switches, VirtualBox, VMware, VPN drivers) that only
// looks like one. An adapter the system cannot tell about counts as a card.
bool IsHardware(const IP_ADAPTER_ADDRESSES& adapter) {
  MIB_IF_ROW2 row{};
  row.InterfaceLuid = adapter.Luid;
  if (GetIfEntry2(&row) != NO_ERROR) return true;
  return row.InterfaceAndOperStatusFlags.HardwareInterface != 0;
}

AdapterKind KindOf(const IP_ADAPTER_ADDRESSES& adapter) {
  switch (adapter.IfType) {
    case IF_TYPE_ETHERNET_CSMACD:
      return IsHardware(adapter) ? AdapterKind::Wired : AdapterKind::Virtual;
    case IF_TYPE_IEEE80211:
      return IsHardware(adapter) ? AdapterKind::Wireless : AdapterKind::Virtual;
    case IF_TYPE_TUNNEL:
    case IF_TYPE_PPP: return AdapterKind::Tunnel;
    case IF_TYPE_PROP_VIRTUAL: return AdapterKind::Virtual;
    default: return IsHardware(adapter) ? AdapterKind::OtherHardware : AdapterKind::Virtual;
  }
}

// Every adapter with its IPv4 unicast addresses; none when the list cannot be read.
std::optional<std::vector<AdapterRecord>> ReadAdapters() {
  constexpr ULONG kFlags = GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST |
                           GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_INCLUDE_GATEWAYS;
  ULONG size = 16 * 1024;
  std::unique_ptr<unsigned char[]> buffer;
  ULONG result = ERROR_BUFFER_OVERFLOW;
  // The list can grow between the two calls; a few tries are enough.
  for (int tries = 0; tries < 3 && result == ERROR_BUFFER_OVERFLOW; ++tries) {
    buffer = std::make_unique<unsigned char[]>(size);
    result = GetAdaptersAddresses(AF_INET, kFlags, nullptr,
                                  reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.get()), &size);
  }
  if (result == ERROR_NO_DATA) return std::vector<AdapterRecord>{};
  if (result != NO_ERROR) return std::nullopt;
  std::vector<AdapterRecord> adapters;
  for (auto* a = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.get()); a; a = a->Next) {
    AdapterRecord record;
    record.up = a->OperStatus == IfOperStatusUp;
    record.multicast = (a->Flags & IP_ADAPTER_NO_MULTICAST) == 0;
    record.loopback = a->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
    record.kind = KindOf(*a);
    record.metric = a->Ipv4Metric;
    for (auto* g = a->FirstGatewayAddress; g && !record.defaultRoute; g = g->Next)
      record.defaultRoute = g->Address.lpSockaddr && g->Address.lpSockaddr->sa_family == AF_INET;
    if (a->FriendlyName) record.name = windows::Utf8FromWide(a->FriendlyName);
    for (auto* u = a->FirstUnicastAddress; u; u = u->Next) {
      if (u->Address.lpSockaddr && u->Address.lpSockaddr->sa_family == AF_INET) {
        record.ipv4.push_back(Dotted(u->Address.lpSockaddr));
        record.prefixLengths.push_back(u->OnLinkPrefixLength);
      }
    }
    adapters.push_back(std::move(record));
  }
  return adapters;
}

// The classic way: the host name (a 128-byte buffer) and its IPv4 addresses in the
// order the look-up returns them.
std::vector<std::string> HostNameAddresses() {
  char name[128] = {};
  if (gethostname(name, sizeof name) != 0) return {};
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &list) != 0) return {};
  std::vector<std::string> out;
  for (addrinfo* it = list; it; it = it->ai_next)
    if (it->ai_addr && it->ai_family == AF_INET) out.push_back(Dotted(it->ai_addr));
  freeaddrinfo(list);
  return out;
}

bool LoopbackOff(SOCKET s) { return SetInt(s, IPPROTO_IP, IP_MULTICAST_LOOP, 0); }

// The system's words for a Winsock error, without the line break it ends with.
std::string ErrorText(int code) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string out = n && text ? windows::Utf8FromWide(std::wstring_view(text, n)) : std::string();
  if (text) LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
    out.pop_back();
  return out.empty() ? "error " + std::to_string(code) : out;
}

}  // namespace

// The first step that fails is kept with the system's words; the steps after it
// still run, as they always have.
bool WinsockSocketApi::Step(bool done, const char* step) {
  if (!done && problem_.empty()) problem_ = std::string(step) + ": " + ErrorText(WSAGetLastError());
  return done;
}

bool WinsockSocketApi::Startup() {
  WSADATA data;
  started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  return started_;
}

void WinsockSocketApi::Cleanup() {
  if (!started_) return;
  WSACleanup();
  started_ = false;
}

// The system's timer ticks every 15.6 ms unless a program asks for finer ones;
// the protocol's polls are 10 ms readability waits, which would each take a tick
// and a half. 1 ms is asked for while the protocol waits, and only then: a finer
// timer costs the whole system power.
void WinsockSocketApi::WaitsBegin() { timeBeginPeriod(1); }
void WinsockSocketApi::WaitsEnd() { timeEndPeriod(1); }

std::vector<std::string> WinsockSocketApi::LocalAddresses() {
  return ChooseLocalAddresses(ReadAdapters(), HostNameAddresses);
}

std::vector<LocalInterface> WinsockSocketApi::ListInterfaces() {
  auto adapters = ReadAdapters();
  return adapters ? InterfacesOf(*adapters) : SocketApi::ListInterfaces();
}

int WinsockSocketApi::OpenSendSocket() {
  problem_.clear();
  SOCKET s = NewUdpSocket();
  if (Step(s != INVALID_SOCKET, "socket")) Step(LoopbackOff(s), "IP_MULTICAST_LOOP");
  return ToHandle(s);
}

// Bound to the slot's own address and the group port, joined on that address:
// Windows delivers the group's datagrams that arrive on the interface to it.
// Non-blocking, so reading a socket empty never waits.
int WinsockSocketApi::OpenReceiveSocket(const std::string& localAddress) {
  problem_.clear();
  SOCKET s = NewUdpSocket();
  if (!Step(s != INVALID_SOCKET, "socket")) return -1;
  Step(SetInt(s, SOL_SOCKET, SO_REUSEADDR, 1), "SO_REUSEADDR");
  // A smaller buffer than asked for is no failure: the system caps it.
  SetInt(s, SOL_SOCKET, SO_RCVBUF, kReceiveBufferBytes);
  sockaddr_in bindAddr = Endpoint(localAddress.c_str(), kGroupPort);
  Step(bind(s, reinterpret_cast<sockaddr*>(&bindAddr), sizeof bindAddr) == 0, "bind");
  ip_mreq membership{};
  membership.imr_multiaddr = ToInAddr(kGroupAddress);
  membership.imr_interface = ToInAddr(localAddress);
  Step(setsockopt(s, IPPROTO_IP, IP_ADD_MEMBERSHIP, reinterpret_cast<const char*>(&membership),
                  sizeof membership) == 0,
       "join the group");
  Step(LoopbackOff(s), "IP_MULTICAST_LOOP");
  u_long nonBlocking = 1;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  return ToHandle(s);
}

bool WinsockSocketApi::SendToGroup(int socket, const std::string& localAddress,
                                   const uint8_t* bytes, size_t length) {
  SOCKET s = FromHandle(socket);
  if (s == INVALID_SOCKET || length > static_cast<size_t>(INT32_MAX)) return false;
  in_addr iface = ToInAddr(localAddress);
  setsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, reinterpret_cast<const char*>(&iface), sizeof iface);
  sockaddr_in to = Endpoint(kGroupAddress, kGroupPort);
  return sendto(s, reinterpret_cast<const char*>(bytes), static_cast<int>(length), 0,
                reinterpret_cast<sockaddr*>(&to), sizeof to) == static_cast<int>(length);
}

SocketApi::Wait WinsockSocketApi::WaitReadable(int socket, int timeoutMicroseconds) {
  bool readable = false;
  if (socket < 0) return Wait::Error;
  return WaitAnyReadable(&socket, 1, timeoutMicroseconds, &readable);
}

long WinsockSocketApi::Receive(int socket, uint8_t* buffer, size_t capacity) {
  long n = ReceiveNow(socket, buffer, capacity);
  return n == kWouldBlock ? -1 : n;
}

// One select over every receiving socket. Slots without a socket (-1) are left out;
// with none at all the wait still takes its time, as an empty poll would.
SocketApi::Wait WinsockSocketApi::WaitAnyReadable(const int* sockets, size_t count,
                                                  int timeoutMicroseconds, bool* readable) {
  if (count > kMaxInterfaces) return Wait::Error;
  fd_set set;
  FD_ZERO(&set);
  for (size_t k = 0; k < count; ++k) {
    readable[k] = false;
    if (sockets[k] >= 0) FD_SET(FromHandle(sockets[k]), &set);
  }
  if (set.fd_count == 0) {
    Sleep(static_cast<DWORD>((timeoutMicroseconds + 999) / 1000));
    return Wait::Nothing;
  }
  timeval timeout{timeoutMicroseconds / 1000000, timeoutMicroseconds % 1000000};
  int r = select(0, &set, nullptr, nullptr, &timeout);
  if (r == SOCKET_ERROR) return Wait::Error;
  for (size_t k = 0; k < count; ++k)
    readable[k] = sockets[k] >= 0 && FD_ISSET(FromHandle(sockets[k]), &set);
  return r == 0 ? Wait::Nothing : Wait::Readable;
}

// Windows cannot tell an oversize datagram's length: it fills the buffer and fails
// with WSAEMSGSIZE. One byte more than the buffer says "cut", as the interface asks.
long WinsockSocketApi::ReceiveNow(int socket, uint8_t* buffer, size_t capacity) {
  SOCKET s = FromHandle(socket);
  if (s == INVALID_SOCKET) return kWouldBlock;
  const int room =
      capacity > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(capacity);
  int n = recv(s, reinterpret_cast<char*>(buffer), room, 0);
  if (n >= 0) return n;
  switch (WSAGetLastError()) {
    case WSAEWOULDBLOCK: return kWouldBlock;
    case WSAEMSGSIZE: return static_cast<long>(room) + 1;
    default: return -1;
  }
}

void WinsockSocketApi::Close(int socket) {
  if (socket >= 0) closesocket(FromHandle(socket));
}

}  // namespace tarvix::platform
