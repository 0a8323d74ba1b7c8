// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProgramPath.h"

#include <gtest/gtest.h>

namespace tarvix::platform {
namespace {

using Place = ProgramPath::Place;

// Checks ProgramPath::Parse, which splits a program path into its place, server, share and the
// parts below, and Below, which joins those parts again. Only C: counts as a local drive, either
// slash separates, empty parts are dropped, and a path with a . or .. part, a server without a
// share, or a drive without a root is refused.
TEST(ProgramPathTest, TheLocalDriveAndNetworkPathsAreTakenApart) {
  struct Case {
    const char* path;
    std::optional<ProgramPath> expected;
  };
  const Case cases[] = {
      {R"(C:\bt\bt)", ProgramPath{Place::LocalDrive, "", "", {"bt", "bt"}}},
      {R"(c:\bt\bt)", ProgramPath{Place::LocalDrive, "", "", {"bt", "bt"}}},
      {"C:/ip.txt", ProgramPath{Place::LocalDrive, "", "", {"ip.txt"}}},
      {R"(C:\bt\\)", ProgramPath{Place::LocalDrive, "", "", {"bt"}}},
      {R"(C:\)", ProgramPath{Place::LocalDrive, "", "", {}}},
      {R"(\\10.77.1.2\HDD_1\Nas_Prog/BT\bt)",
       ProgramPath{Place::Network, "10.77.1.2", "HDD_1", {"Nas_Prog", "BT", "bt"}}},
      {"//nas/HDD_a", ProgramPath{Place::Network, "nas", "HDD_a", {}}},
      {R"(\\nas)", std::nullopt},
      {R"(\\nas\)", std::nullopt},
      {R"(D:\bt\bt)", std::nullopt},
      {"bt", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"C:", std::nullopt},
      {"C:bt", std::nullopt},
      {R"(C:\..\windows)", std::nullopt},
      {R"(C:\bt\.\bt)", std::nullopt},
      {R"(\\nas\HDD_1\..\other)", std::nullopt},
      {R"(\\nas\..\x)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramPath::Parse(c.path), c.expected) << c.path;
}

TEST(ProgramPathTest, PartsBelowTheRootAreJoinedByTheSystemsSeparator) {
  const auto path = ProgramPath::Parse(R"(\\nas\HDD_1\Nas_Prog/BT\bt)");
  ASSERT_TRUE(path);
  // Below joins with the separator it is given, whatever the path was written with; the root of C:
  // has no parts, so it gives an empty string.
  EXPECT_EQ(path->Below('\\'), R"(Nas_Prog\BT\bt)");
  EXPECT_EQ(path->Below('/'), "Nas_Prog/BT/bt");
  EXPECT_EQ(ProgramPath::Parse(R"(C:\)")->Below('\\'), "");
}

}  // namespace
}  // namespace tarvix::platform
