// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/LoginDialogRunner.h"
#include "tools/cli/Command.h"

namespace tarvix::cli {

// The login dialog of the tool: the password comes from TARVIX_PASSWORD, or is
// asked on the terminal without echo; with neither it is a Cancel.
class TerminalLogin final : public settings::LoginDialogRunner {
 public:
  explicit TerminalLogin(const CliContext& context) : context_(context) {}
  std::optional<settings::LoginEntry> Run(const settings::LoginPreset& preset) override;

 private:
  const CliContext& context_;
};

}  // namespace tarvix::cli
