// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarvix::addons {

// The models the model choice offers, in the order of its buttons.
enum class ModelChoice { None = -1, NvA10 = 0, NvA20 = 1, NvB40 = 2 };

// The flags through which the add-on flows talk to each other, one record for
// the whole run; every flag starts cleared.
struct AddonState {
  bool bitTorrentMode = false;       // while the BitTorrent flow prepares its installation
  bool bitTorrentInstalled = false;  // after a completed BitTorrent installation
  bool flowAbandoned = false;        // an add-on flow was given up; the restart clears it
  bool lastWriteFailed = false;      // the latest installation run failed
  bool guestRefused = false;         // the system refused the guest connection to a share
  int languageIndex = 0;             // 0 to 8, the chosen row of the language list
  bool extendedCodepages = false;    // the device reported disk state 5
  bool widgetDownload = false;       // the widget prompt was answered with Download
  ModelChoice modelChoice = ModelChoice::None;  // the model picked in the model choice
};

}  // namespace tarvix::addons
