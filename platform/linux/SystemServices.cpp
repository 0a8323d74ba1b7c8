// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemServices.h"

#include "platform/linux/BookmarkDriveService.h"
#include "platform/linux/DesktopEnvironment.h"
#include "platform/linux/GtkBookmarks.h"
#include "platform/linux/LibSmbAuthenticator.h"
#include "platform/linux/LinuxFileService.h"
#include "platform/linux/LinuxFirewallProbe.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixProcessLauncher.h"
#include "platform/linux/PosixSocketApi.h"
#include "platform/linux/TcpReachabilityChecker.h"
#include "platform/linux/TtyTerminalInput.h"
#include "platform/linux/XdgBrowserService.h"

namespace tarvix::platform {

// The Linux backends. The freedesktop folders are read once, at start, for the
// bookmarks file and the browser's desktop files.
struct SystemBackends::Backends {
  // The environment is used only while the backends are built: drives gets the bookmarks file path
  // under its configHome, and browsers keeps its own copy.
  explicit Backends(const DesktopEnvironment& environment)
      : drives(GtkBookmarks::DefaultPath(environment.configHome), authenticator),
        browsers(environment) {}

  PosixSocketApi sockets;
  LinuxSystemInfo system;
  // Members are built in declaration order, so the authenticator exists before drives, whose
  // constructor is handed it; moving this line below drives would hand over an object not yet
  // built.
  LibSmbAuthenticator authenticator;
  BookmarkDriveService drives;
  TcpReachabilityChecker reachability;
  const XdgBrowserService browsers;
  PosixProcessLauncher launcher;
  LinuxFileService files;
  TtyTerminalInput terminal;
  const LinuxFirewallProbe firewall;
};

// services_ is built from the members of backends_, so backends_ must be declared before services_
// in the class.
SystemBackends::SystemBackends()
    : backends_(std::make_unique<Backends>(DesktopEnvironment::FromProcess())),
      services_{backends_->sockets,      backends_->drives,   backends_->system,
                backends_->reachability, backends_->browsers, backends_->launcher,
                backends_->files,        backends_->terminal, backends_->firewall} {}

// Defined here, where Backends is a complete type, so the unique_ptr can destroy it.
SystemBackends::~SystemBackends() = default;

}  // namespace tarvix::platform
