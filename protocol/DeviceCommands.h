// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "protocol/LoginVerdict.h"
#include "protocol/ProtocolConstants.h"

namespace tarvix {

class Network;
class DeviceList;
class ShareList;
struct DeviceSession;

// The query and set operations on the selected device. Each says whether it
// succeeded (VerifyLogin: the device's verdict) and blocks until it ends. A failure
// is easy to miss, so every result must be looked at, or dropped on purpose.
class DeviceCommands {
 public:
  // Receives the trace lines of successful text queries ("ssl=1\n", ...).
  using TraceSink = std::function<void(std::string_view)>;

  DeviceCommands(Network& network, DeviceList& devices, DeviceSession& session, ShareList& shares);

  void SetTraceSink(TraceSink sink) { trace_ = std::move(sink); }

  [[nodiscard]] LoginVerdict VerifyLogin();
  [[nodiscard]] bool QueryShareList();
  [[nodiscard]] bool QueryCodepage();
  [[nodiscard]] bool QueryIdeOk();
  [[nodiscard]] bool QueryShareName();
  [[nodiscard]] bool QueryBtFirmware();
  [[nodiscard]] bool QueryDomain();
  [[nodiscard]] bool QuerySsl();
  [[nodiscard]] bool QueryLanInfo();
  [[nodiscard]] bool SetDhcp();
  [[nodiscard]] bool SetStaticAddress();
  [[nodiscard]] bool SendTextCommand(uint8_t command, std::string_view text);

 private:
  struct QuerySpec {
    uint8_t command;
    int missLimit;
    // What the reply's reader needs; the value text needs no more than the header.
    size_t replyLength = kReplyHeaderSize;
  };
  // Runs one value query; on success the reply is in the network's receive area.
  [[nodiscard]] bool RunQuery(const QuerySpec& query, const uint8_t* payload, size_t payloadLength,
                              int flushPolls);
  [[nodiscard]] bool QueryText(uint8_t command, int missLimit, char* field, size_t width,
                               const char* key);
  std::string_view ReplyValue() const;

  Network& network_;
  DeviceList& devices_;
  DeviceSession& session_;
  ShareList& shares_;
  TraceSink trace_;
};

}  // namespace tarvix
