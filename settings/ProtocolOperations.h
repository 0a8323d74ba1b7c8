// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "protocol/DeviceCommands.h"
#include "settings/DeviceOperations.h"

namespace tarvix::settings {

// The settings flows' operations carried out by the management protocol.
class ProtocolOperations final : public DeviceOperations {
 public:
  explicit ProtocolOperations(DeviceCommands& commands) : commands_(commands) {}

  LoginVerdict VerifyLogin() override { return commands_.VerifyLogin(); }
  bool QueryDomain() override { return commands_.QueryDomain(); }
  bool QueryLanInfo() override { return commands_.QueryLanInfo(); }
  bool QueryShareList() override { return commands_.QueryShareList(); }
  bool QuerySsl() override { return commands_.QuerySsl(); }
  bool SetDhcp() override { return commands_.SetDhcp(); }
  bool SetStaticAddress() override { return commands_.SetStaticAddress(); }

 private:
  DeviceCommands& commands_;
};

}  // namespace tarvix::settings
