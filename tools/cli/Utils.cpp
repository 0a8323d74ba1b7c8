// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Utils.h"

#include <cstdint>
#include <ostream>

#include "protocol/FixedText.h"
#include "protocol/Protocol.h"

namespace tarvix::cli {

// Search refreshes the list first, so an address counts only if a device answers at it now; on
// success the address is copied into the session as the selected one.
bool SelectListedDevice(CliContext& context, const std::string& address) {
  context.protocol.Search();
  if (!context.protocol.devices.ContainsAddress(address)) {
    context.err << "No device is listed at " << address << ".\n";
    return false;
  }
  CopyField(context.protocol.session.selectedAddress, address);
  return true;
}

std::optional<settings::Octets> ToOctets(std::string_view text) {
  std::uint8_t bytes[4];
  if (!ParseAddress(text, bytes)) return std::nullopt;
  return settings::Octets{bytes[0], bytes[1], bytes[2], bytes[3]};
}

std::optional<settings::Octets> GatewayOctets(std::string_view text) {
  std::optional<settings::Octets> octets = ToOctets(text);
  if (octets && *octets == settings::Octets{0, 0, 0, 0}) return std::nullopt;
  return octets;
}

bool CheckGiven(std::string_view text, std::string_view verb, std::string_view name,
                std::ostream& err) {
  if (!text.empty()) return true;
  // The article comes from the first letter of the usage name: "ADDRESS" gives "an ADDRESS is
  // needed", "NETMASK" gives "a NETMASK is needed"; name must not be empty, since front() is read.
  const bool vowel = std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
  err << "tarvix " << verb << ": " << (vowel ? "an " : "a ") << name << " is needed\n";
  return false;
}

bool CheckDottedAddress(std::string_view text, std::string_view verb, std::string_view name,
                        std::ostream& err) {
  if (!CheckGiven(text, verb, name, err)) return false;
  if (ToOctets(text)) return true;
  err << "tarvix " << verb << ": '" << text << "' is not a dotted address\n";
  return false;
}

bool ParseJsonOption(const CliArgs& args, std::string_view verb, bool& json, std::ostream& err) {
  // Every remaining argument must be --json; giving it twice is accepted.
  for (const std::string& a : args) {
    if (a != "--json") {
      err << "tarvix " << verb << ": unknown option '" << a << "'\n";
      return false;
    }
    json = true;
  }
  return true;
}

}  // namespace tarvix::cli
