// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/DeviceDetails.h"

#include "protocol/DeviceList.h"
#include "protocol/DeviceSession.h"
#include "protocol/FixedText.h"
#include "settings/DetailsView.h"
#include "settings/DeviceOperations.h"
#include "settings/DeviceSelection.h"
#include "settings/SelectedDevice.h"
#include "settings/VolumeView.h"

namespace tarvix::settings {

bool ShowClickedDevice(DetailsContext& context, DeviceSelection& selection, std::string_view key,
                       DetailsView& view, VolumeView& volumes) {
  const DeviceNode* node = context.devices.FindByAddress(key);
  if (!node) return false;
  selection.Choose(DescribeDevice(*node), context.session);
  ShowDeviceDetails(context, selection.Device(), view, volumes);
  return true;
}

PortSelection AskPorts(DeviceSession& session, DeviceOperations& operations,
                       const SelectedDevice& device) {
  // Only the first port's name is cleared: it alone tells whether the device
  // answered, and the rest of the record is what the settings flows edit.
  session.lanInfo.ports[0].name[0] = '\0';
  static_cast<void>(operations.QueryLanInfo());
  return SelectPorts(session.lanInfo,
                     {device.address, device.netmask, device.gateway, device.dhcpFlag});
}

void ShowDeviceDetails(DetailsContext& context, const SelectedDevice& device, DetailsView& view,
                       VolumeView& volumes) {
  view.ShowPorts(AskPorts(context.session, context.operations, device));
  view.ShowDhcp(!device.dhcpFlag.empty() && device.dhcpFlag[0] == '1');
  view.ShowAddresses(device.address, device.netmask, device.gateway);
  // Unanswered, the share list stays empty: the query empties it first.
  static_cast<void>(context.operations.QueryShareList());
  // Emptied first, so a silent device reads as not secure rather than as the
  // device clicked before it.
  CopyField(context.session.ssl, "");
  static_cast<void>(context.operations.QuerySsl());
  volumes.FillVolumeList({device.name, device.address});
}

}  // namespace tarvix::settings
