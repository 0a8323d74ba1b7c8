// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/CSkinHeaderCtrl.h"

#include "skin/COffscreenDC.h"
#include "skin/SkinBitmapStore.h"
#include "skin/SkinBitmaps.h"
#include "skin/SkinDraw.h"
#include "skin/SkinFonts.h"

using namespace tarvix::skin;

namespace {

// Titles are cut to this many characters before being elided to the column width.
constexpr int kMaxTitle = 255;

}  // namespace

// Columns cannot be moved or clicked, and the last column keeps its set width instead of filling
// the rest of the header.
CSkinHeaderCtrl::CSkinHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsMovable(false);
  setSectionsClickable(false);
  setStretchLastSection(false);
  setHighlightSections(false);
  setFont(tarvix::skin::HeaderFont());
}

// Only the height is fixed, to the artwork's; the width stays the header's own.
QSize CSkinHeaderCtrl::sizeHint() const { return QSize(QHeaderView::sizeHint().width(), kHeight); }

void CSkinHeaderCtrl::paintEvent(QPaintEvent*) {
  QWidget* surface = viewport();
  const QRect client = surface->rect();
  COffscreenDC offscreen(surface, client);
  QPainter& painter = offscreen.Painter();
  const qreal ratio = surface->devicePixelRatioF();
  const QPixmap back = LoadSkinBitmap(kHeaderBack, ratio);
  const QPixmap divider = LoadSkinBitmap(kHeaderDivider, ratio);
  // Black first, then the gradient over the full width, so the space right of the last column
  // still looks like header.
  painter.fillRect(client, Qt::black);
  StretchBitmap(painter, back, QRect(0, 0, 1, kHeight),
                QRect(client.left(), 0, client.width(), kHeight));
  painter.setFont(HeaderFont());
  painter.setPen(Qt::black);
  // Sections are walked in logical order and hidden ones are skipped; positions come from the
  // viewport, so horizontal scrolling shifts them.
  for (int index = 0; index < count(); ++index) {
    if (isSectionHidden(index)) continue;
    const int left = sectionViewportPosition(index);
    const int right = left + sectionSize(index);
    // The background column repeated from left to right inclusive (the first
    // column on screen counts from 0); one stretched copy draws the same pixels.
    const int from = visualIndex(index) == 0 ? 0 : left;
    // The copy is one pixel wider than the section, so it reaches into the next column.
    StretchBitmap(painter, back, QRect(0, 0, 1, kHeight),
                  QRect(from, 0, right - left + 1, kHeight));
    // The divider straddles the section's left edge, starting 2 pixels before it, for every
    // section except logical index 0.
    if (index != 0) CopyBitmap(painter, divider, QPoint(left - 2, 0), QSize(12, kHeight));
    // The text keeps 2 pixels off each edge, so a 60-pixel column has 56 pixels for its title.
    const QRect textArea = QRect(left, 0, right - left, height()).adjusted(2, 2, -2, -2);
    // Without a model every title is empty.
    const QString title =
        model() ? model()->headerData(index, orientation()).toString().left(kMaxTitle) : QString();
    painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, textArea.width()));
  }
}
