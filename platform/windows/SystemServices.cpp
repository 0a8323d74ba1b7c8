// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemServices.h"

#include "platform/windows/ConsoleTerminalInput.h"
#include "platform/windows/RegistryBrowserService.h"
#include "platform/windows/WNetDriveService.h"
#include "platform/windows/WindowsFileService.h"
#include "platform/windows/WindowsFirewallProbe.h"
#include "platform/windows/WindowsProcessLauncher.h"
#include "platform/windows/WindowsSystemInfo.h"
#include "platform/windows/WinsockReachabilityChecker.h"
#include "platform/windows/WinsockSocketApi.h"

namespace tarvix::platform {

// The Windows backends: each service is the system's own, the browser is read
// from the machine's registration.
struct SystemBackends::Backends {
  // Each backend is built once and owned by this block. services_ holds references into it, so
  // every service stays valid exactly as long as the SystemBackends that owns the block.
  WinsockSocketApi sockets;
  windows::WindowsSystemInfo system;
  windows::WNetDriveService drives;
  windows::WinsockReachabilityChecker reachability;
  const windows::RegistryBrowserService browsers;
  windows::WindowsProcessLauncher launcher;
  windows::WindowsFileService files;
  windows::ConsoleTerminalInput terminal;
  const windows::WindowsFirewallProbe firewall;
};

// backends_ is read while services_ is built, so it has to be made first. The list follows the
// interface's order, which puts drives before system, unlike the member order above.
SystemBackends::SystemBackends()
    : backends_(std::make_unique<Backends>()),
      services_{backends_->sockets,      backends_->drives,   backends_->system,
                backends_->reachability, backends_->browsers, backends_->launcher,
                backends_->files,        backends_->terminal, backends_->firewall} {}

// Defaulted here, where Backends is a complete type, because deleting it through the unique_ptr
// needs its full definition.
SystemBackends::~SystemBackends() = default;

}  // namespace tarvix::platform
