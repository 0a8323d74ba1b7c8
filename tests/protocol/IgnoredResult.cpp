// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled several times by IgnoredResult.cmake: as it stands it must build, and
// with a result dropped it must not.
#include "addons/AddonOperations.h"
#include "protocol/DeviceCommands.h"
#include "settings/DeviceOperations.h"

bool UseEveryResult(tarvix::DeviceCommands& commands, tarvix::settings::DeviceOperations& device,
                    tarvix::addons::AddonOperations& addons) {
#ifdef TARVIX_DROP_COMMAND
  commands.QuerySsl();
#endif
#ifdef TARVIX_DROP_OPERATION
  device.SetDhcp();
  addons.QueryIdeOk();
#endif
  return commands.QuerySsl() && device.SetDhcp() && addons.QueryIdeOk() &&
         commands.VerifyLogin().Accepted();
}
