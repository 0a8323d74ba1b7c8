// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <vector>

#include "doctor/Diagnosis.h"

namespace tarvix::doctor {

// One likely reason why a device is not listed, with what to do about it.
struct Hint {
  std::string rule;  // a stable name: "no-interface", "nothing-read", ...
  std::string text;
};

// The hints that the figures call for, the most likely cause first:
//   no-interface     no interface but loopback was searched
//   sockets          a searched interface whose sockets or request failed
//   nothing-read     searched interfaces that read nothing at all, with what is
//                    known of the firewalls that may drop the answers
//   link-local       a searched address of 169.254.0.0/16: no DHCP answer there
//   slot-limit       usable addresses left out past the eight slots
//   other-clients    an interface that read only answers to other programs
//   outside-network  a listed device whose address is outside the network of the
//                    interface it answered on
std::vector<Hint> HintsFor(const Diagnosis& diagnosis);

}  // namespace tarvix::doctor
