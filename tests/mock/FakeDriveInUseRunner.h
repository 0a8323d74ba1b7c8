// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "settings/DriveInUseDialogRunner.h"

namespace tarvix::testing {

// Answers every confirmation with `answer` and counts them.
class FakeDriveInUseRunner final : public settings::DriveInUseDialogRunner {
 public:
  settings::DriveInUseAnswer Run() override {
    ++runs;
    return answer;
  }
  settings::DriveInUseAnswer answer = settings::DriveInUseAnswer::Ok;
  int runs = 0;
};

}  // namespace tarvix::testing
