// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include "settings/SelectedDevice.h"

namespace tarvix {
struct DeviceSession;
}

namespace tarvix::settings {

// The one record of the device the user works on. A click on a device row
// chooses it; every flow reads it from here, and nothing reads it back out of
// the window's lists.
class DeviceSelection {
 public:
  // Set by a click on a device row; cleared by a search and by the flows that
  // find the device gone. The device itself stays chosen until the next click.
  bool DeviceSelected() const { return deviceSelected_; }
  void ClearDeviceSelected() { deviceSelected_ = false; }

  // The chosen device; empty texts before the first click.
  const SelectedDevice& Device() const { return device_; }
  // The address its share paths and web pages are built from.
  const std::string& Host() const { return device_.address; }

  // Chooses `device` and names it to the protocol, whose operations all
  // address the session's selected address.
  void Choose(const SelectedDevice& device, DeviceSession& session);
  // The web launch and the drive mapping take the address of the row they find
  // selected, which a keyboard may have moved since the click.
  void SetHost(std::string_view address) { device_.address = address; }

 private:
  bool deviceSelected_ = false;
  SelectedDevice device_;
};

}  // namespace tarvix::settings
