// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/IconArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarvix::res {
namespace {

// Draws the case on the 64-unit grid as a 44 by 52 rounded rectangle spanning (10,6) to (54,58),
// filled with a gradient down its height and then outlined with a 1.5-unit pen.
void DrawCase(QPainter& p) {
  QLinearGradient body(0, 6, 0, 58);
  body.setColorAt(0, QColor(70, 78, 92));
  body.setColorAt(1, QColor(22, 26, 34));
  QPainterPath box;
  box.addRoundedRect(QRectF(10, 6, 44, 52), 6, 6);
  p.fillPath(box, body);
  p.setPen(QPen(QColor(150, 160, 175), 1.5));
  p.drawPath(box);
}

// Draws two slots 14 units apart, at y 14 and 28, each 10 tall. Each slot holds a 2-unit bar that
// starts 3 units in and is centred on the slot's middle.
void DrawBays(QPainter& p) {
  for (int bay = 0; bay < 2; ++bay) {
    QRectF slot(16, 14 + bay * 14, 32, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 46, 56));
    p.drawRoundedRect(slot, 2, 2);
    p.setBrush(QColor(120, 130, 145));
    p.drawRect(QRectF(slot.left() + 3, slot.center().y() - 1, 20, 2));
  }
}

// The lamp sits at y 48, below the second bay, which ends at y 38.
void DrawLamp(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 200, 255));
  p.drawEllipse(QPointF(32, 48), 4, 4);
}

}  // namespace

void DrawProgramMark(QPainter& painter) {
  // save/restore keeps the antialiasing hint, pen and brush from reaching the caller's later
  // drawing, such as the title strip's caption.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DrawCase(painter);
  DrawBays(painter);
  DrawLamp(painter);
  painter.restore();
}

}  // namespace tarvix::res
