// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TerminalInput.h"

namespace tarvix::testing {

// A terminal that answers each hidden read from a script, in turn; once the
// script is used up it answers none, as a process without a terminal gets.
// Records every prompt.
class FakeTerminalInput final : public platform::TerminalInput {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> prompts;

  std::optional<std::string> ReadHidden(std::string_view prompt) override {
    prompts.emplace_back(prompt);
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

}  // namespace tarvix::testing
