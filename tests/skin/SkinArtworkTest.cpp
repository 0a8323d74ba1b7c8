// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "app/MainDlgTemplate.h"
#include "res/SkinArt.h"
#include "skin/DialogUnits.h"
#include "skin/SkinBitmapStore.h"
#include "skin/SkinBitmaps.h"
#include "tests/skin/SkinTestSupport.h"

namespace tarvix::testing {
namespace {

// The defaults fail every check in the test (no magic, 0 sizes, compression 99), so an unreadable
// file reports failures instead of passing.
struct BmpHeader {
  bool magic = false;
  qint32 width = 0;
  qint32 height = 0;
  quint16 bitsPerPixel = 0;
  quint32 compression = 99;
};

// Reads the 14-byte file header plus the 40-byte info header. Width, height, bit count and
// compression sit at offsets 18, 22, 28 and 30.
BmpHeader ReadHeader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(54);
  // A file shorter than 54 bytes yields the failing defaults.
  if (bytes.size() < 54) return {};
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  return {bytes.startsWith("BM"), qFromLittleEndian<qint32>(data + 18),
          qFromLittleEndian<qint32>(data + 22), qFromLittleEndian<quint16>(data + 28),
          qFromLittleEndian<quint32>(data + 30)};
}

TEST(SkinArtwork, EveryBitmapIsEmbeddedUncompressed24BitAtItsSizeAndTwiceIt) {
  for (const skin::SkinBitmapSize& entry : skin::kSkinBitmaps) {
    for (int scale : {1, 2}) {
      // Scale 2 reads the same id with an @2x suffix, which must hold exactly twice the
      // catalogue's width and height.
      const QString path = scale == 1 ? QStringLiteral(":/skin/%1.bmp").arg(entry.id)
                                      : QStringLiteral(":/skin/%1@2x.bmp").arg(entry.id);
      const BmpHeader header = ReadHeader(path);
      EXPECT_TRUE(header.magic) << path.toStdString();
      EXPECT_EQ(header.bitsPerPixel, 24) << path.toStdString();
      EXPECT_EQ(header.compression, 0u) << path.toStdString();
      EXPECT_EQ(header.width, entry.width * scale) << path.toStdString();
      EXPECT_EQ(header.height, entry.height * scale) << path.toStdString();
    }
  }
}

TEST(SkinArtwork, CatalogueNamesEachIdOnce) {
  // Compares every pair once, so any repeated id is reported for each clashing pair.
  for (size_t i = 0; i < skin::kSkinBitmaps.size(); ++i)
    for (size_t j = i + 1; j < skin::kSkinBitmaps.size(); ++j)
      EXPECT_NE(skin::kSkinBitmaps[i].id, skin::kSkinBitmaps[j].id);
  EXPECT_EQ(skin::FindSkinBitmap(skin::kBgMainWindow).width, 430);
  EXPECT_EQ(skin::FindSkinBitmap(skin::kBgMainWindow).height, 574);
  // An unknown id gives an entry whose id is 0.
  EXPECT_EQ(skin::FindSkinBitmap(999).id, 0);
}

TEST(SkinArtwork, EmbeddedBitmapsAreWhatTheGeneratorDraws) {
  for (int id : {skin::kBgMainWindow, skin::kFaceOk, skin::kHScrollThumb}) {
    for (int scale : {1, 2}) {
      const QImage drawn = res::DrawSkinBitmap(id, scale);
      // The embedded bitmap is converted to RGB32 so it can be compared pixel for pixel with what
      // DrawSkinBitmap returns.
      const QImage embedded =
          skin::LoadSkinBitmap(id, scale).toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(drawn, embedded) << id << "@" << scale;
    }
  }
  EXPECT_TRUE(res::DrawSkinBitmap(999, 1).isNull());
}

TEST(SkinArtwork, HighDensitySetServesRatiosFromOnePointFive) {
  struct Case {
    qreal ratio;
    int scale;
  };
  // Ratios below 1.5 use the single-size set and ratios from 1.5 up use the double set; even 3.0
  // gets scale 2.
  for (Case c : {Case{1.0, 1}, Case{1.25, 1}, Case{1.5, 2}, Case{2.0, 2}, Case{3.0, 2}})
    EXPECT_EQ(skin::ArtScaleFor(c.ratio), c.scale) << c.ratio;
  // At ratio 2 the thumb loads as 52 by 28 pixels but lays out as 26 by 14, so layout is the same
  // at both densities.
  const QPixmap fine = skin::LoadSkinBitmap(skin::kHScrollThumb, 2.0);
  EXPECT_EQ(fine.size(), QSize(52, 28));
  EXPECT_EQ(fine.deviceIndependentSize(), QSizeF(26, 14));
  EXPECT_EQ(skin::LoadSkinBitmap(skin::kHScrollThumb, 1.0).size(), QSize(26, 14));
  EXPECT_TRUE(skin::LoadSkinBitmap(999, 1.0).isNull());
}

// The main window's background: the product name in white on the dark strip, and
// three headings that no visible control covers.
TEST(SkinArtwork, MainWindowHeadingsStayClearOfTheControls) {
  const std::vector<res::ArtHeading> headings = res::MainWindowHeadings();
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings[0].title, "Network Storage Device");
  EXPECT_EQ(headings[1].title, "LAN");
  EXPECT_EQ(headings[2].title, "Drive Mapping");
  std::vector<QRect> controls;
  for (const app::TemplateControl& c : app::MainDialogTemplate().controls) {
    // Each template control is converted from dialog units to pixels the same way the window
    // places it.
    QRect area = skin::DluToPixels(c.x, c.y, c.w, c.h);
    // A drop-down's template height includes its open list, so only the closed 24 pixels are
    // counted.
    if (c.kind == app::ControlKind::DropDown) area.setHeight(24);  // closed
    if (c.kind == app::ControlKind::List) {
      // The list's scroll bars stand outside its right and bottom edges.
      area.adjust(0, 0, 14, 14);
    }
    // Hidden controls are converted but not kept, so headings may overlap them.
    if (c.visible) controls.push_back(area);
  }
  for (const res::ArtHeading& heading : headings) {
    for (const QRect& control : controls) {
      // Both the heading's text box and its rule line must stay clear of every visible control.
      EXPECT_FALSE(heading.text.intersects(control)) << heading.title.toStdString();
      EXPECT_FALSE(heading.rule.intersects(control)) << heading.title.toStdString();
    }
  }
}

TEST(SkinArtwork, MainWindowTitleIsWhiteOnDark) {
  const QImage background = Bitmap(skin::kBgMainWindow);
  int white = 0;
  // Counts pure white pixels in the band x 50 to 299, y 10 to 41.
  for (int x = 50; x < 300; ++x)
    for (int y = 10; y < 42; ++y) white += background.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, 100);  // the stems of the product name's letters
  // A point at the right of the title strip must be dark, with a grey level below 60.
  EXPECT_LT(qGray(background.pixel(400, 40)), 60);
  EXPECT_GT(qGray(background.pixel(200, 300)), 200);  // the light body
}

}  // namespace
}  // namespace tarvix::testing
