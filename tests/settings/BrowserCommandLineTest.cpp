// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/BrowserCommandLine.h"

#include <gtest/gtest.h>

#include "platform/ShellOpener.h"
#include "tests/mock/FakeBrowserService.h"

namespace tarvix::settings {
namespace {

// One case: the default browser's name, its registered command, whether https is used, and the
// full expected command line.
struct BrowserRow {
  const char* name;
  const char* command;
  bool secure;
  std::string expected;
};

// The system's shell opener followed by `rest`.
std::string Opener(const char* rest) { return platform::ShellOpener() + std::string(rest); }

class BrowserForms : public ::testing::TestWithParam<BrowserRow> {};

// The same name is set as the default and given the row's command, so the lookup always finds the
// row's data.
TEST_P(BrowserForms, BuildsTheCommandLine) {
  testing::FakeBrowserService browsers;
  browsers.SetDefault(GetParam().name);
  browsers.SetCommand(GetParam().name, GetParam().command);
  EXPECT_EQ(BrowserCommandLine(browsers, "10.77.1.2", GetParam().secure), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BrowserForms,
    ::testing::Values(BrowserRow{"IEXPLORE.EXE", "ignored", false, Opener(" http://10.77.1.2")},
                      BrowserRow{"IEXPLORE.EXE", "ignored", true, Opener(" https://10.77.1.2")},
                      BrowserRow{"firefox-esr.desktop", "\"/usr/lib/firefox esr/firefox\"", false,
                                 "\"/usr/lib/firefox esr/firefox\" http://10.77.1.2"},
                      BrowserRow{"firefox-esr.desktop", "firefox --new-window %u", true,
                                 "firefox --new-window %u https://10.77.1.2"},
                      BrowserRow{"", "", false, " http://10.77.1.2"},
                      // "ie" in lower case is not the system browser's mark.
                      BrowserRow{"epiphany-ie.desktop", "epiphany", false,
                                 "epiphany http://10.77.1.2"}));

// 120 characters are read as empty and 119 are kept whole, so the limit falls between those two
// lengths.
TEST(BrowserCommandLine, TextsTooLongForTheRegistryBufferReadAsEmpty) {
  testing::FakeBrowserService browsers;
  browsers.SetDefault("chromium.desktop");
  browsers.SetCommand("chromium.desktop", std::string(120, 'c'));
  EXPECT_EQ(BrowserCommandLine(browsers, "10.0.0.1", false), " http://10.0.0.1");
  browsers.SetCommand("chromium.desktop", std::string(119, 'c'));
  EXPECT_EQ(BrowserCommandLine(browsers, "10.0.0.1", false),
            std::string(119, 'c') + " http://10.0.0.1");
}

// "1" and "01" count as set; "0" and the empty string do not.
TEST(BrowserCommandLine, SecureFlagIsAnyOne) {
  EXPECT_TRUE(IsSecureFlagSet("1"));
  EXPECT_TRUE(IsSecureFlagSet("01"));
  EXPECT_FALSE(IsSecureFlagSet("0"));
  EXPECT_FALSE(IsSecureFlagSet(""));
}

}  // namespace
}  // namespace tarvix::settings
