// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/DeviceCommands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "protocol/DeviceList.h"
#include "protocol/DeviceSession.h"
#include "protocol/FixedText.h"
#include "protocol/Network.h"
#include "protocol/Packet.h"
#include "protocol/ShareList.h"

namespace tarvix {
namespace {

// These are handed to RunExchange. The flush polls go to each text and share-list query, while the
// login check passes 0. The miss limits are short for the codepage, the login check and text
// commands, normal for the other queries, and larger for the DHCP (100) and static-address (300)
// changes.
constexpr int kQueryFlushPolls = 11;
constexpr int kMissShort = 10;
constexpr int kMissNormal = 20;
constexpr int kMissDhcp = 100;
constexpr int kMissStatic = 300;
// These two bytes stand between the user name and the password in the login payload.
constexpr uint8_t kLoginSeparator[2] = {0x55, 0xAA};

// This is the default trace, flushed after each line so the line shows at once.
void StdoutTrace(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void MoveNode(DeviceNode& node, std::string_view newAddress) {
  CopyField(node.address, newAddress);
  uint8_t bytes[4] = {0, 0, 0, 0};
  ParseAddress(newAddress, bytes);
  std::memcpy(node.deviceId + 6, bytes, 4);
}

}  // namespace

DeviceCommands::DeviceCommands(Network& network, DeviceList& devices, DeviceSession& session,
                               ShareList& shares)
    : network_(network),
      devices_(devices),
      session_(session),
      shares_(shares),
      trace_(StdoutTrace) {}

// The value is read from the network's receive area up to the received length, so the view holds
// only until the next exchange overwrites that area.
std::string_view DeviceCommands::ReplyValue() const {
  return ReadValueText(network_.ReceiveArea(), network_.ReceivedLength());
}

// The request is built from this run's client id and the selected node's device id. It fails with
// no selected device or when building gives length 0. A query reply is awaited from the selected
// address, on the node's interface.
bool DeviceCommands::RunQuery(const QuerySpec& query, const uint8_t* payload, size_t payloadLength,
                              int flushPolls) {
  DeviceNode* node = FindSelectedDevice(devices_, session_);
  if (!node) return false;
  uint8_t request[kRequestBufferSize];
  size_t length = BuildQueryRequest(network_.Id(), node->deviceId, query.command, payload,
                                    payloadLength, request);
  if (length == 0) return false;
  return network_.RunExchange(node->interfaceIndex, request, length, kQueryReply,
                              session_.selectedAddress, flushPolls, query.missLimit,
                              query.replyLength);
}

// On success the line "key=value" is traced, for example "codepage=…", and the value is copied
// into the session field, cut to `width`.
bool DeviceCommands::QueryText(uint8_t command, int missLimit, char* field, size_t width,
                               const char* key) {
  if (!RunQuery({command, missLimit}, nullptr, 0, kQueryFlushPolls)) return false;
  std::string_view value = ReplyValue();
  if (trace_) trace_(std::string(key) + "=" + std::string(value) + "\n");
  CopyField(field, width, value);
  return true;
}

// The payload is the user name, 0x55 0xAA, then the password; for example, user "admin" and
// password "1234" give 5 + 2 + 4 = 11 bytes. A failed query answers with a default-built verdict.
LoginVerdict DeviceCommands::VerifyLogin() {
  std::string_view user = FieldText(session_.loginUser);
  std::string_view password = FieldText(session_.loginPassword);
  uint8_t payload[64];
  size_t n = 0;
  std::memcpy(payload, user.data(), user.size());
  n += user.size();
  std::memcpy(payload + n, kLoginSeparator, 2);
  n += 2;
  std::memcpy(payload + n, password.data(), password.size());
  n += password.size();
  // A reply cut before its verdict byte is not accepted: byte 28 of the receive area
  // would still hold an earlier reply's byte, and a refusal would pass for a yes.
  if (!RunQuery({kCmdLoginCheck, kMissShort, kLoginReplyLength}, payload, n, 0)) return {};
  return {ReadLoginVerdict(network_.ReceiveArea(), network_.ReceivedLength())};
}

bool DeviceCommands::QueryShareList() {
  // The list is emptied before the query, so a failed query leaves it empty instead of holding the
  // previous list.
  shares_.Clear();
  if (!RunQuery({kCmdShareList, kMissNormal}, nullptr, 0, kQueryFlushPolls)) return false;
  shares_.AppendShareText(ReplyValue());
  return true;
}

bool DeviceCommands::QueryCodepage() {
  return QueryText(kCmdCodepage, kMissShort, session_.codepage, sizeof session_.codepage,
                   "codepage");
}
bool DeviceCommands::QueryIdeOk() {
  return QueryText(kCmdIdeOk, kMissNormal, session_.ideOk, sizeof session_.ideOk, "ideok");
}
bool DeviceCommands::QueryShareName() {
  return QueryText(kCmdShareName, kMissNormal, session_.shareName, sizeof session_.shareName,
                   "sharename");
}
bool DeviceCommands::QueryBtFirmware() {
  return QueryText(kCmdBtFirmware, kMissNormal, session_.btFirmware, sizeof session_.btFirmware,
                   "bt_firmware");
}
bool DeviceCommands::QueryDomain() {
  return QueryText(kCmdDomain, kMissNormal, session_.domain, sizeof session_.domain, "domain");
}
bool DeviceCommands::QuerySsl() {
  return QueryText(kCmdSsl, kMissNormal, session_.ssl, sizeof session_.ssl, "ssl");
}

bool DeviceCommands::QueryLanInfo() {
  if (!RunQuery({kCmdLanInfo, kMissNormal}, nullptr, 0, kQueryFlushPolls)) return false;
  ParsePortText(ReplyValue(), session_.lanInfo);
  return true;
}

// The stored LAN block is sent when present, otherwise no payload, with an empty netmask and
// gateway. The reply is taken from any address (null), as the device's address is about to change.
bool DeviceCommands::SetDhcp() {
  DeviceNode* node = FindSelectedDevice(devices_, session_);
  if (!node) return false;
  const bool present = session_.lanInfo.IsPresent();
  uint8_t request[kRequestBufferSize];
  size_t length =
      BuildSetRequest(network_.Id(), node->deviceId, kCmdSetDhcp, {}, {},
                      present ? reinterpret_cast<const uint8_t*>(&session_.lanInfo) : nullptr,
                      present ? sizeof(LanInfo) : 0, request);
  if (!network_.RunExchange(node->interfaceIndex, request, length, kSetReply, nullptr, 0,
                            kMissDhcp))
    return false;
  // The exchange accepts only replies that carry the whole header, so the address that
  // the device reports (bytes 17-20) is always there.
  std::string reported = ReportedAddress(network_.ReceiveArea(), network_.ReceivedLength());
  // The node moves to the address the device reports, and the selection follows it, so later
  // look-ups of the selected device still find this node.
  MoveNode(*node, reported);
  CopyField(session_.selectedAddress, reported);
  return true;
}

bool DeviceCommands::SetStaticAddress() {
  DeviceNode* node = FindSelectedDevice(devices_, session_);
  if (!node) return false;
  const bool present = session_.lanInfo.IsPresent();
  std::string_view pending = FieldText(session_.pendingAddress);
  // With a LAN block present, the block is sent as kCmdSetLanInfo; otherwise the pending address
  // text is sent as kCmdSetAddress. The pending netmask and gateway travel in both cases.
  const uint8_t* payload = present ? reinterpret_cast<const uint8_t*>(&session_.lanInfo)
                                   : reinterpret_cast<const uint8_t*>(pending.data());
  uint8_t request[kRequestBufferSize];
  size_t length =
      BuildSetRequest(network_.Id(), node->deviceId, present ? kCmdSetLanInfo : kCmdSetAddress,
                      FieldText(session_.pendingNetmask), FieldText(session_.pendingGateway),
                      payload, present ? sizeof(LanInfo) : pending.size(), request);
  if (!network_.RunExchange(node->interfaceIndex, request, length, kSetReply, nullptr, 0,
                            kMissStatic))
    return false;
  // Unlike the DHCP path, the node takes the pending address it asked for, together with the
  // pending netmask and gateway, and the selection moves with it.
  MoveNode(*node, pending);
  CopyField(node->netmask, FieldText(session_.pendingNetmask));
  CopyField(node->gateway, FieldText(session_.pendingGateway));
  CopyField(session_.selectedAddress, pending);
  return true;
}

bool DeviceCommands::SendTextCommand(uint8_t command, std::string_view text) {
  DeviceNode* node = FindSelectedDevice(devices_, session_);
  if (!node) return false;
  uint8_t request[kRequestBufferSize];
  // The text is the payload, with the pending netmask and gateway.
  size_t length =
      BuildSetRequest(network_.Id(), node->deviceId, command, FieldText(session_.pendingNetmask),
                      FieldText(session_.pendingGateway),
                      reinterpret_cast<const uint8_t*>(text.data()), text.size(), request);
  if (length == 0) return false;
  // The set reply is awaited from the pending address rather than the selected one.
  return network_.RunExchange(node->interfaceIndex, request, length, kSetReply,
                              session_.pendingAddress, 0, kMissShort);
}

}  // namespace tarvix
