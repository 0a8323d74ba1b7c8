// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "platform/BrowserService.h"
#include "platform/DriveService.h"
#include "platform/FileService.h"
#include "platform/FirewallProbe.h"
#include "platform/ProcessLauncher.h"
#include "platform/ReachabilityChecker.h"
#include "platform/SystemInfo.h"
#include "platform/TerminalInput.h"
#include "protocol/SocketApi.h"

namespace tarvix::platform {

// Every system service the window and the tool reach, through the interfaces
// the rest of the program is written against. Tests fill one with doubles.
struct SystemServices {
  SocketApi& sockets;
  DriveService& drives;
  const SystemInfo& system;
  ReachabilityChecker& reachability;
  const BrowserService& browsers;
  ProcessLauncher& launcher;
  FileService& files;
  TerminalInput& terminal;
  const FirewallProbe& firewall;
};

// The backends of the system the program is built for, made together in one
// place: each system's folder defines this class in its SystemServices.cpp and
// the build compiles only that one. A program makes one at start, before
// anything that uses them, so they outlive a reachability probe still running
// when the window closes.
class SystemBackends {
 public:
  SystemBackends();
  ~SystemBackends();
  SystemBackends(const SystemBackends&) = delete;
  SystemBackends& operator=(const SystemBackends&) = delete;

  const SystemServices& Services() const { return services_; }

 private:
  struct Backends;
  std::unique_ptr<Backends> backends_;
  SystemServices services_;
};

}  // namespace tarvix::platform
