// The payload table of a Windows build: the payloads are resources of the
// program, of the type names "CODEPAGE" and "BT" and their numeric ids (the
// build's generated EmbeddedPayloads.rc), found as the system finds any
// resource. Resource data is mapped with the program image and stays for its
// life, so the table points into it and nothing is copied.
#include <windows.h>

#include <vector>

#include "addons/EmbeddedPayloads.h"
#include "addons/PayloadCatalogue.h"

namespace tarvix::addons {
namespace {

struct Collector {
  const char* type;
  std::vector<EmbeddedPayload>* table;
};

// One resource of the type being listed: its bytes where the system keeps them.
// Payloads are named by number; a resource named by text is no payload.
BOOL CALLBACK AddResource(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR context) {
  auto& collector = *reinterpret_cast<Collector*>(context);
  if (!IS_INTRESOURCE(name)) return TRUE;
  HRSRC found = FindResourceA(module, name, type);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
  if (!bytes) return TRUE;
  const auto id = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name));
  collector.table->push_back({collector.type, id, bytes, bytes + SizeofResource(module, found)});
  return TRUE;
}

std::vector<EmbeddedPayload> ResourceTable() {
  std::vector<EmbeddedPayload> table;
  HMODULE program = GetModuleHandleA(nullptr);
  for (const char* type : {kCodepageType, kBitTorrentType}) {
    Collector collector{type, &table};
    EnumResourceNamesA(program, type, AddResource, reinterpret_cast<LONG_PTR>(&collector));
  }
  return table;
}

}  // namespace

std::span<const EmbeddedPayload> EmbeddedPayloadTable() {
  static const std::vector<EmbeddedPayload> table = ResourceTable();
  return table;
}

}  // namespace tarvix::addons
