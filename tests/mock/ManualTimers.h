// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "addons/qt/DialogTimers.h"

namespace tarvix::testing {

// Dialog timers that fire only when the test says so; every start is kept.
class ManualTimers : public addons::qt::DialogTimers {
 public:
  void Start(int id, int milliseconds, std::function<void()> fire) override {
    started.push_back({id, milliseconds});
    pending_[id] = std::move(fire);
  }
  void Stop(int id) override {
    stopped.push_back(id);
    pending_.erase(id);
  }
  // Fires timer `id` as if its time had come; false when none is running.
  bool Fire(int id) {
    const auto it = pending_.find(id);
    if (it == pending_.end()) return false;
    auto fire = std::move(it->second);
    pending_.erase(it);
    fire();
    return true;
  }
  bool Running(int id) const { return pending_.count(id) != 0; }

  std::vector<std::pair<int, int>> started;  // id, milliseconds
  std::vector<int> stopped;

 private:
  std::map<int, std::function<void()>> pending_;
};

}  // namespace tarvix::testing
