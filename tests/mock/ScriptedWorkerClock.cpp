// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/ScriptedWorkerClock.h"

#include <condition_variable>

namespace tarvix::testing {

bool ScriptedWorkerClock::Pause(int milliseconds, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  pauses_.push_back(milliseconds);
  // Every other pause returns at once, true unless a stop is requested; holdAt 0 never matches,
  // because the count is at least 1.
  if (static_cast<int>(pauses_.size()) != holdAt) return !stop.stop_requested();
  holding_ = true;
  std::condition_variable_any wake;
  // The predicate is never true, so only a stop request ends the wait; the mutex is released
  // meanwhile, so Pauses() still answers.
  wake.wait(lock, stop, [] { return false; });
  return false;
}

std::vector<int> ScriptedWorkerClock::Pauses() const {
  std::lock_guard lock(mutex_);
  return pauses_;
}

}  // namespace tarvix::testing
