// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/COperationState.h"

#include <QCursor>
#include <QGuiApplication>

namespace tarvix::app {

void COperationState::Enter() {
  // Only the outermost Enter (depth 0 to 1) sets the wait cursor, and only in a GUI application,
  // so nesting pushes one override.
  if (depth_++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void COperationState::Leave() {
  // A Leave at depth 0 does nothing. An inner Leave only counts down, for example from 2 to 1.
  if (depth_ == 0 || --depth_ > 0) return;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
  std::vector<std::function<void()>> actions;
  // Actions are swapped out before running, so any an action queues go into a fresh list.
  actions.swap(deferred_);
  for (auto& action : actions) action();
}

void COperationState::WhenIdle(std::function<void()> action) {
  if (IsBusy())
    deferred_.push_back(std::move(action));
  else
    action();
}

}  // namespace tarvix::app
