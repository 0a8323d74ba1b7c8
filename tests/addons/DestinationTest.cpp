// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/Destination.h"

#include <gtest/gtest.h>

namespace tarvix::addons {
namespace {

// The share answer picks both the folder layout and the generation. An empty answer or any case of
// HDD_a gives generation 1 under HDD_a. Any case of HDD_1 gives generation 2: the language path
// keeps the answer's case, while the BitTorrent path uses HDD_1. Other names, even one with a
// trailing space, give no destination.
TEST(Destination, FromTheSystemShareAnswer) {
  struct Case {
    const char* share;
    InstallKind kind;
    std::optional<std::string> path;  // of "f" on 10.77.1.2
    int generation;
  };
  const Case cases[] = {
      {"", InstallKind::Language, R"(\\10.77.1.2\HDD_a\.codepages\f)", 1},
      {"HDD_a", InstallKind::Language, R"(\\10.77.1.2\HDD_a\.codepages\f)", 1},
      {"hdd_A", InstallKind::BitTorrent, R"(\\10.77.1.2\HDD_a\Nas_Prog/BT\f)", 1},
      {"HDD_1", InstallKind::Language, R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\f)", 2},
      {"hdd_1", InstallKind::Language, R"(\\10.77.1.2\hdd_1\.systemfile\.codepages\f)", 2},
      {"hdd_1", InstallKind::BitTorrent, R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\f)", 2},
      {"", InstallKind::BitTorrent, R"(\\10.77.1.2\HDD_a\Nas_Prog/BT\f)", 1},
      {"HDD_2", InstallKind::Language, std::nullopt, 0},
      {"HDD_1 ", InstallKind::BitTorrent, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    const auto destination = DestinationFor(c.share, c.kind);
    // Asserting rather than expecting stops the case before a missing destination is dereferenced.
    ASSERT_EQ(destination.has_value(), c.path.has_value()) << "'" << c.share << "'";
    if (!destination) continue;
    EXPECT_EQ(destination->PathOf("10.77.1.2", "f"), *c.path) << c.share;
    EXPECT_EQ(destination->generation, c.generation) << c.share;
  }
}

}  // namespace
}  // namespace tarvix::addons
