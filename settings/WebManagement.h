// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/BrowserService.h"
#include "platform/ProcessLauncher.h"
#include "platform/ReachabilityChecker.h"
#include "protocol/Clock.h"
#include "settings/SettingsContext.h"
#include "settings/WindowParts.h"
#include "settings/WorkerThread.h"

namespace tarvix::settings {

// The show state passed with the browser's command line, and with the shell
// opener's: the user clicked to see the pages. A browser that is not running
// yet shows its first window in the state it is started with, so a hidden start
// would leave an invisible browser running. (Linux launchers ignore it.)
inline constexpr platform::ShowState kBrowserShowState = platform::ShowState::Normal;

// The system services the web launch needs. The checker must outlive `workers`.
// The wait for the probe pauses through `clock`, the clock of the calling thread.
struct WebServices {
  platform::ReachabilityChecker& reachability;
  const platform::BrowserService& browsers;
  platform::ProcessLauncher& launcher;
  Clock& clock;
  WorkerStarter& workers;
};

// The web management button: makes sure the selected device still answers, then
// opens its pages in the default browser, or with the shell opener when the
// browser cannot be started. True when a start was attempted.
bool LaunchWebManagement(SettingsContext& context, const WindowParts& window,
                         WebServices& services);

}  // namespace tarvix::settings
