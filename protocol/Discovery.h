// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

#include "protocol/DiscoveryTally.h"

namespace tarvix {

class Network;
class DeviceList;

// The polls of one search round, which serves every interface at once.
inline constexpr int kDiscoveryPollsPerRound = 32;

// Rebuilds `devices` from the replies to one discovery request per interface.
// A selector of 0 accepts any value of the reply's selector byte. With a `tally`,
// every datagram the round reads is counted there by interface and by what became
// of it; the round itself runs the same.
void DiscoverDevices(Network& network, DeviceList& devices, uint8_t selectorA, uint8_t selectorB,
                     DiscoveryTally* tally = nullptr);

}  // namespace tarvix
