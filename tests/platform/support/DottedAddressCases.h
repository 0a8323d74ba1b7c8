// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <utility>

#include "platform/SystemInfo.h"

namespace tarvix::testsupport {

// What the classic dotted-address parser makes of a text, in host order: both
// systems' parsers accept the short and hexadecimal forms and reject the same
// texts.
inline constexpr std::pair<const char*, std::uint32_t> kDottedAddressCases[] = {
    {"192.168.1.5", 0xC0A80105u},
    {"0.0.0.0", 0u},
    {"10.1", 0x0A000001u},
    {"0x7f.1", 0x7F000001u},
    {"256.1.1.1", platform::kAddressNone},
    {"", platform::kAddressNone},
    {"1.2.3.4x", platform::kAddressNone},
    {"nas", platform::kAddressNone},
    {"255.255.255.255", platform::kAddressNone},
};

}  // namespace tarvix::testsupport
