// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvix::addons::testing {

// Runs the event loop until `done()` holds or a generous guard (not a speed
// limit) runs out, so a request that never arrives fails the test instead of
// hanging it. Modal steps run from a posted event, and while one is being
// handled Qt's glib dispatcher does not deliver the events that were already
// queued behind it until something new is posted: those are sent here by hand.
template <typename Done>
bool SpinUntil(Done done) {
  QDeadlineTimer guard(60000);
  while (!done() && !guard.hasExpired()) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return done();
}

// Plays the user at dialogs: every dialog that is shown is noted by class, and
// when one of the class that the next step names is shown, that step runs in
// its modal loop. A step for a dialog that only the program ends (loading,
// restart) may be left out: such dialogs are only noted. Steps that never ran
// fail the test.
class ModalScript : public QObject {
 public:
  using Handler = std::function<void(QWidget* dialog)>;
  struct Step {
    const char* dialogClass;
    Handler handle;
  };

  explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
    qApp->installEventFilter(this);
  }
  ~ModalScript() override {
    qApp->removeEventFilter(this);
    for (const Step& step : steps_) ADD_FAILURE() << "no " << step.dialogClass << " was shown";
  }

  // Classes of the dialogs shown so far, in order.
  std::vector<std::string> shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog) return false;
    const std::string name = dialog->metaObject()->className();
    shown.push_back(name);
    if (steps_.empty() || name != steps_.front().dialogClass) return false;
    Handler handle = std::move(steps_.front().handle);
    steps_.pop_front();
    QPointer<QDialog> target(dialog);
    QTimer::singleShot(0, dialog, [target, handle] {
      if (target) handle(target);
    });
    return false;
  }

 private:
  std::deque<Step> steps_;
};

}  // namespace tarvix::addons::testing
