// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "settings/LanForm.h"
#include "tools/cli/Command.h"

namespace tarvix::cli {

// Searches, then selects the device listed at `address`. Prints a clear error and
// returns false when it is not listed.
bool SelectListedDevice(CliContext& context, const std::string& address);

// Strict dotted-quad text as four octets; none for anything else.
std::optional<settings::Octets> ToOctets(std::string_view text);
// Like ToOctets, but empty or 0.0.0.0 is none: a blank gateway control.
std::optional<settings::Octets> GatewayOctets(std::string_view text);

// The checks of a verb's arguments, named as its usage names them ("ADDRESS",
// "CODEPAGE", ...). Each prints the usage error to `err` and returns false.
// An empty argument is a missing one: a script's empty variable is told what it
// lacks, not that it gave something unexpected.
bool CheckGiven(std::string_view text, std::string_view verb, std::string_view name,
                std::ostream& err);
// Given, and four dotted octets: discover lists every device by such an address,
// so anything else is a mistake told before the search, not "No device is listed".
bool CheckDottedAddress(std::string_view text, std::string_view verb, std::string_view name,
                        std::ostream& err);

// The arguments of a verb whose only option is --json: sets `json` when it is
// given; anything else is an unknown option.
bool ParseJsonOption(const CliArgs& args, std::string_view verb, bool& json, std::ostream& err);

}  // namespace tarvix::cli
