// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string_view>

#include "settings/PortSelection.h"

namespace tarvix {
class DeviceList;
struct DeviceSession;
}  // namespace tarvix

namespace tarvix::settings {

class DetailsView;
class DeviceOperations;
class DeviceSelection;
class VolumeView;
struct SelectedDevice;

// What the details panel works with: the search's devices and the protocol's
// session, and the operations that ask the device.
struct DetailsContext {
  const DeviceList& devices;
  DeviceSession& session;
  DeviceOperations& operations;
};

// A click on the device row whose key is `key` (its address when the search
// listed it): chooses the device and shows its details. A device that has
// moved away from its row since, through a change of its address, is not
// listed under the key any more: then nothing changes and the answer is false.
bool ShowClickedDevice(DetailsContext& context, DeviceSelection& selection, std::string_view key,
                       DetailsView& view, VolumeView& volumes);

// The details of the chosen device, asked afresh: its ports, its address
// settings, its volumes and whether its web pages are secure. No message is
// shown: a query left unanswered leaves its part of the panel empty.
void ShowDeviceDetails(DetailsContext& context, const SelectedDevice& device, DetailsView& view,
                       VolumeView& volumes);

// The device's ports, asked afresh; a device that names none (or does not
// answer) is described by its list entry.
PortSelection AskPorts(DeviceSession& session, DeviceOperations& operations,
                       const SelectedDevice& device);

}  // namespace tarvix::settings
