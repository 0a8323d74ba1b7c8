#include "platform/windows/AdapterAddresses.h"

namespace tarvix::platform {

std::vector<std::string> UsableAddresses(const std::vector<AdapterRecord>& adapters) {
  std::vector<std::string> out;
  for (const AdapterRecord& adapter : adapters) {
    if (!adapter.up || !adapter.multicast || adapter.loopback) continue;
    out.insert(out.end(), adapter.ipv4.begin(), adapter.ipv4.end());
  }
  return out;
}

// An adapter list that was read but holds nothing usable falls back too: the host
// name may still name an address (a host whose only interface is loopback gets it).
std::vector<std::string> ChooseLocalAddresses(
    const std::optional<std::vector<AdapterRecord>>& adapters,
    const std::function<std::vector<std::string>()>& hostNameLookup) {
  std::vector<std::string> out;
  if (adapters) out = UsableAddresses(*adapters);
  if (out.empty()) out = hostNameLookup();
  if (out.empty()) out.emplace_back("127.0.0.1");
  return out;
}

}  // namespace tarvix::platform
