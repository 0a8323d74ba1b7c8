// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program's resources are found as the system finds any resource. Their data
// is mapped with the program image and stays for its life, so the list points
// into it and nothing is copied.
#include "platform/ResourceData.h"

#include <windows.h>

namespace tarvix::platform {
namespace {

// One resource of the type being listed: its bytes where the system keeps them.
BOOL CALLBACK AddResource(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR context) {
  auto& found = *reinterpret_cast<std::vector<ResourceData>*>(context);
  if (!IS_INTRESOURCE(name)) return TRUE;
  HRSRC resource = FindResourceA(module, name, type);
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  if (!bytes) return TRUE;
  const auto id = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(name));
  found.push_back({id, std::span<const std::uint8_t>(bytes, SizeofResource(module, resource))});
  return TRUE;
}

}  // namespace

std::vector<ResourceData> ResourcesOfType(const char* type) {
  std::vector<ResourceData> found;
  EnumResourceNamesA(GetModuleHandleA(nullptr), type, AddResource,
                     reinterpret_cast<LONG_PTR>(&found));
  return found;
}

}  // namespace tarvix::platform
