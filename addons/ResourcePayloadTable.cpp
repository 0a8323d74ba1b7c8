// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The payload table of a Windows build: the payloads are resources of the
// program, of the type names "CODEPAGE" and "BT" and their numeric ids (the
// build's generated EmbeddedPayloads.rc). The platform lists a resource type's
// bytes; which types hold payloads is the catalogue's to say.
#include <vector>

#include "addons/EmbeddedPayloads.h"
#include "addons/PayloadCatalogue.h"
#include "platform/ResourceData.h"

namespace tarvix::addons {
namespace {

std::vector<EmbeddedPayload> ResourceTable() {
  std::vector<EmbeddedPayload> table;
  for (const char* type : {kCodepageType, kBitTorrentType}) {
    for (const platform::ResourceData& resource : platform::ResourcesOfType(type)) {
      const std::span<const std::uint8_t> bytes = resource.bytes;
      table.push_back({type, resource.id, bytes.data(), bytes.data() + bytes.size()});
    }
  }
  return table;
}

}  // namespace

std::span<const EmbeddedPayload> EmbeddedPayloadTable() {
  static const std::vector<EmbeddedPayload> table = ResourceTable();
  return table;
}

}  // namespace tarvix::addons
