// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TerminalInput.h"

namespace tarvix::platform {

// The controlling terminal, /dev/tty, whatever the standard streams are
// redirected to; echo is switched off for the line and back on after it.
class TtyTerminalInput final : public TerminalInput {
 public:
  std::optional<std::string> ReadHidden(std::string_view prompt) override;
};

}  // namespace tarvix::platform
