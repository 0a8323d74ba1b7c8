// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/qt/DialogTimers.h"

#include <QTimer>

namespace tarvix::addons::qt {

QtDialogTimers::QtDialogTimers() = default;
QtDialogTimers::~QtDialogTimers() = default;

// Starting an id that already has a timer replaces it: storing the new one under that id destroys
// the earlier QTimer, so the earlier timer no longer fires.
void QtDialogTimers::Start(int id, int milliseconds, std::function<void()> fire) {
  auto timer = std::make_unique<QTimer>();
  timer->setSingleShot(true);
  QObject::connect(timer.get(), &QTimer::timeout, [fire = std::move(fire)] { fire(); });
  timer->start(milliseconds);
  timers_[id] = std::move(timer);
}

void QtDialogTimers::Stop(int id) {
  const auto it = timers_.find(id);
  // An unknown id is ignored; a stopped timer stays in the map until its id is started again.
  if (it != timers_.end()) it->second->stop();
}

}  // namespace tarvix::addons::qt
