// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "settings/LoginDialogRunner.h"

namespace tarvix::testing {

// Answers each run with the next scripted entry (none = Cancel), then with
// `otherwise` once the script is used up (Cancel unless set), as a user who
// types the same thing every time. Records how each dialog was opened.
class FakeLoginRunner final : public settings::LoginDialogRunner {
 public:
  std::optional<settings::LoginEntry> Run(const settings::LoginPreset& preset) override {
    ++runs;
    presets.push_back(preset);
    if (script.empty()) return otherwise;
    auto next = script.front();
    script.pop_front();
    return next;
  }
  std::deque<std::optional<settings::LoginEntry>> script;
  std::optional<settings::LoginEntry> otherwise;
  std::vector<settings::LoginPreset> presets;
  int runs = 0;
};

}  // namespace tarvix::testing
