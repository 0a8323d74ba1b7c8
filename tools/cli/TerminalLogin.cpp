// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/TerminalLogin.h"

#include "platform/SystemServices.h"

namespace tarvix::cli {

std::optional<settings::LoginEntry> TerminalLogin::Run(const settings::LoginPreset& preset) {
  // Checked first, so a script needs no terminal; the hidden prompt is reached only when the
  // variable yields nothing.
  std::optional<std::string> password = context_.environment("TARVIX_PASSWORD");
  if (!password) password = context_.system.terminal.ReadHidden("Administrator password: ");
  if (!password) return std::nullopt;
  // The user name comes from the preset unchanged.
  return settings::LoginEntry{preset.userName, *password};
}

}  // namespace tarvix::cli
