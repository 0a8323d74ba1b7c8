// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/Options.h"

#include <gtest/gtest.h>

namespace tarvix::devsim {
namespace {

// ParseOptions reads name and value pairs in any order. Each of the five options lands in its own
// field, and the interface text is turned into an Ipv4 of four parts.
TEST(Options, ReadsAll) {
  const auto result = ParseOptions({"--config", "c.ini", "--interface", "10.77.1.2", "--log", "l",
                                    "--state", "s", "--ready", "r"});
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.options.configPath, "c.ini");
  EXPECT_EQ(result.options.interfaceAddress, (Ipv4{10, 77, 1, 2}));
  EXPECT_EQ(result.options.logPath, "l");
  EXPECT_EQ(result.options.statePath, "s");
  EXPECT_EQ(result.options.readyPath, "r");
}

// Every case lacks something and must be refused: no options at all, no interface, no config, a
// three-part address, a repeated interface, an unknown option, or a last option with no value
// after it.
TEST(Options, RefusesIncompleteOrUnknown) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--config", "c"},
      {"--interface", "10.77.1.2"},
      {"--config", "c", "--interface", "10.77.1"},
      {"--config", "c", "--interface", "10.77.1.2", "--interface", "10.77.2.2"},
      {"--config", "c", "--interface", "10.77.1.2", "--verbose", "1"},
      {"--config", "c", "--interface"},
  };
  for (const auto& arguments : cases) EXPECT_FALSE(ParseOptions(arguments).ok());
}

// --help on its own, without the config and interface the other cases need, still sets the help
// flag.
TEST(Options, HelpNeedsNothingElse) { EXPECT_TRUE(ParseOptions({"--help"}).options.help); }

}  // namespace
}  // namespace tarvix::devsim
