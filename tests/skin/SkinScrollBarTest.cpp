// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QScrollBar>

#include "skin/CSkinHScrollBar.h"
#include "skin/CSkinListCtrl.h"
#include "skin/CSkinVScrollBar.h"
#include "skin/SkinBitmaps.h"
#include "tests/mock/ManualTimerSource.h"
#include "tests/skin/SkinTestSupport.h"

namespace tarvix::testing {
namespace {

using namespace tarvix::skin;

// The device list of the main window (268 x 106 pixels) with its two bars, whose
// timers run on a manual clock.
class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override { Make(200, 120); }

  // Rebuilds everything, so a test can call Make again with other sizes; reassigning host destroys
  // the old widgets. The timer sources move into the bars, and the raw pointers kept here drive
  // them.
  void Make(int rows, int columnWidth) {
    host = std::make_unique<QWidget>();
    host->resize(400, 300);
    list = new CSkinListCtrl(host.get());
    list->setGeometry(20, 30, 268, 106);
    for (int c = 0; c < 4; ++c) list->InsertColumn(c, QStringLiteral("C%1").arg(c), columnWidth);
    for (int i = 0; i < rows; ++i) list->InsertItem(QStringLiteral("row %1").arg(i));
    list->AttachScrollBars();
    v = list->VerticalBar();
    h = list->HorizontalBar();
    auto vTimers = std::make_unique<ManualTimerSource>();
    auto hTimers = std::make_unique<ManualTimerSource>();
    clock = vTimers.get();
    hClock = hTimers.get();
    v->SetTimerSource(std::move(vTimers));
    h->SetTimerSource(std::move(hTimers));
    host->show();
    QApplication::processEvents();
    // Synchronising after the events have laid out the list puts each thumb at the list's current
    // scroll position.
    v->Synchronise();
    h->Synchronise();
  }

  // The first visible row.
  int Top() const { return list->GetTopIndex(); }
  // The list's own horizontal scroll value, in its bar's units.
  int Left() const { return list->horizontalScrollBar()->value(); }
  int VLimit() const { return list->ScrollLimit(Qt::Vertical); }
  int HLimit() const { return list->ScrollLimit(Qt::Horizontal); }
  int Page() const { return list->verticalScrollBar()->pageStep(); }
  // Sets the list's hidden bar directly, then resynchronises so the skinned thumb follows without
  // a click.
  void ScrollTo(int row) {
    list->verticalScrollBar()->setValue(row);
    v->Synchronise();
  }
  void Click(QWidget* bar, QPoint at) {
    Press(bar, at);
    Release(bar, at);
  }

