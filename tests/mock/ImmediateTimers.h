#pragma once
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

#include "addons/qt/DialogTimers.h"

namespace tarvix::testing {

// Dialog timers whose time comes as soon as the event loop runs again.
class ImmediateTimers final : public addons::qt::DialogTimers {
 public:
  void Start(int id, int milliseconds, std::function<void()> fire) override {
    started.push_back({id, milliseconds});
    QTimer::singleShot(0, [fire = std::move(fire)] { fire(); });
  }
  void Stop(int id) override { stopped.push_back(id); }
  std::vector<std::pair<int, int>> started;
  std::vector<int> stopped;
};

}  // namespace tarvix::testing
