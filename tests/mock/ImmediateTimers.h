// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QTimer>
#include <memory>

#include "tests/mock/ManualTimers.h"

namespace tarvix::testing {

// Dialog timers whose time comes as soon as the event loop runs again, unless
// stopped before; starts and stops are kept as ManualTimers keeps them.
class ImmediateTimers final : public ManualTimers {
 public:
  void Start(int id, int milliseconds, std::function<void()> fire) override {
    ManualTimers::Start(id, milliseconds, std::move(fire));
    // A test's timers may go before its event loop runs again.
    QTimer::singleShot(0, [this, id, alive = std::weak_ptr<int>(alive_)] {
      if (alive.lock()) Fire(id);
    });
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tarvix::testing
