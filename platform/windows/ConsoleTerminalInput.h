// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TerminalInput.h"

namespace tarvix::platform::windows {

// The process's console (CONIN$ and CONOUT$, whatever the standard handles
// are redirected to); echo is switched off for the line and back on after it.
// A process without a console reads nothing.
class ConsoleTerminalInput final : public TerminalInput {
 public:
  std::optional<std::string> ReadHidden(std::string_view prompt) override;
};

}  // namespace tarvix::platform::windows
