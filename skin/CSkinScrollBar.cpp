// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/CSkinScrollBar.h"

#include <QMouseEvent>
#include <cmath>
#include <limits>

#include "skin/COffscreenDC.h"

namespace {

// trunc() of the thumb arithmetic, safe for the quotients of a tiny or empty list.
int Truncate(double value) {
  // Infinite or NaN quotients, as from a zero scale, become 0. Other values are held within ±1e9
  // before the cast truncates toward zero, so 3.9 gives 3 and -2.7 gives -2.
  if (!std::isfinite(value)) return 0;
  constexpr double kLimit = 1e9;
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

}  // namespace

CSkinScrollBar::CSkinScrollBar(int initialThumb, QWidget* parent)
    : QWidget(parent), thumb_(initialThumb) {
  // Real Qt timers by default; SetTimerSource can replace them.
  SetTimerSource(std::make_unique<QtSkinTimerSource>());
}

CSkinScrollBar::~CSkinScrollBar() = default;

// The new source must not be null. Its timer ids are routed to OnTimer, and any earlier source is
// destroyed.
void CSkinScrollBar::SetTimerSource(std::unique_ptr<SkinTimerSource> timers) {
  timers_ = std::move(timers);
  timers_->SetHandler([this](int id) { OnTimer(id); });
}

int CSkinScrollBar::ScrollPosition() const {
  return list_ ? list_->ScrollPosition(Direction()) : 0;
}

int CSkinScrollBar::ScrollLimit() const { return list_ ? list_->ScrollLimit(Direction()) : 0; }

// With nothing to scroll, the thumb goes to 20. Otherwise the thumb is trunc(SyncLength / limit ×
// position) + 20. A horizontal bar 200 wide has a SyncLength of 140, so limit 70 and position 35
// give 2 × 35 + 20 = 90, before clamping.
void CSkinScrollBar::Synchronise() {
  const int limit = ScrollLimit();
  const int before = thumb_;
  if (limit <= 0) {
    thumb_ = 20;
  } else {
    scale_ = static_cast<double>(SyncLength()) / limit;
    thumb_ = Truncate(scale_ * ScrollPosition()) + 20;
  }
  thumb_ = Clamped(thumb_);
  // The list synchronises on every paint of its own; repaint only what moved.
  if (thumb_ != before || paintedScrollable_ != (limit > 0)) update();
}

void CSkinScrollBar::paintEvent(QPaintEvent*) {
  COffscreenDC offscreen(this, rect());
  QPainter& painter = offscreen.Painter();
  painter.fillRect(rect(), BackgroundColour());
  // Records whether the thumb was drawn, so Synchronise can tell when that changes.
  paintedScrollable_ = ScrollLimit() > 0;
  DrawParts(painter, paintedScrollable_);
}

void CSkinScrollBar::Send(Request request) {
  if (list_) list_->SendScroll(Direction(), request);
  // Resynchronised after each request, so the thumb follows the list.
  Synchronise();
}

void CSkinScrollBar::mousePressEvent(QMouseEvent* event) {
  // The bar keeps every press (Qt holds the pointer for it until the release), so
  // none reaches the dialog beneath.
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // A press can mark the thumb and an arrow at once; an arrow press waits 250 ms before repeating.
  if (ThumbZone().contains(point)) grabbed_ = true;
  if (Arrow2Zone().contains(point)) {
    arrow2Held_ = true;
    timers_->Start(kFirstDelayTimer, kFirstDelayMs);
  }
  if (Arrow1PressZone().contains(point)) {
    arrow1Held_ = true;
    timers_->Start(kFirstDelayTimer, kFirstDelayMs);
  }
}

void CSkinScrollBar::OnTimer(int id) {
  if (id == kFirstDelayTimer) {
    // Once the first delay ends for a held arrow, the one-shot delay gives way to the 50 ms
    // repeat.
    for (bool held : {arrow2Held_, arrow1Held_}) {
      if (!held) continue;
      timers_->Stop(kFirstDelayTimer);
      timers_->Start(kRepeatTimer, kRepeatMs);
    }
  } else if (id == kRepeatTimer) {
    // Each repeat tick sends one line step for every arrow still held.
    if (arrow2Held_) Send(kLineForward);
    if (arrow1Held_) Send(kLineBack);
  }
}

void CSkinScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  // Both timers stop on release. A bar whose ReleaseStepNeedsHeld is false steps on any release
  // over an arrow, even after a press elsewhere.
  Synchronise();
  timers_->Stop(kRepeatTimer);
  timers_->Stop(kFirstDelayTimer);
  const QPoint point = event->position().toPoint();
  const bool needsHeld = ReleaseStepNeedsHeld();
  bool stepped = false;
  if (Arrow1ReleaseZone().contains(point) && (!needsHeld || arrow1Held_)) {
    Send(kLineBack);
    stepped = true;
  }
  if (Arrow2Zone().contains(point) && (!needsHeld || arrow2Held_)) {
    Send(kLineForward);
    stepped = true;
  }
  // A release off the arrows and thumb, with no drag, pages toward the pointer: with the thumb at
  // 90, a release at 150 pages forward.
  if (!stepped && !ThumbZone().contains(point) && !grabbed_)
    Send(Along(point) > thumb_ ? kPageForward : kPageBack);
  // Every press starts from a clear state.
  arrow2Held_ = arrow1Held_ = grabbed_ = false;
}

void CSkinScrollBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!grabbed_) return;
  // The pointer holds the thumb at its middle.
  thumb_ = Along(event->position().toPoint()) - 13;
  const int limit = ScrollLimit();
  if (limit > 0) {
    scale_ = static_cast<double>(DragLength()) / limit;
    if (scale_ > 0) {
      const int target = Truncate((thumb_ - DragOrigin()) / scale_);
      ScrollListBy(target - ScrollPosition());
    }
  }
  // The thumb keeps the pointer's position, clamped, instead of being resynchronised from the
  // list.
  thumb_ = Clamped(thumb_);
  update();
}
