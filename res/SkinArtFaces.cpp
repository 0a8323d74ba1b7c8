// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Button faces: each pair is a normal and a highlighted face with a white caption,
// the skin's caption of the face (skin/FaceCaption), which also names the button.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "res/SkinArtParts.h"
#include "res/SkinPalette.h"
#include "skin/FaceCaption.h"
#include "skin/SkinBitmaps.h"
#include "skin/SkinFonts.h"

namespace tarvix::res::art {
namespace {

namespace pal = palette;
using namespace tarvix::skin;

// Look selects the drawing routine in DrawFace. The two discs skip the text caption.
enum class Look { CloseDisc, MinimizeDisc, BlackFace, RoundedFace, OkFace };
// What a face sits on; its corners take that colour.
enum class Ground { TitleStrip, Body, BottomStrip, Dialog };

// normal and lit are the two catalogue ids of one button. top is read only for the two strip
// grounds.
struct FacePair {
  int normal;
  int lit;
  Look look;
  Ground ground;
  int top;  // the face's top in the main window, where its ground is a gradient
};

// DrawFace scans this table in order and uses the first entry whose normal or lit id matches.
constexpr std::array<FacePair, 15> kFaces{{
    {kFaceClose, kFaceCloseLit, Look::CloseDisc, Ground::TitleStrip, 5},
    {kFaceMinimize, kFaceMinimizeLit, Look::MinimizeDisc, Ground::TitleStrip, 5},
    {kFaceDownload, kFaceDownloadLit, Look::BlackFace, Ground::Dialog, 0},
    {kFaceNext, kFaceNextLit, Look::BlackFace, Ground::Dialog, 0},
    {kFaceSearch, kFaceSearchLit, Look::RoundedFace, Ground::Body, 0},
    {kFaceWeb, kFaceWebLit, Look::RoundedFace, Ground::Body, 0},
    {kFaceLanguage, kFaceLanguageLit, Look::BlackFace, Ground::Body, 0},
    {kFaceBitTorrent, kFaceBitTorrentLit, Look::BlackFace, Ground::Body, 0},
    {kFaceApply, kFaceApplyLit, Look::RoundedFace, Ground::Body, 0},
    {kFaceConnect, kFaceConnectLit, Look::RoundedFace, Ground::Body, 0},
    {kFaceDisconnect, kFaceDisconnectLit, Look::RoundedFace, Ground::Body, 0},
    {kFaceAbout, kFaceAboutLit, Look::RoundedFace, Ground::BottomStrip, 540},
    {kFaceExit, kFaceExitLit, Look::RoundedFace, Ground::BottomStrip, 540},
    {kFaceCancel, kFaceCancelLit, Look::BlackFace, Ground::Dialog, 0},
    {kFaceOk, kFaceOkLit, Look::OkFace, Ground::Dialog, 0},
}};

// The ground fills the whole rectangular bitmap first, so the pixels outside a rounded face or
// disc show what lies behind the button. The body and dialog grounds use one fixed colour from the
// palette.
void FillGround(QPainter& p, const FacePair& face, QSize size) {
  const QRectF area(0, 0, size.width(), size.height());
  switch (face.ground) {
    case Ground::TitleStrip:
    case Ground::BottomStrip: {
      QLinearGradient gradient(0, 0, 0, size.height());
      // Maps a row of the bitmap to the window row face.top + y. For example, with top 540 on the
      // bottom strip, row 0 takes BottomStripAt(540), which keeps the face's corners in step with
      // the strip's gradient.
      auto at = [&face](double y) {
        return face.ground == Ground::TitleStrip ? pal::TitleStripAt(face.top + y)
                                                 : pal::BottomStripAt(face.top + y);
      };
      gradient.setColorAt(0, at(0));
      gradient.setColorAt(1, at(size.height()));
      p.fillRect(area, gradient);
      return;
    }
    case Ground::Body: p.fillRect(area, pal::kBodyMiddle); return;
    case Ground::Dialog: p.fillRect(area, pal::kDialogMiddle); return;
  }
}

void DrawCaption(QPainter& p, const QString& caption, QSize size) {
  p.setPen(pal::kCaption);
  p.setFont(WindowsFont(QStringLiteral("Arial"), 15, QFont::Bold));
  // The caption is centred both ways in the whole bitmap.
  p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, caption);
}

void DrawDisc(QPainter& p, Look look, bool lit, QSize size) {
  // The close disc is pale red, or strong red when lit. The minimize disc is grey, or blue when
  // lit. The outline is the fill colour made darker by a factor of 130.
  const QColor disc = look == Look::CloseDisc
                          ? (lit ? QColor(200, 24, 28) : QColor(238, 112, 112))
                          : (lit ? QColor(32, 112, 232) : QColor(142, 148, 158));
  // The radius comes from the width alone, and the centre is (r,r). Shrinking the radius by 0.5
  // keeps the 1-pixel outline inside the bitmap.
  const double r = size.width() / 2.0;
  p.setPen(QPen(disc.darker(130), 1));
  p.setBrush(disc);
  p.drawEllipse(QPointF(r, r), r - 0.5, r - 0.5);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  if (look == Look::CloseDisc) {
    // The symbols use fixed catalogue coordinates centred on (8,8), which is the disc's centre
    // only when the bitmap is 16 pixels wide. They do not follow `size`.
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
  } else {
    // The minus runs from x 4.5 to 11.5, which is also centred on x 8.
    p.drawLine(QPointF(4.5, 8.5), QPointF(11.5, 8.5));
  }
}

// A near-black face, or a blue one when lit, with 3-pixel corners. The half-pixel inset keeps the
// 1-pixel border on whole pixels.
void DrawBlackFace(QPainter& p, bool lit, QSize size) {
  const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, lit ? QColor(40, 128, 236) : QColor(34, 34, 36));
  fill.setColorAt(1, lit ? QColor(10, 64, 160) : QColor(0, 0, 0));
  p.setPen(QPen(lit ? QColor(130, 190, 255) : QColor(100, 100, 104), 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, 3, 3);
}

void DrawRoundedFace(QPainter& p, Look look, bool lit, QSize size) {
  const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
  // Only a lit OkFace is brightened, by 28 per channel; for example, the top colour (84,92,106)
  // becomes (112,120,134). A normal OkFace draws exactly like a normal RoundedFace.
  const int lighter = look == Look::OkFace && lit ? 28 : 0;
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, QColor(84 + lighter, 92 + lighter, 106 + lighter));
  fill.setColorAt(1, QColor(30 + lighter, 34 + lighter, 44 + lighter));
  p.setPen(QPen(QColor(16, 18, 24), 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, 7, 7);
  // A lit RoundedFace shows its state by the glow instead of a brighter fill.
  if (look == Look::RoundedFace && lit) {
    // The glow: a bright rim with a softer halo inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::kGlow, 1.5));
    // The rim is inset 0.75 so the outer edge of its 1.5 pen meets the box's edge. The halo is
    // inset a further 1.5, the rim's width, so it lies just inside the rim.
    p.drawRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 6.5, 6.5);
    QColor halo = pal::kGlow;
    halo.setAlpha(90);
    p.setPen(QPen(halo, 1.5));
    p.drawRoundedRect(box.adjusted(2.25, 2.25, -2.25, -2.25), 5, 5);
  }
}

}  // namespace

bool DrawFace(QPainter& painter, int id, QSize size) {
  for (const FacePair& face : kFaces) {
    if (id != face.normal && id != face.lit) continue;
    // An id equal to face.lit gives the highlighted look. Any other match is the normal id.
    const bool lit = id == face.lit;
    painter.setRenderHint(QPainter::Antialiasing);
    FillGround(painter, face, size);
    switch (face.look) {
      case Look::CloseDisc:
        // The discs show a symbol for their caption instead of the text.
      case Look::MinimizeDisc: DrawDisc(painter, face.look, lit, size); return true;
      case Look::BlackFace: DrawBlackFace(painter, lit, size); break;
      case Look::RoundedFace:
      case Look::OkFace: DrawRoundedFace(painter, face.look, lit, size); break;
    }
    // Both ids look up the caption by face.normal, so the normal and lit faces carry the same
    // text.
    DrawCaption(painter, FaceCaption(face.normal), size);
    return true;
  }
  return false;
}

}  // namespace tarvix::res::art
