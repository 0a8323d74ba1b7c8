// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tool's verbs run in-process on doubles of the system's services: what the
// verbs print and answer, byte for byte, against scripted devices. What only a
// process shows (its exit status, its standard streams, that no socket is
// opened for a usage error) is tested on the program in CliUsageTest.
#include <gtest/gtest.h>

#include "addons/AddonMessages.h"
#include "addons/EmbeddedPayloads.h"

#include <map>
#include <sstream>

#include "addons/StandInPayloads.h"
#include "platform/SystemServices.h"
#include "tests/mock/CountingClock.h"
#include "tests/mock/FakeBrowserService.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeFileService.h"
#include "tests/mock/FakeFirewallProbe.h"
#include "tests/mock/FakeProcessLauncher.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/FakeSystemInfo.h"
#include "tests/mock/FakeTerminalInput.h"
#include "tests/mock/ScriptedSocketApi.h"
#include "tools/cli/Tool.h"

namespace tarvix::cli {
namespace {

using testing::ScriptedDevice;

class CliToolTest : public ::testing::Test {
 protected:
  CliToolTest() { sockets.localAddresses = {"10.77.1.1", "10.77.2.1"}; }

  int Run(CliArgs args) {
    out.str("");
    err.str("");
    const EnvironmentLookup environment = [this](const char* name) -> std::optional<std::string> {
      const auto it = variables.find(name);
      if (it == variables.end()) return std::nullopt;
      return it->second;
    };
    return RunTool(args, {out, err, services, clock, environment});
  }

  // A device on the first link that answers every query and reports its one port.
  ScriptedDevice& AddNas() {
    ScriptedDevice nas = testing::MakeDevice("NAS", "10.77.1.20", "10.77.1.1");
    nas.portText = "LAN:10.77.1.20:255.255.255.0:10.77.1.1:0";
    nas.shareText = "music:photo";
    nas.ssl = "1";
    nas.domain = "WORKGROUP";
    sockets.devices.push_back(nas);
    return sockets.devices.back();
  }

