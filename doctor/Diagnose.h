// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "doctor/Diagnosis.h"

namespace tarvix {
struct Protocol;
class SocketApi;
}  // namespace tarvix

namespace tarvix::doctor {

// Runs one search round, as the window's Search does (it sends the one discovery
// request per interface and nothing else), and gathers its figures: every local
// address with its slot or why it has none, each slot's sockets and what it read,
// the devices listed, and the firewalls' state. The network must be started.
Diagnosis Diagnose(Protocol& protocol, SocketApi& sockets, const platform::FirewallProbe& firewall);

}  // namespace tarvix::doctor
