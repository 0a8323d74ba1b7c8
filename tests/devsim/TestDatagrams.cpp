// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/devsim/TestDatagrams.h"

#include <algorithm>
#include <stdexcept>

namespace tarvix::devsim::test {

namespace {

void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// The value is written as four bytes, low byte first. For example, 7 becomes 07 00 00 00 and 120
// becomes 78 00 00 00.
void AppendU32(Bytes& out, std::size_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// The field is zero-padded to its width. Longer text is cut at the width with no terminating zero;
// for example, 17 characters in a 16-byte field leave all 16 filled.
void AppendField(Bytes& out, const std::string& text, std::size_t width) {
  Bytes field(width, 0);
  std::copy_n(text.begin(), std::min(width, text.size()), field.begin());
  Append(out, field);
}

// Every request begins with its type byte followed by the ten-byte client id, 11 bytes in all.
Bytes Head(std::uint8_t type, const Id10& client) {
  Bytes out{type};
  out.insert(out.end(), client.begin(), client.end());
  return out;
}

}  // namespace

// Spaces are dropped first, so "01 1234" gives 01 12 34. An odd number of digits throws, and a
// pair starting with a non-hex character makes std::stoul throw.
Bytes Hex(const std::string& text) {
  Bytes out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits.push_back(c);
  }
  if (digits.size() % 2 != 0) throw std::invalid_argument("odd hex");
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The result holds the six own bytes at 0-5 and the four address bytes at 6-9.
Id10 DeviceIdOf(const std::array<std::uint8_t, 6>& own,
                const std::array<std::uint8_t, 4>& address) {
  Id10 id{};
  std::copy(own.begin(), own.end(), id.begin());
  std::copy(address.begin(), address.end(), id.begin() + 6);
  return id;
}

Bytes DiscoverRequest(const Id10& client) { return Head(1, client); }

// A query is the 11-byte head, the ten-byte device id, the command byte, two zero bytes and the
// payload length at 24-27, with the payload from 28.
Bytes QueryRequest(const Id10& device, int command, const Bytes& payload, const Id10& client) {
  auto out = Head(3, client);
  out.insert(out.end(), device.begin(), device.end());
  out.push_back(static_cast<std::uint8_t>(command));
  out.insert(out.end(), {0, 0});
  AppendU32(out, payload.size());
  Append(out, payload);
  return out;
}

// A set matches a query up to byte 24, then adds the 16-byte netmask and gateway fields. Its
// length is at 56-59 and its payload starts at 60.
Bytes SetRequest(const Id10& device, int command, const std::string& netmask,
                 const std::string& gateway, const Bytes& payload, const Id10& client) {
  auto out = Head(5, client);
  out.insert(out.end(), device.begin(), device.end());
  out.push_back(static_cast<std::uint8_t>(command));
  out.insert(out.end(), {0, 0});
  AppendField(out, netmask, 16);
  AppendField(out, gateway, 16);
  AppendU32(out, payload.size());
  Append(out, payload);
  return out;
}

// Each port takes 10 + 16 + 16 + 16 + 2 = 60 bytes, so a record is always 120 bytes, even for an
// empty second Port.
Bytes LanInfo(const Port& first, const Port& second) {
  Bytes out;
  for (const auto* port : {&first, &second}) {
    AppendField(out, port->name, 10);
    AppendField(out, port->address, 16);
    AppendField(out, port->netmask, 16);
    AppendField(out, port->gateway, 16);
    AppendField(out, port->dhcp, 2);
  }
  return out;
}

std::string ValueText(const Bytes& reply) {
  // A reply of 28 bytes or fewer has no text, and a reply with no NUL runs to its end.
  if (reply.size() <= 28) return {};
  const auto end = std::find(reply.begin() + 28, reply.end(), std::uint8_t{0});
  return std::string(reply.begin() + 28, end);
}

std::string ReportedAddress(const Bytes& reply) {
  // Bytes 17-20 are printed as a dotted address. A reply shorter than 21 bytes gives empty text.
  if (reply.size() < 21) return {};
  return std::to_string(reply[17]) + "." + std::to_string(reply[18]) + "." +
         std::to_string(reply[19]) + "." + std::to_string(reply[20]);
}

}  // namespace tarvix::devsim::test
