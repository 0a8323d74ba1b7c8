// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tarvix::platform {

// One resource the program carries, named by number, and its bytes where the
// system keeps them: mapped with the program image for its whole life, so they
// are neither copied nor freed.
struct ResourceData {
  std::uint16_t id;
  std::span<const std::uint8_t> bytes;
};

// The program's own resources of the type name `type`, in the order the system
// lists them; a resource named by text is left out. Only a Windows program
// carries resources (platform/windows/ResourceData.cpp); elsewhere the build
// embeds files in other ways and nothing links this.
std::vector<ResourceData> ResourcesOfType(const char* type);

}  // namespace tarvix::platform
