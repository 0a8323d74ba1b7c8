// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "tools/cli/Command.h"

namespace tarvix::cli {

// One search round, then a report of why each device is or is not listed.
class Doctor final : public Command {
 public:
  std::string_view Name() const override { return "doctor"; }
  std::string_view Arguments() const override { return "[--json]"; }
  std::string Help() const override {
    return "search once and explain what was found and what was not\n"
           "\n"
           "Every local IPv4 interface: searched (its slot) or why not; on each searched\n"
           "one, its sockets, the request and what came back; the devices listed; and\n"
           "hints, the most likely cause first. Sends only the search request and\n"
           "changes nothing. Exit status 0 when a device is listed, 1 when none is.\n"
           "  --json    the same report as one JSON object\n";
  }
  bool Parse(const CliArgs& args, std::ostream& err) override;
  int Run(CliContext& context) override;

 private:
  bool json_ = false;
};

}  // namespace tarvix::cli