  std::unique_ptr<QWidget> host;
  CSkinListCtrl* list = nullptr;
  CSkinVScrollBar* v = nullptr;
  CSkinHScrollBar* h = nullptr;
  ManualTimerSource* clock = nullptr;
  ManualTimerSource* hClock = nullptr;
};

TEST_F(ScrollBarTest, ThumbSitsAfterTheFirstArrowAtTheStart) {
  // The default 200 rows and four 120-pixel columns overflow the list both ways.
  ASSERT_GT(VLimit(), 0);
  ASSERT_GT(HLimit(), 0);
  EXPECT_EQ(v->ThumbPosition(), 20);
  EXPECT_EQ(h->ThumbPosition(), 20);
  // The thumb bitmap is drawn 4 pixels before the thumb position.
  EXPECT_TRUE(Shows(Grab(v), QPoint(0, 16), Bitmap(kVScrollThumb)));
  EXPECT_TRUE(Shows(Grab(h), QPoint(16, 0), Bitmap(kHScrollThumb)));
}

TEST_F(ScrollBarTest, ThumbSnapsBeforeTheFarArrowAtTheLimit) {
  const int H = v->height();
  const int W = h->width();
  list->verticalScrollBar()->setValue(VLimit());
  list->horizontalScrollBar()->setValue(HLimit());
  v->Synchronise();
  h->Synchronise();
  // At the limit the thumb sits at the length minus 38, so with the 4-pixel offset its bitmap
  // starts at the length minus 42.
  EXPECT_EQ(v->ThumbPosition(), H - 38);
  EXPECT_EQ(h->ThumbPosition(), W - 38);
  EXPECT_TRUE(Shows(Grab(v), QPoint(0, H - 42), Bitmap(kVScrollThumb)));
  EXPECT_TRUE(Shows(Grab(h), QPoint(W - 42, 0), Bitmap(kHScrollThumb)));
}

TEST_F(ScrollBarTest, ListThatCannotScrollShowsThePalePartsAndNoThumb) {
  // One row and four 40-pixel columns, 160 wide, fit inside the list, so both limits are 0.
  Make(1, 40);
  ASSERT_EQ(VLimit(), 0);
  ASSERT_EQ(HLimit(), 0);
  const QImage vs = Grab(v);
  const int H = v->height();
  EXPECT_TRUE(Shows(vs, QPoint(0, 0), Bitmap(kVScrollUpPale)));
  EXPECT_TRUE(Shows(vs, QPoint(0, H - 16), Bitmap(kVScrollDownPale)));
  const QImage vTrack = Bitmap(kVScrollTrackPale);
  for (int y = 16; y < H - 16; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_EQ(vs.pixel(x, y), vTrack.pixel(x, 0)) << x << "," << y;
  const QImage hs = Grab(h);
  const int W = h->width();
  EXPECT_TRUE(Shows(hs, QPoint(0, 0), Bitmap(kHScrollLeftPale)));
  EXPECT_TRUE(Shows(hs, QPoint(W - 16, 0), Bitmap(kHScrollRightPale)));
  const QImage hTrack = Bitmap(kHScrollTrackPale);
  for (int x = 16; x < W - 16; ++x)
    for (int y = 0; y < 14; ++y) ASSERT_EQ(hs.pixel(x, y), hTrack.pixel(0, y)) << x << "," << y;
  // Clicks still send their steps, which move nothing.
  Click(v, QPoint(5, H - 20));
  Click(v, QPoint(5, 50));
  Click(h, QPoint(W - 5, 5));
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(Left(), 0);
}

TEST_F(ScrollBarTest, AClickOnAnArrowScrollsOneLineAtTheRelease) {
  const int H = v->height();
  Press(v, QPoint(5, H - 20));
  // A press alone does not scroll; the line step comes at the release.
  EXPECT_EQ(Top(), 0);
  Release(v, QPoint(5, H - 20));
  EXPECT_EQ(Top(), 1);
  Click(v, QPoint(5, 12));
  EXPECT_EQ(Top(), 0);
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsFrom300msThenEvery50ms) {
  const QPoint down(5, v->height() - 20);
  Press(v, down);
  // After 299 ms nothing has stepped; the 300th ms fires the first repeat.
  clock->Advance(299);
  EXPECT_EQ(Top(), 0);
  clock->Advance(1);  // the 250 ms first delay and one 50 ms period
  EXPECT_EQ(Top(), 1);
  clock->Advance(49);
  EXPECT_EQ(Top(), 1);
  clock->Advance(1);
  EXPECT_EQ(Top(), 2);
  clock->Advance(100);
  // 100 more ms are two 50 ms periods, taking row 2 to row 4.
  EXPECT_EQ(Top(), 4);
  Release(v, down);  // the release adds its own line
  EXPECT_EQ(Top(), 5);
  EXPECT_FALSE(clock->IsRunning(CSkinScrollBar::kRepeatTimer));
  EXPECT_FALSE(clock->IsRunning(CSkinScrollBar::kFirstDelayTimer));
  // With both timers stopped by the release, a further second changes nothing.
  clock->Advance(1000);
  EXPECT_EQ(Top(), 5);
}

TEST_F(ScrollBarTest, HorizontalArrowRepeatsTheSameWay) {
  const int step = list->horizontalScrollBar()->singleStep();
  const QPoint right(h->width() - 5, 5);
  Press(h, right);
  hClock->Advance(300);
  // The min allows for a horizontal range smaller than one step.
  EXPECT_EQ(Left(), std::min(step, HLimit()));
  Release(h, right);
  EXPECT_EQ(Left(), std::min(2 * step, HLimit()));
}

// At its top position 20 the vertical thumb leaves only y 11 to 16 for the up
// arrow's line step; the rest of the drawn arrow pages back at the release.
TEST_F(ScrollBarTest, VerticalUpArrowZonesAtThumbTwenty) {
  struct Case {
    int y;
    bool line;
  };
  // Only y 11 to 16 give a line step, back from row 7 to 6; every other point pages back, clamped
  // at 0.
  const Case cases[] = {{0, false}, {5, false},  {10, false}, {11, true},
                        {16, true}, {17, false}, {19, false}};
  for (const Case& c : cases) {
    // Starting each pass at row 7 leaves room for a one-row or a page step back, and the assert
    // confirms the thumb still sits at 20.
    ScrollTo(7);
    ASSERT_EQ(v->ThumbPosition(), 20);
    Press(v, QPoint(5, c.y));
    // Line presses are released at once; the others are held a full second to show no repeats add
    // to the single page.
    clock->Advance(c.line ? 0 : 1000);  // outside the press zone nothing repeats
    Release(v, QPoint(5, c.y));
    EXPECT_EQ(Top(), c.line ? 6 : std::max(0, 7 - Page())) << c.y;
  }
}

TEST_F(ScrollBarTest, ReleaseOnTheTrackAfterPressingAnArrowPages) {
  const int H = v->height();
  Press(v, QPoint(5, H - 20));
  clock->Advance(300);  // one repeated line first
  ASSERT_EQ(Top(), 1);
  // The release point, not the press, picks the step: the track gives a page after the arrow's
  // line.
  Release(v, QPoint(5, 55));  // below the thumb, above the arrow
  EXPECT_EQ(Top(), 1 + Page());

  const int W = h->width();
  Press(h, QPoint(W - 5, 5));
  // The middle of the horizontal bar is track, so the release pages right.
  Release(h, QPoint(W / 2, 5));
  EXPECT_EQ(Left(), std::min(list->horizontalScrollBar()->pageStep(), HLimit()));
}

TEST_F(ScrollBarTest, HorizontalLineStepOnReleaseNeedsNoPressOnTheArrow) {
  // Starting at the horizontal limit leaves room for a step to the left.
  list->horizontalScrollBar()->setValue(HLimit());
  h->Synchronise();
  const int at = Left();
  Press(h, QPoint(60, 5));    // the track, left of the thumb
  Release(h, QPoint(10, 5));  // the left arrow
  EXPECT_EQ(Left(), at - list->horizontalScrollBar()->singleStep());
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsAtOnceWithinTheClamp) {
  const int H = v->height();
  Press(v, QPoint(5, 30));
  MoveHeld(v, QPoint(5, 50));
  // The thumb follows the pointer's middle; the list scrolls before any repaint.
  EXPECT_EQ(v->ThumbPosition(), 37);
  // The expected row divides the thumb's travel past 20 by (H - 80) / VLimit() and truncates.
  EXPECT_EQ(Top(), static_cast<int>((37 - 20) / ((H - 80) / double(VLimit()))));
  // Pointers far past either end clamp the thumb to 20 or H - 38 and the list to 0 or its limit.
  MoveHeld(v, QPoint(5, 500));
  EXPECT_EQ(v->ThumbPosition(), H - 38);
  EXPECT_EQ(Top(), VLimit());
  MoveHeld(v, QPoint(5, -100));
  EXPECT_EQ(v->ThumbPosition(), 20);
  EXPECT_EQ(Top(), 0);
  Release(v, QPoint(5, -100));
  EXPECT_EQ(Top(), 0);  // a release after a drag sends no page step

  const int W = h->width();
  Press(h, QPoint(30, 5));
  MoveHeld(h, QPoint(100, 5));
  EXPECT_EQ(h->ThumbPosition(), 87);
  // The horizontal bar converts the same way, with 25 and W - 75 in place of 20 and H - 80.
  EXPECT_EQ(Left(), static_cast<int>((87 - 25) / ((W - 75) / double(HLimit()))));
  Release(h, QPoint(100, 5));
}

TEST_F(ScrollBarTest, PressesStayWithTheBar) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 50),
                    QPointF(v->mapToGlobal(QPoint(5, 50))), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(v, &press);
  // A press on the bar comes back accepted, so it does not travel on to the host; the release
  // below ends the press.
  EXPECT_TRUE(press.isAccepted());
  Release(v, QPoint(5, 50));
}

}  // namespace
}  // namespace tarvix::testing
