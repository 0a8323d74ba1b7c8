// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

namespace tarvix {

// The device's answer to a login check: the signed byte it sent back, 0 when it
// refused or did not answer. Devices accept with any value but 0, so callers ask
// Accepted() rather than compare with 1.
struct [[nodiscard]] LoginVerdict {
  std::int8_t value = 0;

  bool Accepted() const { return value != 0; }
};

}  // namespace tarvix
