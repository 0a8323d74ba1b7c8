// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DeviceSelection.h"

#include "protocol/DeviceSession.h"
#include "protocol/FixedText.h"

namespace tarvix::settings {

void DeviceSelection::Choose(const SelectedDevice& device, DeviceSession& session) {
  deviceSelected_ = true;
  device_ = device;
  CopyField(session.selectedAddress, device_.address);
}

}  // namespace tarvix::settings
