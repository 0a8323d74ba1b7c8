// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog backgrounds: the main window (267) and the dark dialogs (268 to 274).
#include <QLinearGradient>
#include <QPainter>

#include "res/IconArt.h"
#include "res/SkinArt.h"
#include "res/SkinArtParts.h"
#include "res/SkinPalette.h"
#include "skin/SkinBitmaps.h"
#include "skin/SkinFonts.h"
#include "skin/WindowSections.h"

namespace tarvix::res::art {
namespace {

namespace pal = palette;

// The gradient runs from the area's top edge to its bottom edge, so the colour depends only on y
// within that area.
void FillVertical(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(area.topLeft(), area.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.fillRect(area, gradient);
}

// The mark is translated to (10,7) and scaled by 38/64, so its 64-unit square becomes 38 pixels
// spanning x 10 to 48. The caption starts at x 54, and the accent line sits just below the strip.
void DrawTitleStrip(QPainter& p, int width) {
  FillVertical(p, QRectF(0, 0, width, pal::kTitleStripHeight), pal::kTitleTop, pal::kTitleBottom);
  p.fillRect(QRectF(0, pal::kTitleStripHeight, width, 2), pal::kAccent);
  // Our own mark where a maker's logo would stand.
  p.save();
  p.translate(10, 7);
  p.scale(38.0 / 64, 38.0 / 64);
  DrawProgramMark(p);
  p.restore();
  p.setPen(pal::kCaption);
  p.setFont(skin::WindowsFont(QStringLiteral("Arial"), 22, QFont::Bold));
  p.drawText(QRectF(54, 0, 300, pal::kTitleStripHeight), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Tarvix Storage Utility"));
}

// DrawSections and MainWindowHeadings share this font, so the rectangles reported for the headings
// match the text as drawn.
QFont HeadingFont() { return skin::WindowsFont(QStringLiteral("Arial"), 15, QFont::Bold); }

void DrawSections(QPainter& p, int width) {
  p.setFont(HeadingFont());
  for (const skin::WindowSection& section : skin::MainWindowSections()) {
    p.setPen(pal::kHeading);
    p.drawText(QPointF(skin::kSectionMarginLeft, section.baseline),
               QString::fromLatin1(section.title));
    const QRect rule = skin::SectionRule(section, width);
    // The rule is two 1-pixel rows, dark over white, both starting at the rule's top.
    p.fillRect(QRect(rule.left(), rule.top(), rule.width(), 1), pal::kRuleDark);
    p.fillRect(QRect(rule.left(), rule.top() + 1, rule.width(), 1), Qt::white);
  }
}

// Each later step paints over the earlier ones: body, title strip, headings, then the bottom strip
// from kBottomStripTop to the last row with an accent line on its first row. The frame comes last
// so nothing covers it.
void DrawMainWindow(QPainter& p, QSize size) {
  const int w = size.width();
  const int h = size.height();
  FillVertical(p, QRectF(0, 0, w, h), pal::kBodyTop, pal::kBodyBottom);
  DrawTitleStrip(p, w);
  DrawSections(p, w);
  FillVertical(p, QRectF(0, pal::kBottomStripTop, w, h - pal::kBottomStripTop), pal::kBottomTop,
               pal::kBottomBottom);
  p.fillRect(QRectF(0, pal::kBottomStripTop, w, 1), pal::kAccent);
  // A dark edge, so the light body does not bleed into a light desktop.
  p.setPen(QPen(QColor(60, 66, 78), 1));
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset puts the 1-pixel pen exactly on the outermost pixels.
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

void DrawDialog(QPainter& p, QSize size) {
  FillVertical(p, QRectF(0, 0, size.width(), size.height()), pal::kDialogTop, pal::kDialogBottom);
  p.setPen(QPen(pal::kDialogFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

}  // namespace

}  // namespace tarvix::res::art

namespace tarvix::res {

// Uses the same font and offsets as DrawSections. boundingRect is relative to the baseline origin,
// so translating it by the margin and baseline places it where the text lands in the 1x bitmap.
// The rule width comes from the main window's catalogue width.
std::vector<ArtHeading> MainWindowHeadings() {
  const QFontMetrics metrics(art::HeadingFont());
  std::vector<ArtHeading> headings;
  for (const skin::WindowSection& section : skin::MainWindowSections()) {
    const QString title = QString::fromLatin1(section.title);
    const QRect text =
        metrics.boundingRect(title).translated(skin::kSectionMarginLeft, section.baseline);
    headings.push_back(
        {title, text, skin::SectionRule(section, skin::FindSkinBitmap(skin::kBgMainWindow).width)});
  }
  return headings;
}

}  // namespace tarvix::res

namespace tarvix::res::art {

bool DrawBackground(QPainter& painter, int id, QSize size) {
  if (id == skin::kBgMainWindow) {
    DrawMainWindow(painter, size);
    return true;
  }
  // Every id from kBgAbout to kBgModelChoice gets the same plain dialog, sized by its catalogue
  // entry.
  if (id >= skin::kBgAbout && id <= skin::kBgModelChoice) {
    DrawDialog(painter, size);
    return true;
  }
  // Returning false lets DrawSkinBitmap try the faces and then the list parts.
  return false;
}

}  // namespace tarvix::res::art
