// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "protocol/DeviceCommands.h"
#include "protocol/DeviceList.h"
#include "protocol/DeviceSession.h"
#include "protocol/Discovery.h"
#include "protocol/Network.h"
#include "protocol/ShareList.h"

namespace tarvix {

// Everything the protocol keeps for the whole run, made once by the program.
struct Protocol {
  Protocol(SocketApi& sockets, Clock& clock)
      : network(sockets, clock), commands(network, devices, session, shares) {}

  // The window's search: both selectors 3. A `tally` counts what the round read.
  void Search(DiscoveryTally* tally = nullptr) { DiscoverDevices(network, devices, 3, 3, tally); }

  Network network;
  DeviceList devices;
  DeviceSession session;
  ShareList shares;
  DeviceCommands commands;
};

}  // namespace tarvix
