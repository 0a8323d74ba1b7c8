// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsVersionName.h"

#include <gtest/gtest.h>

namespace tarvix::platform::windows {
namespace {

using P = WindowsVersion::Platform;

// One table row: the version record handed to WindowsVersionName and the exact name it must
// return.
struct VersionRow {
  WindowsVersion record;
  const char* name;
};

// A parameterised fixture, so each row below runs and fails as its own test.
class WindowsVersionTable : public ::testing::TestWithParam<VersionRow> {};

TEST_P(WindowsVersionTable, NamesTheRecord) {
  EXPECT_EQ(WindowsVersionName(GetParam().record), GetParam().name);
}

// The rows pin the boundaries. Win9x 4.0: build 949 is unknown, 950 is Windows 95, up to 1080 is
// SP1 and 1081 is OSR2. Minor 3 with build 951 also gives SP1. Win9x 4.10: 1997 is unknown, 1998
// is Windows 98, 1999 to 2182 is SP1 and 2183 is SE. A build with the high word set (0x10000 +
// 2222) must still name SE. NT 3.50, 5.2 and 10.0 are unknown, while 6.2 gives the same Vista as
// 6.0. CE is named from the platform alone.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, WindowsVersionTable,
    ::testing::Values(VersionRow{{P::Win9x, 4, 0, 950}, "Windows 95"},
                      VersionRow{{P::Win9x, 4, 3, 951}, "Windows 95 SP1"},
                      VersionRow{{P::Win9x, 4, 0, 1080}, "Windows 95 SP1"},
                      VersionRow{{P::Win9x, 4, 0, 1081}, "Windows 95 OSR2"},
                      VersionRow{{P::Win9x, 4, 0, 949}, "unknown Windows version"},
                      VersionRow{{P::Win9x, 4, 10, 1998}, "Windows 98"},
                      VersionRow{{P::Win9x, 4, 10, 1999}, "Windows 98 SP1"},
                      VersionRow{{P::Win9x, 4, 10, 2182}, "Windows 98 SP1"},
                      VersionRow{{P::Win9x, 4, 10, 2183}, "Windows 98 SE"},
                      VersionRow{{P::Win9x, 4, 10, 0x10000u + 2222}, "Windows 98 SE"},
                      VersionRow{{P::Win9x, 4, 10, 1997}, "unknown Windows version"},
                      VersionRow{{P::Win9x, 4, 90, 3000}, "Windows ME"},
                      VersionRow{{P::Win9x, 4, 50, 3000}, "unknown Windows version"},
                      VersionRow{{P::Win9x, 5, 0, 950}, "unknown Windows version"},
                      VersionRow{{P::NT, 3, 51, 1057}, "Windows NT 3.51"},
                      VersionRow{{P::NT, 3, 50, 807}, "unknown Windows version"},
                      VersionRow{{P::NT, 4, 0, 1381}, "Windows NT 4"},
                      VersionRow{{P::NT, 5, 0, 2195}, "Windows 2000"},
                      VersionRow{{P::NT, 5, 1, 2600}, "Windows XP"},
                      VersionRow{{P::NT, 5, 2, 3790}, "unknown Windows version"},
                      VersionRow{{P::NT, 6, 0, 6000}, "Vista"},
                      VersionRow{{P::NT, 6, 2, 9200}, "Vista"},
                      VersionRow{{P::NT, 10, 0, 19045}, "unknown Windows version"},
                      VersionRow{{P::CE, 7, 3, 1}, "Windows CE"}));

TEST(WindowsVersionName, AFailedVersionQueryNamesNoVersion) {
  // A nullopt record, the result of a failed query, gives the same text as an unmatched record.
  EXPECT_EQ(WindowsVersionName(std::nullopt), "unknown Windows version");
}

TEST(WindowsVersionName, OnlyNtSystemsContainNt) {
  // With build 0, the names for NT 5.0 and 5.1 must not contain NT, while NT 4.0 must.
  EXPECT_EQ(WindowsVersionName(WindowsVersion{P::NT, 5, 0, 0}).find("NT"), std::string::npos);
  EXPECT_EQ(WindowsVersionName(WindowsVersion{P::NT, 5, 1, 0}).find("NT"), std::string::npos);
  EXPECT_NE(WindowsVersionName(WindowsVersion{P::NT, 4, 0, 0}).find("NT"), std::string::npos);
}

}  // namespace
}  // namespace tarvix::platform::windows
