// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <string>
#include <vector>

#include "addons/RestartProgress.h"

namespace tarvix::testing {

// A progress bar that records how it was set up ("range L U", "step N") and
// counts its steps.
class RecordingBar final : public addons::ProgressBar {
 public:
  void SetRange(int lower, int upper) override {
    calls.push_back("range " + std::to_string(lower) + " " + std::to_string(upper));
  }
  void SetStep(int step) override { calls.push_back("step " + std::to_string(step)); }
  void StepIt() override { ++steps; }
  std::vector<std::string> calls;
  int steps = 0;
};

}  // namespace tarvix::testing
