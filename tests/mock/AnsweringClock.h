// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>

#include "tests/mock/CountingClock.h"

namespace tarvix::testing {

// The counting clock, with a hook that runs at each pause (given the number of
// pauses so far), so an answer can come in while the program waits.
class AnsweringClock final : public CountingClock {
 public:
  void Pause(int milliseconds) override {
    CountingClock::Pause(milliseconds);
    if (onPause) onPause(static_cast<int>(pauses.size()));
  }
  std::function<void(int)> onPause;
};

}  // namespace tarvix::testing
