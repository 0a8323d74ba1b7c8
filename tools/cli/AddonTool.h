// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "addons/InstallOutcome.h"
#include "tools/cli/Command.h"

namespace tarvix::cli {

// The add-on flows as the tool runs them: the same flow code as the window's
// buttons, with the tool's message boxes (standard error) and no dialogs. The
// device at `address` stands for the clicked row. Each payload file is listed
// on standard output as it is written.
class AddonTool {
 public:
  struct Options {
    int codepageRow = 0;          // the language to install
    bool waitForRestart = false;  // wait out the device's restart with a progress line
  };

  AddonTool(CliContext& context, std::string address, Options options);
  ~AddonTool();

  addons::InstallOutcome InstallLanguage();
  addons::InstallOutcome InstallBitTorrent();

 private:
  // An installation whose last command the device did not acknowledge has
  // failed for the tool.
  addons::InstallOutcome Confirmed(addons::InstallOutcome outcome) const;

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// A build with stand-in payloads refuses every installation: says why on
// standard error and returns true. Checked before the device is even searched.
bool StandInsRefused(CliContext& context);

// The exit status of an add-on verb.
int ExitStatusOf(addons::InstallOutcome outcome);

}  // namespace tarvix::cli
