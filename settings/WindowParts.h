// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/DeviceListView.h"
#include "settings/DeviceSearch.h"
#include "settings/DeviceSelection.h"
#include "settings/DriveLettersView.h"
#include "settings/VolumeView.h"

namespace tarvix::settings {

// The main window as the settings and add-on flows use it: the chosen device
// and one part per group of controls. Each flow takes what it needs from here;
// the details panel, which only a click fills, is apart (DetailsView).
struct WindowParts {
  DeviceSelection& selection;
  DeviceListView& devices;
  VolumeView& volumes;
  DriveLettersView& driveLetters;
  DeviceSearch& search;
};

}  // namespace tarvix::settings
