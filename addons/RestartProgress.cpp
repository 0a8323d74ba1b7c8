// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/RestartProgress.h"

namespace tarvix::addons {

int RestartProgressWorker(ProgressBar& bar, WorkerClock& clock, AddonState& state,
                          std::stop_token stop) {
  // A worker already stopped leaves the bar untouched.
  if (!stop.stop_requested()) {
    bar.SetRange(1, 100);
    bar.SetStep(1);
  }
  // With range 1 to 100 and step 1, 99 steps from 1 reach 100, the upper end, so SteppedPosition
  // never wraps the bar back.
  for (int step = 0; step < kRestartSteps && !stop.stop_requested(); ++step) {
    bar.StepIt();
    // A stop during a pause ends the loop without another StepIt.
    if (!clock.Pause(kRestartStepMs, stop)) break;
  }
  state.flowAbandoned = false;
  return 1;
}

}  // namespace tarvix::addons
