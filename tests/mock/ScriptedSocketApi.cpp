// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/ScriptedSocketApi.h"

#include <algorithm>
#include <cstring>

#include "protocol/FixedText.h"
#include "tests/mock/ReplyBuilder.h"

namespace tarvix::testing {
namespace {

using Datagram = std::vector<uint8_t>;

// A query has a 28-byte header with its payload length at 24; a set request has a 60-byte header
// with its length at 56.
constexpr size_t kQueryHeader = 28;
constexpr size_t kQueryLengthAt = 24;
constexpr size_t kSetHeader = 60;
constexpr size_t kSetLengthAt = 56;
// A LAN record (command 21) is two 60-byte port entries.
constexpr size_t kLanRecordSize = 120;
constexpr size_t kPortEntrySize = 60;

// The device as the shared reply builder lays it out.
FakeDevice AsFakeDevice(const ScriptedDevice& device) {
  // The selectors keep the FakeDevice defaults; only identity, address and the text fields come
  // from the scripted device.
  FakeDevice fake;
  std::memcpy(fake.ownBytes, device.identity.data(), device.identity.size());
  ParseAddress(device.address, fake.address);
  fake.name = device.name;
  fake.netmask = device.netmask;
  fake.gateway = device.gateway;
  fake.dhcp = device.dhcpFlag;
  fake.model = device.model;
  return fake;
}

std::string Dotted(const uint8_t* b) {
  return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
         std::to_string(b[3]);
}

// Little-endian: 5, 0, 0, 0 gives 5.
uint32_t Le32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// A fixed-width text field: up to its first NUL or its width.
std::string TextField(const uint8_t* at, size_t width) {
  size_t n = 0;
  while (n < width && at[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(at), n);
}

// Port text pieces, empty ones kept.
std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(':', start);
    // With no colon left, end is npos and substr takes the rest, so "a::b" gives "a", "", "b" and
    // "" gives one empty piece.
    pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

struct Port {
  std::string name, address, netmask, gateway, dhcp;
};

// Each entry has name (10 bytes), address (16), netmask (16), gateway (16) and DHCP flag (2),
// which is 60 bytes.
Port ReadPortEntry(const uint8_t* entry) {
  return {TextField(entry, 10), TextField(entry + 10, 16), TextField(entry + 26, 16),
          TextField(entry + 42, 16), TextField(entry + 58, 2)};
}

// The name of the port through which the device is reached: the reported port
// with the device's address, else its first one.
std::string OwnPortName(const ScriptedDevice& device) {
  const std::vector<std::string> pieces = Pieces(device.portText);
  for (size_t i = 0; i + 1 < pieces.size(); i += 5)
    if (pieces[i + 1] == device.address) return pieces[i];
  // An empty port text still gives one empty piece, so the result is then "".
  return pieces.empty() ? std::string() : pieces[0];
}

void MoveTo(ScriptedDevice& device, const std::string& address, const std::string& netmask,
            const std::string& gateway) {
  device.address = address;
  device.netmask = netmask;
  device.gateway = gateway;
  // A static move always clears the DHCP flag.
  device.dhcpFlag = '0';
}

void MoveToDhcpAddress(ScriptedDevice& device) {
  // Without a scripted DHCP address the device keeps its address but still reports DHCP on.
  if (!device.dhcpAddress.empty()) device.address = device.dhcpAddress;
  device.dhcpFlag = '1';
}

// Command 21: the device takes the entry of its own port and reports the record's
// ports from then on.
void ApplyLanRecord(ScriptedDevice& device, const uint8_t* record) {
  const Port ports[2] = {ReadPortEntry(record), ReadPortEntry(record + kPortEntrySize)};
  const std::string own = OwnPortName(device);
  // The second entry is taken only when its name matches a non-empty own port name; any other case
  // falls back to the first.
  const Port& mine = ports[1].name == own && !own.empty() ? ports[1] : ports[0];
  if (mine.dhcp == "1")
    MoveToDhcpAddress(device);
  else
    MoveTo(device, mine.address, mine.netmask, mine.gateway);
  std::string text;
  for (const Port& port : ports) {
    // Unnamed entries drop out of the reported port text.
    if (port.name.empty()) continue;
    // The device's own port is reported with the address it actually took, which after a DHCP
    // switch can be dhcpAddress rather than the record's.
    const std::string address = &port == &mine ? device.address : port.address;
    if (!text.empty()) text += ':';
    text += port.name + ":" + address + ":" + port.netmask + ":" + port.gateway + ":" + port.dhcp;
  }
  // The next command-20 query answers with this text.
  device.portText = text;
}

}  // namespace

ScriptedDevice MakeDevice(std::string name, std::string address, std::string gateway,
                          char dhcpFlag) {
  ScriptedDevice device;
  uint8_t octets[4] = {};
  ParseAddress(address, octets);
  // Bytes that no address could be mistaken for, different for every address.
  device.identity = {0x00,
                     0x1B,
                     static_cast<uint8_t>(octets[2] * 7 + 1),
                     static_cast<uint8_t>(octets[3] * 13 + 5),
                     static_cast<uint8_t>(octets[1] ^ 0x5A),
                     0x42};
  device.name = std::move(name);
  device.address = std::move(address);
  device.gateway = std::move(gateway);
  device.dhcpFlag = dhcpFlag;
  return device;
}

std::string SentRequest::TargetAddress() const {
  // The target address is bytes 17-20; a shorter datagram gives "".
  return bytes.size() >= 21 ? Dotted(&bytes[17]) : std::string();
}

std::vector<SentRequest> ScriptedSocketApi::SentOfType(uint8_t type) const {
  std::vector<SentRequest> out;
  std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
               [type](const SentRequest& r) { return r.Type() == type; });
  return out;
}

const ScriptedDevice* ScriptedSocketApi::DeviceNamed(const std::string& name) const {
  auto it = std::find_if(devices.begin(), devices.end(),
                         [&](const ScriptedDevice& d) { return d.name == name; });
  // The pointer points into devices, so adding devices later can invalidate it.
  return it == devices.end() ? nullptr : &*it;
}

int ScriptedSocketApi::OpenSendSocket() {
  // Send sockets are stored with an empty local address. Handles start at 3 and count up without
  // reuse.
  open_[nextSocket_] = "";
  return nextSocket_++;
}

int ScriptedSocketApi::OpenReceiveSocket(const std::string& localAddress) {
  open_[nextSocket_] = localAddress;
  return nextSocket_++;
}

bool ScriptedSocketApi::SendToGroup(int socket, const std::string& localAddress,
                                    const uint8_t* bytes, size_t length) {
  // Unknown or closed sockets and empty datagrams fail and are not recorded.
  if (!open_.count(socket) || length == 0) return false;
  // This is -1 for an address outside localAddresses; the request is still recorded, but Deliver
  // drops any reply to it.
  const int interfaceIndex = InterfaceOf(localAddress);
  Datagram request(bytes, bytes + length);
  sent.push_back({interfaceIndex, request});
  // The first byte chooses the handler: 1 is discovery, 3 a query, 5 a set request. Other types
  // are only recorded. Any replies are queued before this call returns.
  if (bytes[0] == 1) AnswerDiscovery(interfaceIndex, request);
  if (bytes[0] == 3) AnswerQuery(interfaceIndex, request);
  if (bytes[0] == 5) AnswerSet(interfaceIndex, request);
  return true;
}

void ScriptedSocketApi::AnswerDiscovery(int interfaceIndex, const Datagram& request) {
  // Counted even when malformed.
  ++discoveries;
  // The type byte plus the 10 ClientId bytes.
  if (request.size() != 11) {
    Violation("discovery request of " + std::to_string(request.size()) + " bytes, not 11");
    return;
  }
  std::array<uint8_t, 10> id;
  std::copy(request.begin() + 1, request.begin() + 11, id.begin());
  // Later queries and set requests must echo this ClientId; each new search replaces it.
  clientId_ = id;
  // The callback runs after the ClientId is stored and before any reply is queued.
  if (onDiscover) onDiscover();
  for (const ScriptedDevice& device : devices) {
    if (device.interfaceIndex != interfaceIndex) continue;
    // Only devices on the sending interface answer, each with a type-8 reply.
    Deliver(interfaceIndex, DiscoveryReplyBytes(8, request.data() + 1, AsFakeDevice(device)));
  }
}

ScriptedDevice* ScriptedSocketApi::Addressee(int interfaceIndex, const Datagram& request,
                                             size_t headerSize, size_t lengthOffset) {
  const std::string kind = "type " + std::to_string(request[0]) + " request";
  // Checks run in a fixed order: header length, declared payload, ClientId, then address,
  // interface and identity. The first one that fails records one violation and yields nullptr.
  if (request.size() < headerSize) {
    Violation(kind + " of " + std::to_string(request.size()) + " bytes, shorter than its header");
    return nullptr;
  }
  // A 33-byte query carries 5 payload bytes, so bytes 24-27 must read 5, 0, 0, 0.
  const uint32_t declared = Le32(&request[lengthOffset]);
  if (declared != request.size() - headerSize) {
    Violation(kind + " declares a payload of " + std::to_string(declared) + " bytes but carries " +
              std::to_string(request.size() - headerSize));
    return nullptr;
  }
  // Before any discovery no ClientId is stored, so every query or set request fails here.
  if (!clientId_ || !std::equal(clientId_->begin(), clientId_->end(), request.begin() + 1)) {
    Violation(kind + " with a ClientId that is not the one of the last search");
    return nullptr;
  }
  const std::string target = Dotted(&request[17]);
  ScriptedDevice* elsewhere = nullptr;
  for (ScriptedDevice& device : devices) {
    if (device.address != target) continue;
    // A match on another interface is remembered, but the search goes on for a device with that
    // address on this interface.
    if (device.interfaceIndex != interfaceIndex) {
      elsewhere = &device;
      continue;
    }
    // The identity must equal bytes 11-16 of the request.
    if (!std::equal(device.identity.begin(), device.identity.end(), request.begin() + 11)) {
      Violation(kind + " for " + device.name + " with DeviceId bytes 0-5 not its own");
      return nullptr;
    }
    return &device;
  }
  // The device never sees it: it listens on another link.
  if (elsewhere)
    Violation(kind + " for " + elsewhere->name + " left from interface " +
              std::to_string(interfaceIndex) + ", the device is on interface " +
              std::to_string(elsewhere->interfaceIndex));
  // No device has that address: no reply and no violation.
  return nullptr;
}

void ScriptedSocketApi::AnswerQuery(int interfaceIndex, const Datagram& request) {
  // The command is read before any check, so malformed queries are counted and reported to onQuery
  // too.
  const uint8_t command = request.size() > 21 ? request[21] : 0;
  queries.push_back(command);
  if (onQuery) onQuery(command);
  ScriptedDevice* device = Addressee(interfaceIndex, request, kQueryHeader, kQueryLengthAt);
  // A silent device gives neither a reply nor a violation.
  if (!device || !device->answersQueries) return;
  std::string value;
  switch (command) {
    case 20:
      // Unlike the other commands, an empty port text means no reply at all.
      if (device->portText.empty()) return;
      value = device->portText;
      break;
    case 3: value = device->shareText; break;
    case 19: value = device->ssl; break;
    case 18: value = device->domain; break;
    case 4: {
      // user, 0x55 0xAA, password
      const uint8_t separator[2] = {0x55, 0xAA};
      auto at =
          std::search(request.begin() + kQueryHeader, request.end(), separator, separator + 2);
      if (at == request.end()) Violation("login check without the 0x55 0xAA separator");
      const std::string user(request.begin() + kQueryHeader, at);
      // Without the separator the whole payload is the user and the password is empty, and the
      // check fails.
      const std::string password(at == request.end() ? at : at + 2, request.end());
      const bool accepted =
          at != request.end() && user == device->adminUser && password == device->adminPassword;
      // The value is one byte, 1 for accepted and 0 for refused.
      value = std::string(1, accepted ? '\x01' : '\0');
      break;
    }
    // Unknown commands are answered with an empty value.
    default: break;
  }
  Deliver(interfaceIndex, QueryReplyBytes(request.data() + 1, AsFakeDevice(*device), value));
}

void ScriptedSocketApi::AnswerSet(int interfaceIndex, const Datagram& request) {
  // Recorded before any check, so malformed requests show up too.
  setRequests.push_back(request);
  ScriptedDevice* device = Addressee(interfaceIndex, request, kSetHeader, kSetLengthAt);
  if (!device || !device->answersQueries) return;
  // Addressee has ensured at least 60 bytes, so this cannot underflow.
  const size_t payload = request.size() - kSetHeader;
  const uint8_t* data = request.data() + kSetHeader;
  switch (request[21]) {
    case 1:
      // The whole payload is the new address, with no terminator; the netmask and gateway come
      // from header bytes 24-39 and 40-55.
      MoveTo(*device, std::string(reinterpret_cast<const char*>(data), payload),
             TextField(&request[24], 16), TextField(&request[40], 16));
      break;
    case 2:
      // The switch accepts an empty payload or a full LAN record, and reads nothing from the
      // record.
      if (payload != 0 && payload != kLanRecordSize) {
        Violation("DHCP switch with a payload of " + std::to_string(payload) + " bytes");
        return;
      }
      MoveToDhcpAddress(*device);
      break;
    case 21:
      if (payload != kLanRecordSize) {
        Violation("port record of " + std::to_string(payload) + " bytes, not 120");
        return;
      }
      ApplyLanRecord(*device, data);
      break;
    // Unknown commands change nothing but are still acknowledged.
    default: break;
  }
  // The acknowledgement comes from the device as it is now: after a DHCP switch
  // it carries the new address.
  Deliver(interfaceIndex, SetReplyBytes(request.data() + 1, AsFakeDevice(*device)));
}

void ScriptedSocketApi::Deliver(int interfaceIndex, Datagram datagram) {
  if (interfaceIndex < 0) return;
  for (const auto& [socket, address] : open_) {
    // Each open socket bound to the interface's address gets its own copy; a socket opened later
    // misses it.
    if (address == localAddresses[static_cast<size_t>(interfaceIndex)])
      inbox_[socket].push_back(datagram);
  }
}

// The timeout is ignored; the answer is immediate.
SocketApi::Wait ScriptedSocketApi::WaitReadable(int socket, int) {
  if (!open_.count(socket)) return Wait::Error;
  return inbox_[socket].empty() ? Wait::Nothing : Wait::Readable;
}

long ScriptedSocketApi::Receive(int socket, uint8_t* buffer, size_t capacity) {
  auto& queue = inbox_[socket];
  // -1 for an empty queue, and so also for an unknown socket.
  if (queue.empty()) return -1;
  Datagram d = std::move(queue.front());
  queue.pop_front();
  // Too small a buffer gets a cut copy but the full size as result: a 107-byte reply into 64 bytes
  // copies 64 and returns 107.
  std::memcpy(buffer, d.data(), std::min(capacity, d.size()));
  return static_cast<long>(d.size());
}

void ScriptedSocketApi::Close(int socket) {
  // Only a socket that was open counts, so a second Close is not counted. Any queued datagrams are
  // dropped.
  if (open_.erase(socket)) ++closedSockets;
  inbox_.erase(socket);
}

}  // namespace tarvix::testing
