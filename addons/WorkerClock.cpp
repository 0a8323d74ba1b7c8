// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/WorkerClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tarvix::addons {
namespace {

// The longest a stop request waits to be noticed.
constexpr std::chrono::milliseconds kSlice(20);

}  // namespace

// The pause sleeps in short slices and looks at the stop request between them.
// A condition variable woken by a stop callback would notice it at once, but
// mingw-w64's stop-callback machinery hangs now and then under Wine, and a
// worker that cannot be joined would hang the window that closes it.
bool SteadyWorkerClock::Pause(int milliseconds, std::stop_token stop) {
  using std::chrono::steady_clock;
  const steady_clock::time_point end =
      steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (steady_clock::time_point now = steady_clock::now(); now < end && !stop.stop_requested();
       now = steady_clock::now())
    std::this_thread::sleep_for(std::min<steady_clock::duration>(end - now, kSlice));
  return !stop.stop_requested();
}

}  // namespace tarvix::addons
