// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <string>

namespace tarvix::addons {

// Lifts the refusal of a stand-in build, for simulated devices only.
inline constexpr const char* kAllowStandInsVariable = "TARVIX_ALLOW_STAND_IN_PAYLOADS";

// Why an installation must not go ahead: a build with stand-in payloads would
// write random bytes where a device expects its kernel modules and programs,
// and then tell the device to take them up. None for a build with the real
// files, or for stand-ins when `allowValue` (the variable's value, null when
// unset) is exactly "1".
std::optional<std::string> StandInRefusal(bool standIns, const char* allowValue);
// The same for this build and this process's environment.
std::optional<std::string> StandInRefusal();

// " (stand-in payloads)" for a build with stand-ins, else empty: what the
// version texts add so a user can tell the kind of build.
std::string BuildKindSuffix();

}  // namespace tarvix::addons
