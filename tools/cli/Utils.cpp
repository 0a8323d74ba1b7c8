#include "tools/cli/Utils.h"

#include <cstdint>
#include <ostream>

#include "protocol/FixedText.h"
#include "protocol/Protocol.h"

namespace tarvix::cli {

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

}  // namespace tarvix::cli
