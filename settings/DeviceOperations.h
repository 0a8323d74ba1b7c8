// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "protocol/LoginVerdict.h"

namespace tarvix::settings {

// The device operations the settings flows and the details panel call; each acts
// on the session's selected device and says whether it succeeded (VerifyLogin:
// the device's verdict).
class DeviceOperations {
 public:
  virtual ~DeviceOperations() = default;
  [[nodiscard]] virtual LoginVerdict VerifyLogin() = 0;
  [[nodiscard]] virtual bool QueryDomain() = 0;
  [[nodiscard]] virtual bool QueryLanInfo() = 0;
  [[nodiscard]] virtual bool QueryShareList() = 0;
  [[nodiscard]] virtual bool QuerySsl() = 0;
  [[nodiscard]] virtual bool SetDhcp() = 0;
  [[nodiscard]] virtual bool SetStaticAddress() = 0;
};

}  // namespace tarvix::settings
