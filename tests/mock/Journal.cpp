// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/Journal.h"

#include <algorithm>

namespace tarvix::testing {

// A linear scan that keeps journal order; the prefix test is exact and case-sensitive, and an
// empty prefix matches every entry.
std::vector<std::string> EntriesStartingWith(const Journal& journal, const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& entry : journal)
    if (entry.starts_with(prefix)) found.push_back(entry);
  return found;
}

// Only the first equal entry counts, so a test compares two indices to check that one step came
// before another.
int IndexOf(const Journal& journal, const std::string& entry) {
  const auto it = std::find(journal.begin(), journal.end(), entry);
  return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
}

}  // namespace tarvix::testing
