// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint rules on recorded figures of a search round: no network, no system.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "doctor/Hints.h"

namespace tarvix::doctor {
namespace {

using Answer = platform::FirewallFacts::Answer;

// The flags built here mean up, not loopback and multicast, matching what Left derives for an
// interface it skips. listed is the number of replies counted as Listed on this link.
InterfaceReport Searched(const char* name, const char* address, int slot, int listed = 0) {
  InterfaceReport entry;
  entry.local = {name, address, "255.255.255.0", true, false, true};
  entry.slot = slot;
  entry.requestSent = true;
  entry.read[ReplyFate::Listed] = listed;
  return entry;
}

// The flags follow from the reason, so the entry stays consistent: Down clears up, Loopback sets
// loopback, and NoMulticast clears multicast.
InterfaceReport Left(const char* name, const char* address, NotSearched reason) {
  InterfaceReport entry;
  entry.local = {name,
                 address,
                 "255.255.255.0",
                 reason != NotSearched::Down,
                 reason == NotSearched::Loopback,
                 reason != NotSearched::NoMulticast};
  entry.reason = reason;
  return entry;
}

// Passing false for inside marks the device as outside its link's network.
DeviceReport Device(const char* address, int slot, bool inside = true) {
  return {"Keeper", address, "255.255.255.0", "", "", slot, inside};
}

// Both firewalls were looked for and their state is known, but none is active.
platform::FirewallFacts LinuxFirewalls() {
  platform::FirewallFacts facts;
  facts.lookedFor = {"ufw", "firewalld"};
  facts.stateKnown = true;
  return facts;
}

// A healthy round: one link, one device; each case changes what it needs.
Diagnosis Healthy() {
  // Loopback is skipped, and eth0 on slot 0 got one listed reply from the one device on slot 0.
  Diagnosis d;
  d.interfaces = {Left("lo", "127.0.0.1", NotSearched::Loopback),
                  Searched("eth0", "10.0.0.5", 0, 1)};
  d.devices = {Device("10.0.0.20", 0)};
  d.firewall = LinuxFirewalls();
  return d;
}

// change edits the healthy round. rules must match every hint in order, and says is checked only
// against the first hint's text.
struct HintCase {
  const char* name;
  std::function<void(Diagnosis&)> change;
  std::vector<std::string> rules;  // the hints, in order
  std::vector<std::string> says;   // texts the first hint holds
};

// googletest prints the case name for a failing parameter instead of the raw bytes.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

const HintCase kCases[] = {
    {"a healthy round has nothing to say", [](Diagnosis&) {}, {}, {}},
    {"only loopback was searched",
     [](Diagnosis& d) {
       // Searched marks lo as not loopback, so the next line sets it afterwards. With eth0 down
       // and only loopback searched, the no-interface hint fires.
       d.interfaces = {Searched("lo", "127.0.0.1", 0), Left("eth0", "10.0.0.5", NotSearched::Down)};
       d.interfaces[0].local.loopback = true;
       d.devices.clear();
     },
     {"no-interface"},
     {"No usable network interface"}},
    {"sockets that could not be bound",
     [](Diagnosis& d) {
       // A socket error with nothing read and no device found gives the sockets hint, which names
       // the interface and quotes the error.
       d.interfaces[1].socketProblem = "receiving socket: bind: Address already in use";
       d.interfaces[1].read = {};
       d.devices.clear();
     },
     {"sockets"},
     {"eth0 (10.0.0.5)", "bind: Address already in use"}},
    {"a request that could not be sent",
     [](Diagnosis& d) { d.interfaces[1].requestSent = false; },
     {"sockets"},
     {"could not be sent on eth0 (10.0.0.5)"}},
    {"a silent link, no firewall active",
     [](Diagnosis& d) { d.interfaces.push_back(Searched("eth1", "10.0.1.5", 1)); },
     {"nothing-read"},
     {"Nothing came back on eth1 (10.0.1.5)", "ufw and firewalld are not active"}},
    {"a silent link behind an active ufw",
     [](Diagnosis& d) {
       d.interfaces[1].read = {};
       d.devices.clear();
       // The active firewall's stored command is quoted in the hint.
       d.firewall.active = {{"ufw", "sudo ufw allow \"Tarvix Storage Utility\""}};
     },
     {"nothing-read"},
     {"eth0 (10.0.0.5)", "ufw is active; to let the answers in: sudo ufw allow"}},
    {"a silent link on a public network without the setup's rule",
     [](Diagnosis& d) {
       // Starting from empty facts, the case reports both the missing allow rule and the public
       // network.
       d.interfaces[1].read = {};
       d.devices.clear();
       d.firewall = {};
       d.firewall.lookedFor = {"Windows Defender Firewall"};
       d.firewall.stateKnown = true;
       d.firewall.active = {{"Windows Defender Firewall", "run the setup program again"}};
       d.firewall.allowRule = Answer::No;
       d.firewall.allowRuleName = "Tarvix Storage Utility";
       d.firewall.publicNetwork = Answer::Yes;
     },
     {"nothing-read"},
     {"Windows Defender Firewall is active", "\"Tarvix Storage Utility\"", "is missing",
      "marked as public"}},
    {"a firewall whose state cannot be read",
     [](Diagnosis& d) {
       d.interfaces[1].read = {};
       // The reset leaves stateKnown false, so the hint says the firewall state could not be read.
       d.firewall = {};
       d.firewall.lookedFor = {"Windows Defender Firewall"};
     },
     {"nothing-read"},
     {"Whether Windows Defender Firewall is on could not be read"}},
    {"a link-local address",
     [](Diagnosis& d) { d.interfaces[1].local.address = "169.254.7.9"; },
     {"link-local"},
     {"eth0 (169.254.7.9) has a link-local address", "no DHCP server answered"}},
    {"a ninth address left out",
     [](Diagnosis& d) {
       // Slots 1-7 go to veth interfaces, so eight links are searched. The ninth is skipped with
       // SlotLimit, and the hint lists the links that took the slots.
       for (int slot = 1; slot < 8; ++slot)
         d.interfaces.push_back(
             Searched("veth", ("10.0.9." + std::to_string(slot)).c_str(), slot, 1));
       d.interfaces.push_back(Left("wlan0", "192.168.1.4", NotSearched::SlotLimit));
     },
     {"slot-limit"},
     {"wlan0 (192.168.1.4) was left out", "went to eth0 (10.0.0.5), veth (10.0.9.1)"}},
    {"only answers to another program",
     [](Diagnosis& d) {
       // Only answers to another client arrived, and no device was listed, which gives
       // other-clients. The next case shows that the same answers beside a listed device give no
       // hint.
       d.interfaces[1].read = {};
       d.interfaces[1].read[ReplyFate::OtherClient] = 2;
       d.devices.clear();
     },
     {"other-clients"},
     {"another program's search came on eth0 (10.0.0.5) (2)"}},
    {"another program's answers beside a listed device say nothing",
     [](Diagnosis& d) { d.interfaces[1].read[ReplyFate::OtherClient] = 2; },
     {},
     {}},
    {"a device outside its link's network",
     [](Diagnosis& d) { d.devices = {Device("10.99.0.5", 0, false)}; },
     {"outside-network"},
     {"Keeper (10.99.0.5) answered on eth0 (10.0.0.5), network 10.0.0.5/255.255.255.0",
      "tarvix set-static 10.99.0.5 NEW_ADDRESS NETMASK [GATEWAY]"}},
    {"most likely cause first",
     [](Diagnosis& d) {
       // This round has a socket problem on eth0, a silent link-local eth1 and a device outside
       // the network. The four hints must come out in this fixed order, so the socket error comes
       // first.
       d.interfaces.push_back(Searched("eth1", "169.254.1.1", 1));
       d.interfaces[1].socketProblem = "sending socket: socket: Too many open files";
       d.devices = {Device("10.99.0.5", 0, false)};
     },
     {"sockets", "nothing-read", "link-local", "outside-network"},
     {"Too many open files"}},
};

class HintsTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintsTest, CallsForTheHintsInOrder) {
  const HintCase& c = GetParam();
  Diagnosis d = Healthy();
  c.change(d);
  const std::vector<Hint> hints = HintsFor(d);
  std::vector<std::string> rules;
  for (const Hint& h : hints) rules.push_back(h.rule);
  EXPECT_EQ(rules, c.rules);
  // Each expected text only has to appear somewhere in the first hint.
  for (const std::string& text : c.says) {
    ASSERT_FALSE(hints.empty());
    EXPECT_NE(hints[0].text.find(text), std::string::npos) << hints[0].text;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, HintsTest, ::testing::ValuesIn(kCases));

TEST(SameNetworkTest, ComparesUnderTheInterfacesNetmask) {
  EXPECT_TRUE(SameNetwork("10.77.1.20", "10.77.1.1", "255.255.255.0"));
  EXPECT_FALSE(SameNetwork("10.99.0.5", "10.77.1.1", "255.255.255.0"));
  EXPECT_TRUE(SameNetwork("10.77.200.5", "10.77.1.1", "255.255.0.0"));
  // An empty netmask counts as the same network, so no outside-network note is made.
  EXPECT_TRUE(SameNetwork("10.99.0.5", "10.77.1.1", ""));  // unknown: no note
}

}  // namespace
}  // namespace tarvix::doctor