  testing::ScriptedSocketApi sockets;
  testing::FakeDriveService drives;
  testing::FakeSystemInfo system;
  testing::FakeReachabilityChecker reachability;
  testing::FakeBrowserService browsers;
  testing::FakeProcessLauncher launcher;
  tarvix::testing::FakeFileService files;
  testing::FakeTerminalInput terminal;
  testing::FakeFirewallProbe firewall;
  const platform::SystemServices services{sockets,  drives, system,   reachability, browsers,
                                          launcher, files,  terminal, firewall};
  testing::CountingClock clock;
  std::map<std::string, std::string> variables;
  std::ostringstream out;
  std::ostringstream err;
};

// The answers of the command line alone start nothing: no socket library, no
// socket, whatever the verb.
TEST_F(CliToolTest, HelpVersionAndUsageErrorsLeaveTheNetworkAlone) {
  const CliArgs cases[] = {{"--version"},
                           {"--help"},
                           {"info", "--help"},
                           {},
                           {"bogus"},
                           {"discover", "--bogus"},
                           {"set-dhcp", "10.77.1.20", "10.77.1.21"},
                           {"install-language", "10.77.1.20", "437"}};
  sockets.startupFails = true;  // a start would be reported as a failure
  for (const CliArgs& args : cases) {
    Run(args);
    EXPECT_EQ(err.str().find("network"), std::string::npos) << err.str();
  }
  EXPECT_EQ(sockets.OpenSocketCount() + sockets.closedSockets, 0);
  EXPECT_TRUE(sockets.sent.empty());
}

TEST_F(CliToolTest, ANetworkThatCannotStartIsAFailure) {
  sockets.startupFails = true;
  EXPECT_EQ(Run({"discover"}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "tarvix: the network could not be started\n");
}

// Every device of every link, in the order of the search, with the texts as
// the devices sent them; JSON escapes what a name may hold. The sockets are
// closed at the end.
TEST_F(CliToolTest, DiscoverListsEveryDeviceOneALineOrAsJson) {
  AddNas();
  ScriptedDevice quoted = testing::MakeDevice("Q\"uote\\d\x01", "10.77.2.30");
  quoted.interfaceIndex = 1;
  quoted.netmask = "255.255.0.0";
  quoted.model = "NV-A20";
  sockets.devices.push_back(quoted);

  EXPECT_EQ(Run({"discover"}), 0);
  EXPECT_EQ(out.str(),
            "NAS\t10.77.1.20\t255.255.255.0\t10.77.1.1\tNAS-2\n"
            "Q\"uote\\\\d\\x01\t10.77.2.30\t255.255.0.0\t\tNV-A20\n");
  EXPECT_EQ(err.str(), "");

  EXPECT_EQ(Run({"discover", "--json"}), 0);
  EXPECT_EQ(out.str(),
            "[\n"
            R"(  {"name": "NAS", "address": "10.77.1.20", "netmask": "255.255.255.0", )"
            R"("gateway": "10.77.1.1", "model": "NAS-2"},)"
            "\n"
            R"(  {"name": "Q\"uote\\d\u0001", "address": "10.77.2.30", "netmask": )"
            R"("255.255.0.0", "gateway": "", "model": "NV-A20"})"
            "\n]\n");
  EXPECT_EQ(sockets.OpenSocketCount(), 0);
  EXPECT_TRUE(sockets.violations.empty());
}

// A name, a volume and a value with a tab, a newline and terminal escapes:
// escaped in every text, exact in every JSON.
TEST_F(CliToolTest, DeviceTextIsEscapedInTextAndExactInJson) {
  ScriptedDevice& nas = AddNas();
  nas.name = "A\tB\x1b[2J";
  nas.model = "M\nX";
  nas.shareText = "mu\x1b]0;t\x07sic:ph\\oto";
  nas.domain = "W\x9b";

  EXPECT_EQ(Run({"discover"}), 0);
  EXPECT_EQ(out.str(), "A\\tB\\x1b[2J\t10.77.1.20\t255.255.255.0\t10.77.1.1\tM\\nX\n");
  EXPECT_EQ(Run({"discover", "--json"}), 0);
  EXPECT_NE(out.str().find(R"({"name": "A\u0009B\u001b[2J", )"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(R"("model": "M\u000aX"})"), std::string::npos) << out.str();

  EXPECT_EQ(Run({"info", "10.77.1.20"}), 0);
  EXPECT_NE(out.str().find("  Shares: mu\\x1b]0;t\\x07sic ph\\\\oto\n"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("  domain: W\\x9b\n"), std::string::npos) << out.str();
  EXPECT_EQ(Run({"info", "10.77.1.20", "--json"}), 0);
  EXPECT_NE(out.str().find(R"("shares": ["mu\u001b]0;t\u0007sic", "ph\\oto"])"), std::string::npos)
      << out.str();

  EXPECT_EQ(Run({"doctor"}), 0);
  EXPECT_NE(out.str().find("  A\\tB\\x1b[2J 10.77.1.20 on "), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

TEST_F(CliToolTest, DiscoverWithoutDevicesPrintsNothingOrAnEmptyArray) {
  EXPECT_EQ(Run({"discover"}), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(Run({"discover", "--json"}), 0);
  EXPECT_EQ(out.str(), "[]\n");
}

TEST_F(CliToolTest, InfoPrintsPortsVolumesAndValues) {
  AddNas();
  EXPECT_EQ(Run({"info", "10.77.1.20"}), 0);
  EXPECT_EQ(out.str(),
            "Device 10.77.1.20\n"
            "  Port LAN: 10.77.1.20 netmask 255.255.255.0 gateway 10.77.1.1 dhcp 0\n"
            "  Shares: music photo\n"
            "  ssl: 1\n"
            "  domain: WORKGROUP\n"
            "  codepage: \n"
            "  ideok: \n"
            "  sharename: \n"
            "  bt_firmware: \n");
  EXPECT_EQ(err.str(), "");
  EXPECT_TRUE(sockets.violations.empty());
}

// A device found by the search that answers no query: every part says so, in
// the text and as JSON nulls.
TEST_F(CliToolTest, InfoTellsWhatASilentDeviceDidNotAnswer) {
  AddNas().answersQueries = false;
  EXPECT_EQ(Run({"info", "10.77.1.20"}), 0);
  EXPECT_EQ(out.str(),
            "Device 10.77.1.20\n"
            "  Ports: none reported\n"
            "  Shares: (no answer)\n"
            "  ssl: (no answer)\n"
            "  domain: (no answer)\n"
            "  codepage: (no answer)\n"
            "  ideok: (no answer)\n"
            "  sharename: (no answer)\n"
            "  bt_firmware: (no answer)\n");
  EXPECT_EQ(Run({"info", "10.77.1.20", "--json"}), 0);
  EXPECT_EQ(out.str(), R"({"address": "10.77.1.20", "ports": [], "shares": [], "ssl": null, )"
                       R"("domain": null, "codepage": null, "ideok": null, "sharename": null, )"
                       R"("bt_firmware": null})"
                       "\n");
}

TEST_F(CliToolTest, VerbsOnADeviceThatIsNotListedFail) {
  AddNas();
  variables["TARVIX_ALLOW_STAND_IN_PAYLOADS"] = "1";  // the device is a double
  for (const CliArgs& args : {CliArgs{"info", "10.77.1.99"}, CliArgs{"set-dhcp", "10.77.1.99"},
                              CliArgs{"set-static", "10.77.1.99", "10.77.1.30", "255.255.255.0"},
                              CliArgs{"install-bittorrent", "10.77.1.99"}}) {
    EXPECT_EQ(Run(args), 1) << args[0];
    EXPECT_EQ(out.str(), "") << args[0];
    EXPECT_EQ(err.str(), "No device is listed at 10.77.1.99.\n") << args[0];
  }
  EXPECT_TRUE(sockets.setRequests.empty());
}

// A build with stand-in payloads installs nothing unless the environment
// allows it, and refuses before the device is even searched.
TEST_F(CliToolTest, AStandInBuildRefusesInstallationsBeforeAnySearch) {
  if (!addons::EmbeddedPayloadsAreStandIns()) GTEST_SKIP() << "this build has the real files";
  AddNas();
  for (const char* allow : {"", "0", "yes"}) {
    for (const CliArgs& args : {CliArgs{"install-language", "10.77.1.20", "866"},
                                CliArgs{"install-bittorrent", "10.77.1.20"}}) {
      variables.clear();
      if (*allow) variables["TARVIX_ALLOW_STAND_IN_PAYLOADS"] = allow;
      EXPECT_EQ(Run(args), 1) << args[0];
      EXPECT_EQ(err.str(), std::string(addons::text::kStandInPayloads) + "\n") << args[0];
    }
  }
  EXPECT_EQ(sockets.discoveries, 0);
  EXPECT_TRUE(sockets.sent.empty());
  EXPECT_TRUE(terminal.prompts.empty());
}

// The variable is read from the tool's environment by both checks, the verb's
// and the flows': allowed there, the installation reaches the device.
TEST_F(CliToolTest, StandInsAllowedByTheToolsEnvironmentReachTheDevice) {
  AddNas();
  variables["TARVIX_ALLOW_STAND_IN_PAYLOADS"] = "1";
  Run({"install-bittorrent", "10.77.1.20"});
  EXPECT_EQ(err.str().find(addons::text::kStandInPayloads), std::string::npos) << err.str();
  EXPECT_FALSE(sockets.queries.empty());
}

TEST_F(CliToolTest, SetDhcpRefusesAPortTheDeviceDoesNotReport) {
  AddNas();
  EXPECT_EQ(Run({"set-dhcp", "10.77.1.20", "--port", "LAN2"}), 1);
  EXPECT_EQ(err.str(), "tarvix set-dhcp: the device reports no port 'LAN2'\n");
  EXPECT_TRUE(sockets.setRequests.empty());
  EXPECT_TRUE(terminal.prompts.empty());
}

// The password is tried empty, then taken from TARVIX_PASSWORD, else asked on
// the terminal; a wrong one, or none, changes nothing.
TEST_F(CliToolTest, SetDhcpRefusalsSendNoChange) {
  struct Case {
    const char* name;
    std::optional<std::string> variable;
    std::optional<std::string> typed;
    size_t prompts;
  };
  const Case cases[] = {
      {"wrong variable", "guess", std::nullopt, 0},
      {"wrong on the terminal", std::nullopt, "guess", 1},
      {"no terminal", std::nullopt, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    sockets.devices.clear();
    AddNas();
    variables.clear();
    if (c.variable) variables["TARVIX_PASSWORD"] = *c.variable;
    terminal.prompts.clear();
    terminal.answers = {c.typed};
    EXPECT_EQ(Run({"set-dhcp", "10.77.1.20"}), 1) << c.name;
    EXPECT_EQ(out.str(), "") << c.name;
    EXPECT_EQ(err.str(), "Wrong administrator password input!\n") << c.name;
    EXPECT_EQ(terminal.prompts.size(), c.prompts) << c.name;
    EXPECT_TRUE(sockets.setRequests.empty()) << c.name;
  }
}

TEST_F(CliToolTest, SetDhcpWithThePasswordFromTheTerminal) {
  ScriptedDevice& nas = AddNas();
  nas.portText.clear();  // the plain DHCP switch, with its own confirmation
  nas.dhcpAddress = "10.77.1.77";
  terminal.answers = {"secret"};
  EXPECT_EQ(Run({"set-dhcp", "10.77.1.20"}), 0);
  EXPECT_EQ(out.str(), "DHCP client enabled.\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(terminal.prompts, std::vector<std::string>{"Administrator password: "});
  ASSERT_EQ(sockets.setRequests.size(), 1u);
  EXPECT_EQ(sockets.setRequests[0][21], 2);
  EXPECT_EQ(sockets.devices[0].address, "10.77.1.77");
  EXPECT_TRUE(sockets.violations.empty());
}

// An empty GATEWAY, as a script's unset variable gives, is none, as a left-out
// one is: the device is sent 0.0.0.0, as from a blank control. The window's
// checks let only a link-local address go without a gateway.
TEST_F(CliToolTest, SetStaticWithThePasswordFromTheEnvironment) {
  struct Case {
    const char* address;
    const char* gateway;
    const char* sent;
  };
  const Case cases[] = {{"10.77.1.30", "10.77.1.254", "10.77.1.254"},
                        {"169.254.1.30", "", "0.0.0.0"}};
  variables["TARVIX_PASSWORD"] = "secret";
  for (const Case& c : cases) {
    sockets.devices.clear();
    AddNas();
    EXPECT_EQ(Run({"set-static", "10.77.1.20", c.address, "255.255.0.0", c.gateway}), 0);
    EXPECT_EQ(out.str(), "") << c.address;
    EXPECT_EQ(err.str(), "") << c.address;
    EXPECT_TRUE(terminal.prompts.empty());
    const ScriptedDevice& nas = sockets.devices[0];
    EXPECT_EQ(nas.address, c.address);
    EXPECT_EQ(nas.netmask, "255.255.0.0");
    EXPECT_EQ(nas.gateway, c.sent);
  }
  EXPECT_TRUE(sockets.violations.empty());
}

}  // namespace
}  // namespace tarvix::cli
