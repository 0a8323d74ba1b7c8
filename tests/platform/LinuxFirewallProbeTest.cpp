// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The firewall probe on a real file tree laid out as / is: ufw's setting and
// the processes' names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/linux/LinuxFirewallProbe.h"
#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

class LinuxFirewallProbeTest : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& text) { root.Write(path, text); }
  std::vector<std::string> Active() {
    std::vector<std::string> names;
    for (const auto& firewall : LinuxFirewallProbe(root.Path().string()).Read().active)
      names.push_back(firewall.name);
    return names;
  }

  testsupport::TempDir root;
};

TEST_F(LinuxFirewallProbeTest, NeitherWithoutTheirFiles) {
  const FirewallFacts facts = LinuxFirewallProbe(root.Path().string()).Read();
  EXPECT_TRUE(facts.stateKnown);
  EXPECT_EQ(facts.lookedFor, (std::vector<std::string>{"ufw", "firewalld"}));
  EXPECT_TRUE(facts.active.empty());
  EXPECT_EQ(facts.allowRule, FirewallFacts::Answer::Unknown);
}

TEST_F(LinuxFirewallProbeTest, UfwByItsSettingFirewalldByItsProcess) {
  Write("etc/ufw/ufw.conf", "# comment\nENABLED=no\nLOGLEVEL=low\n");
  Write("proc/1/comm", "systemd\n");
  Write("proc/self/comm", "firewalld\n");  // not a process number
  EXPECT_TRUE(Active().empty());

  Write("etc/ufw/ufw.conf", "ENABLED=\"yes\"\n");
  Write("proc/812/comm", "firewalld\n");
  EXPECT_EQ(Active(), (std::vector<std::string>{"ufw", "firewalld"}));
  const FirewallFacts facts = LinuxFirewallProbe(root.Path().string()).Read();
  EXPECT_NE(facts.active[0].howToOpen.find("ufw allow \"Tarvix Storage Utility\""),
            std::string::npos);
  EXPECT_NE(facts.active[1].howToOpen.find("--add-service=tarvix-storage-utility"),
            std::string::npos);
}

// The machine's own files: whatever they say, reading them works unprivileged.
TEST(LinuxFirewallProbeSystemTest, ReadsTheMachinesOwnState) {
  const FirewallFacts facts = LinuxFirewallProbe().Read();
  EXPECT_TRUE(facts.stateKnown);
  EXPECT_LE(facts.active.size(), 2u);
}

}  // namespace
}  // namespace tarvix::platform
