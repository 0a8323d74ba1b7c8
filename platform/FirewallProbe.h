// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <vector>

namespace tarvix::platform {

// What an ordinary user can learn of the firewalls that may drop the devices'
// answers (inbound UDP to the group port). Read only: nothing is changed.
struct FirewallFacts {
  enum class Answer { Unknown, No, Yes };

  struct Firewall {
    std::string name;       // "ufw", "firewalld", "Windows Defender Firewall"
    std::string howToOpen;  // the command that lets the answers in, for the report
  };

  // The firewalls the system was looked at for, found on or not.
  std::vector<std::string> lookedFor;
  // Whether their state could be read at all; when not, `active` says nothing.
  bool stateKnown = false;
  // Those of them that are on.
  std::vector<Firewall> active;
  // The allow rule that the program's installer adds, where it adds one; Unknown
  // where there is none to look for or it could not be read.
  Answer allowRule = Answer::Unknown;
  std::string allowRuleName;
  // The network counts as public, where the firewall lets least in.
  Answer publicNetwork = Answer::Unknown;
};

class FirewallProbe {
 public:
  virtual ~FirewallProbe() = default;
  virtual FirewallFacts Read() const = 0;
};

}  // namespace tarvix::platform
