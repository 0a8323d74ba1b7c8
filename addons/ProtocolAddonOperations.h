// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "addons/AddonOperations.h"
#include "protocol/DeviceCommands.h"

namespace tarvix::addons {

// The add-on operations carried out by the management protocol.
class ProtocolAddonOperations final : public AddonOperations {
 public:
  explicit ProtocolAddonOperations(DeviceCommands& commands) : commands_(commands) {}

  bool QueryIdeOk() override { return commands_.QueryIdeOk(); }
  bool QueryCodepage() override { return commands_.QueryCodepage(); }
  bool QueryShareName() override { return commands_.QueryShareName(); }
  bool QueryBtFirmware() override { return commands_.QueryBtFirmware(); }
  bool SendTextCommand(std::uint8_t command, std::string_view text) override {
    return commands_.SendTextCommand(command, text);
  }

 private:
  DeviceCommands& commands_;
};

}  // namespace tarvix::addons
