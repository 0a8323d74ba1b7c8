// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/Request.h"

#include <algorithm>

#include "tools/devsim/MessageLayout.h"

namespace tarvix::devsim {

namespace {

// Reads the 4-byte length at lengthOffset. Callers have already checked the size against start (28
// or 60), so size() - start does not wrap, and comparing against it avoids overflow from a huge
// declared length. Example: a 70-byte set datagram accepts a length of up to 10.
std::optional<ByteView> Payload(ByteView datagram, std::size_t lengthOffset) {
  const auto length = GetU32(datagram, lengthOffset);
  const auto start = lengthOffset + 4;
  if (!length || *length > datagram.size() - start) return std::nullopt;
  return datagram.subspan(start, *length);
}

// Copies the 10 client-id bytes from byte 1. The 11-byte minimum in ParseRequest keeps this in
// range for every request kind.
Request Header(ByteView datagram, RequestKind kind) {
  Request request;
  request.kind = kind;
  std::copy_n(datagram.begin() + 1, request.clientId.size(), request.clientId.begin());
  return request;
}

// Reads bytes 17 to 21; the 28-byte minimum for queries and the 60-byte minimum for sets both
// cover this.
void ReadTarget(ByteView datagram, Request& request) {
  std::copy_n(datagram.begin() + kAddressOffset, 4, request.target.begin());
  request.command = datagram[kCommandOffset];
}

std::optional<Request> ParseQuery(ByteView datagram) {
  if (datagram.size() < kQueryHeaderSize) return std::nullopt;
  const auto payload = Payload(datagram, kQueryLengthOffset);
  if (!payload) return std::nullopt;
  auto request = Header(datagram, RequestKind::Query);
  ReadTarget(datagram, request);
  request.payload = *payload;
  return request;
}

// Netmask and gateway come from fixed 16-byte fields before the length at 56. The payload is
// accepted only after the declared length is known to fit.
std::optional<Request> ParseSet(ByteView datagram) {
  if (datagram.size() < kSetHeaderSize) return std::nullopt;
  const auto payload = Payload(datagram, kSetLengthOffset);
  if (!payload) return std::nullopt;
  auto request = Header(datagram, RequestKind::Set);
  ReadTarget(datagram, request);
  request.netmask = GetTextField(datagram, kSetNetmaskOffset, kAddressFieldWidth);
  request.gateway = GetTextField(datagram, kSetGatewayOffset, kAddressFieldWidth);
  request.payload = *payload;
  return request;
}

}  // namespace

// Anything shorter than 11 bytes (type plus client id) is rejected first; that is all a discover
// request needs.
std::optional<Request> ParseRequest(ByteView datagram) {
  if (datagram.size() < kDiscoverRequestSize) return std::nullopt;
  switch (datagram[0]) {
    case kTypeDiscoverRequest: return Header(datagram, RequestKind::Discover);
    case kTypeQueryRequest: return ParseQuery(datagram);
    case kTypeSetRequest: return ParseSet(datagram);
    default: return std::nullopt;
  }
}

}  // namespace tarvix::devsim
