// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/StandInPayloads.h"

#include <cstdlib>
#include <string_view>

#include "addons/AddonMessages.h"
#include "addons/EmbeddedPayloads.h"

namespace tarvix::addons {

std::optional<std::string> StandInRefusal(bool standIns, const char* allowValue) {
  // A build with the real files is never refused, whatever the variable says.
  if (!standIns) return std::nullopt;
  // Only exactly "1" lifts the refusal: "true", "01" or an empty value still refuse.
  if (allowValue && std::string_view(allowValue) == "1") return std::nullopt;
  return std::string(text::kStandInPayloads);
}

std::optional<std::string> StandInRefusal() {
  // The variable is read on every call, so a change to the environment counts at the next check.
  return StandInRefusal(EmbeddedPayloadsAreStandIns(), std::getenv(kAllowStandInsVariable));
}

std::string BuildKindSuffix() {
  return EmbeddedPayloadsAreStandIns() ? " (stand-in payloads)" : "";
}

}  // namespace tarvix::addons
