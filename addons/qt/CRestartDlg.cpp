// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/qt/CRestartDlg.h"

#include <QLabel>
#include <QProgressBar>

#include "skin/CSkinProgressCtrl.h"

#include "addons/AddonMessages.h"
#include "addons/RestartProgress.h"
#include "addons/qt/DialogLabel.h"
#include "addons/qt/DialogTimers.h"
#include "addons/qt/QueuedProgressBar.h"
#include "settings/qt/SettingsDialogTemplate.h"
#include "skin/SkinBitmaps.h"

using tarvix::settings::qt::ApplyTemplateFrame;
using tarvix::settings::qt::PlaceControl;

CRestartDlg::CRestartDlg(tarvix::addons::AddonState& state, tarvix::addons::WorkerClock* clock,
                         tarvix::addons::qt::DialogTimers* timers, QWidget* parent)
    : CSkinDialog(Settings::Background(tarvix::skin::kBgRestarting, BackgroundMode::Native),
                  parent),
      state_(state),
      clock_(clock),
      timers_(timers) {
  // With no clock given, the member SteadyWorkerClock is used; it lives as long as the dialog.
  if (!clock_) clock_ = &steadyClock_;
  if (!timers_)
    timers_ = (ownTimers_ = std::make_unique<tarvix::addons::qt::QtDialogTimers>()).get();
  ApplyTemplateFrame(this, 202, 75);
  setWindowTitle(QString());
  CreateControls();
}

// The destructor stops the worker as well, in case the dialog is destroyed without going through
// done.
CRestartDlg::~CRestartDlg() { StopWorker(); }

void CRestartDlg::CreateControls() {
  tarvix::addons::qt::PlaceLabel(this, QString::fromLatin1(tarvix::addons::text::kRestarting),
                                 tarvix::settings::qt::DialogUnitsToPixels(25, 18, 158, 8));
  // The skinned bar: flat, no text, no segments.
  bar_ = new CSkinProgressCtrl(this);
  bar_->setTextVisible(false);
  PlaceControl(bar_, kProgressBar, 26, 41, 152, 10);
  // The worker thread is handed this wrapper and never `bar_` itself.
  queuedBar_ = std::make_unique<tarvix::addons::qt::QueuedProgressBar>(bar_);
}

int CRestartDlg::exec() {
  OnInitDialog();
  return CSkinDialog::exec();
}

void CRestartDlg::OnInitDialog() {
  // The worker gets a stop token, which StopWorker uses to end it.
  worker_ = std::jthread([this](std::stop_token stop) {
    tarvix::addons::RestartProgressWorker(*queuedBar_, *clock_, state_, stop);
  });
  // The timer's end closes the dialog; reject is empty, so this is the dialog's own way to close.
  timers_->Start(tarvix::addons::kRestartTimer, tarvix::addons::kRestartTimeMs,
                 [this] { OnTimer(); });
}

// Whatever the timer: the restart time is over.
void CRestartDlg::OnTimer() {
  // done stops and joins the worker before the timer is stopped.
  done(QDialog::Rejected);
  timers_->Stop(tarvix::addons::kRestartTimer);
}

// Every ending stops the worker first, so the worker has finished with `state_` and the bar before
// exec returns.
void CRestartDlg::done(int result) {
  StopWorker();
  CSkinDialog::done(result);
}

void CRestartDlg::StopWorker() {
  // The wrapper is closed on every call, including a second call from the destructor after done.
  queuedBar_->Close();
  // The thread is not joinable if it was never started or has already been joined, so the stop and
  // join happen at most once.
  if (!worker_.joinable()) return;
  worker_.request_stop();
  worker_.join();
}
