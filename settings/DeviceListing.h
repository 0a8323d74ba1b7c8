// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <vector>

#include "settings/DetailsView.h"
#include "settings/DeviceListView.h"
#include "settings/DeviceRow.h"
#include "settings/DeviceSearch.h"
#include "settings/DeviceSelection.h"
#include "settings/VolumeView.h"

namespace tarvix {
class DeviceList;
struct Protocol;
}  // namespace tarvix

namespace tarvix::settings {

// The rows of the devices a search found, in the list's order: name, address,
// netmask and gateway as the devices wrote them.
std::vector<DeviceRow> DeviceRows(const DeviceList& devices);

// The main window's search button, and the search the flows run after a
// change: empties the list and the panel, searches with the button disabled,
// lists what answered, and forgets the selected device.
class DeviceListing final : public DeviceSearch {
 public:
  DeviceListing(Protocol& protocol, DeviceSelection& selection, DeviceListView& devices,
                VolumeView& volumes, DetailsView& details)
      : protocol_(protocol),
        selection_(selection),
        devices_(devices),
        volumes_(volumes),
        details_(details) {}

  void Search() override;

 private:
  Protocol& protocol_;
  DeviceSelection& selection_;
  DeviceListView& devices_;
  VolumeView& volumes_;
  DetailsView& details_;
};

}  // namespace tarvix::settings
