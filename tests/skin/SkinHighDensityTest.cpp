// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs with QT_SCALE_FACTOR=2: the screen has a device pixel ratio of 2, and every
// skinned control must draw from the high-density artwork, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>

#include "skin/CSkinButton.h"
#include "skin/CSkinDialog.h"
#include "skin/CSkinHScrollBar.h"
#include "skin/CSkinListCtrl.h"
#include "skin/SkinBitmapStore.h"
#include "skin/SkinBitmaps.h"
#include "skin/SkinFonts.h"

namespace tarvix::testing {
namespace {

using namespace tarvix::skin;

// Loads an id's artwork at ratio 2 and converts it to RGB32, the format Shown returns, so the two
// compare pixel for pixel.
QImage Fine(int id) {
  return LoadSkinBitmap(id, 2.0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Shown(QWidget* widget) {
  const QPixmap grab = widget->grab();
  // A ratio of 2 confirms the widget rendered at double density; the image is then in device
  // pixels, twice the widget's size.
  EXPECT_EQ(grab.devicePixelRatio(), 2.0);
  return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

class HighDensity : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test below depends on the doubled screen, and an ASSERT in SetUp stops the test when
    // it is missing.
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  }
};

TEST_F(HighDensity, TheFineSetIsNotJustTheCoarseOneEnlarged) {
  const QImage coarse =
      LoadSkinBitmap(kFaceOk, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
  // Were the fine face just the coarse one doubled, the other tests could not tell which set was
  // drawn.
  EXPECT_NE(Fine(kFaceOk), coarse.scaled(coarse.size() * 2));
}

TEST_F(HighDensity, DialogBackgroundComesFromTheFineSet) {
  CSkinDialog dialog({kBgLogin, CSkinDialog::BackgroundMode::Stretched, Qt::white, {}, false});
  dialog.resize(308, 147);  // the bitmap's own size: a one-to-one copy
  EXPECT_EQ(Shown(&dialog), Fine(kBgLogin));
}

TEST_F(HighDensity, ButtonFaceComesFromTheFineSet) {
  QWidget host;
  auto* button = new CSkinButton(&host);
  button->setGeometry(0, 0, 100, 25);
  button->SetFaces(kFaceOk, kFaceOkLit, kFaceOkLit, kFaceOkLit);
  EXPECT_EQ(Shown(button), Fine(kFaceOk));
}

TEST_F(HighDensity, ScrollBarPartsComeFromTheFineSet) {
  QWidget host;
  host.resize(400, 300);
  auto* list = new CSkinListCtrl(&host);
  list->setGeometry(20, 30, 268, 106);
  // Four 120-pixel columns, 480 in all, overflow the 268-pixel list, so the horizontal bar can
  // scroll and its thumb starts at 20.
  for (int c = 0; c < 4; ++c) list->InsertColumn(c, QStringLiteral("C"), 120);
  list->AttachScrollBars();
  host.show();
  QApplication::processEvents();
  CSkinHScrollBar* bar = list->HorizontalBar();
  bar->Synchronise();
  ASSERT_EQ(bar->ThumbPosition(), 20);
  const QImage shown = Shown(bar);
  // In device pixels the left arrow fills x 0 to 31 and the thumb begins at 32, which is 2 * (20 -
  // 4).
  EXPECT_EQ(shown.copy(0, 0, 32, 28), Fine(kHScrollLeft));
  EXPECT_EQ(shown.copy(32, 0, 52, 28), Fine(kHScrollThumb));  // the thumb drawn at 20 - 4
}

TEST_F(HighDensity, ListRowsAreTwiceTheirHeightInScreenPixels) {
  QWidget host;
  host.resize(400, 300);
  auto* list = new CSkinListCtrl(&host);
  list->setGeometry(20, 30, 268, 106);
  list->setFont(tarvix::skin::ListFont());
  list->SetFullRowSelect(true);
  for (int c = 0; c < 4; ++c) list->InsertColumn(c, QStringLiteral("C"), 80);
  for (int r = 0; r < 3; ++r) list->InsertItem(QStringLiteral("row %1").arg(r));
  list->setCurrentItem(list->topLevelItem(1));
  host.show();
  QApplication::processEvents();
  const QImage shown = Shown(list->viewport());
  // The column's left edge plus 40 logical pixels, doubled to device pixels, lands in an empty
  // cell of the selected row.
  const int x = 2 * (list->columnViewportPosition(2) + 40);  // an empty cell
  int grey = 0;
  for (int y = 0; y < shown.height(); ++y) grey += shown.pixel(x, y) == qRgb(190, 190, 190);
  // The 14-pixel row of the list font, doubled, gives 28 device pixels of selection grey in that
  // column.
  EXPECT_EQ(grey, 28);
}

}  // namespace
}  // namespace tarvix::testing
