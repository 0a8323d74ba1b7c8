// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/SkinTimerSource.h"

#include <QTimerEvent>

QtSkinTimerSource::~QtSkinTimerSource() {
  for (int qtId : std::as_const(running_)) killTimer(qtId);
}

void QtSkinTimerSource::Start(int id, int periodMs) {
  // Stopping first makes a restart replace the old Qt timer, so one id never runs twice.
  Stop(id);
  running_.insert(id, startTimer(periodMs, Qt::PreciseTimer));
}

void QtSkinTimerSource::Stop(int id) {
  auto found = running_.find(id);
  if (found == running_.end()) return;
  killTimer(*found);
  running_.erase(found);
}

void QtSkinTimerSource::timerEvent(QTimerEvent* event) {
  // An unknown Qt timer id maps to 0 and is ignored, so id 0 never fires.
  const int id = running_.key(event->timerId(), 0);
  if (id != 0) Fire(id);
}
