// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "skin/CSkinButton.h"
#include "skin/SkinBitmaps.h"
#include "tests/skin/SkinTestSupport.h"

namespace tarvix::testing {
namespace {

using namespace tarvix::skin;
constexpr auto kChecked = CSkinButton::CheckState::Checked;
constexpr auto kUnchecked = CSkinButton::CheckState::Unchecked;

// A button on a parent, as in a dialog, so that leaving and focus behave as there.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(200, 100);
    button = new CSkinButton(&host);
    button->setGeometry(10, 10, 93, 28);
    button->SetFaces(kFaceOk, kFaceOkLit, kFaceOkLit, kFaceOkLit);
    host.show();
  }

  // Which face the button shows in its top-left 93 x 25 pixels (the face's rows).
  int ShownFace() {
    const QImage shown = Grab(button);
    for (int id : {kFaceOk, kFaceOkLit, kFaceSearch, kFaceSearchLit})
      if (Shows(shown, QPoint(0, 0), Bitmap(id), QRect(0, 0, 93, 25))) return id;
    return 0;
  }

  QWidget host;
  CSkinButton* button = nullptr;
};

TEST_F(ButtonTest, FacesPerState) {
  EXPECT_EQ(ShownFace(), kFaceOk);
  MoveFree(button, QPoint(20, 10));
  EXPECT_EQ(ShownFace(), kFaceOkLit);  // hover
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(button, &leave);
  EXPECT_EQ(ShownFace(), kFaceOk);
  Press(button, QPoint(20, 10));
  EXPECT_EQ(ShownFace(), kFaceOkLit);  // pressed
  Release(button, QPoint(20, 10));
  button->setEnabled(false);
  EXPECT_EQ(ShownFace(), kFaceOkLit);  // the dialogs' disabled face
  button->setEnabled(true);
  button->SetFaces(kFaceSearch, kFaceSearchLit, kFaceSearchLit, 0);
  button->setEnabled(false);
  EXPECT_EQ(ShownFace(), kFaceSearch);  // no disabled face: the normal one
}

TEST_F(ButtonTest, DraggingOffAndBackSwitchesPressedAndNormalNeverHover) {
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  MoveFree(button, QPoint(20, 10));
  Press(button, QPoint(20, 10));
  EXPECT_EQ(ShownFace(), kFaceOkLit);
  MoveHeld(button, QPoint(150, 60));  // off the button
  EXPECT_EQ(ShownFace(), kFaceOk);
  MoveHeld(button, QPoint(30, 12));  // back on it
  EXPECT_EQ(ShownFace(), kFaceOkLit);
  EXPECT_TRUE(button->isDown());
  MoveHeld(button, QPoint(-20, 5));
  EXPECT_EQ(ShownFace(), kFaceOk);  // off again: normal, though hover was on before
  Release(button, QPoint(-20, 5));
  EXPECT_EQ(clicks.count(), 0);  // released outside
  EXPECT_EQ(ShownFace(), kFaceOk);
  MoveFree(button, QPoint(20, 10));  // only a move after the release re-arms hover
  EXPECT_EQ(ShownFace(), kFaceOkLit);
}

TEST_F(ButtonTest, ReleaseOverTheButtonActivatesIt) {
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  Press(button, QPoint(20, 10));
  MoveHeld(button, QPoint(150, 60));
  MoveHeld(button, QPoint(22, 11));
  Release(button, QPoint(22, 11));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonTest, DoubleClickActivatesTwice) {
  QSignalSpy clicks(button, &QAbstractButton::clicked);
  Press(button, QPoint(20, 10));
  Release(button, QPoint(20, 10));
  SendMouse(button, QEvent::MouseButtonDblClick, QPoint(20, 10), Qt::LeftButton, Qt::LeftButton);
  Release(button, QPoint(20, 10));
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ButtonTest, FocusDoesNotChangeTheLook) {
  const QImage unfocused = Grab(button);
  button->setFocus();
  ASSERT_TRUE(button->hasFocus() || !host.isActiveWindow());
  EXPECT_EQ(Grab(button), unfocused);
}

// Tab brings the focus look: a dotted rectangle three pixels inside the face
// (here the Ok face's 93 x 25 pixels that the button shows), inverting what it
// covers; a click takes it away even though the button keeps the focus.
TEST_F(ButtonTest, FocusLookIsADottedRectangleInsideTheFaceAfterTabOnly) {
  host.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  button->clearFocus();  // the window gave it the focus when it was activated
  const QImage face = Grab(button);
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button->hasFocus());
  const QImage focused = Grab(button);
  const QRect ring(3, 3, 93 - 6, 25 - 6);
  int dots = 0;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      const bool onRing = ring.contains(x, y) && !ring.adjusted(1, 1, -1, -1).contains(x, y);
      const QRgb was = face.pixel(x, y), now = focused.pixel(x, y);
      if (!onRing) {
        ASSERT_EQ(now, was) << x << "," << y;
        continue;
      }
      if (now == was) continue;
      EXPECT_EQ(now & 0xFFFFFF, ~was & 0xFFFFFF) << x << "," << y;  // inverted
      ++dots;
    }
  }
  // Every other pixel of the ring's 2 * (87 + 19) - 4 = 208 is a dot.
  EXPECT_GE(dots, 100);
  EXPECT_LE(dots, 108);

  Press(button, QPoint(20, 10));
  Release(button, QPoint(20, 10));
  ASSERT_TRUE(button->hasFocus());
  EXPECT_EQ(Grab(button), face);
  button->clearFocus();
  button->setFocus(Qt::BacktabFocusReason);
  EXPECT_NE(Grab(button), face);
}

TEST(SkinButtonName, IsTheCaptionOfItsFaceUnlessItHasATextOfItsOwn) {
  const struct {
    int face;
    const char* name;
  } cases[] = {
      {kFaceSearch, "Refresh"},
      {kFaceWeb, "Configuration"},
      {kFaceApply, "Apply"},
      {kFaceConnect, "Connect"},
      {kFaceDisconnect, "Disconnect"},
      {kFaceAbout, "About"},
      {kFaceExit, "Exit"},
      {kFaceOk, "Ok"},
      {kFaceCancel, "Cancel"},
      {kFaceDownload, "Download"},
      {kFaceNext, "Next"},
      {kFaceLanguage, "Language"},
      {kFaceBitTorrent, "Bit Torrent"},
      {kFaceClose, "Close"},
      {kFaceMinimize, "Minimize"},
  };
  for (const auto& c : cases) {
    CSkinButton button;
    button.SetFaces(c.face, c.face, c.face, c.face);
    EXPECT_EQ(button.accessibleName(), QString::fromLatin1(c.name)) << c.face;
  }
  CSkinButton captioned;
  captioned.setText(QStringLiteral("Go"));
  captioned.SetFaces(kFaceOk, kFaceOkLit, kFaceOkLit, kFaceOkLit);
  EXPECT_EQ(captioned.accessibleName(), QString());  // Qt reads its text
  CSkinButton faceless;
  faceless.SetFaces(0, 0, 0, 0);
  EXPECT_EQ(faceless.accessibleName(), QString());
}

TEST_F(ButtonTest, ACaptionIsDrawnOverTheFace) {
  const QImage blank = Grab(button);
  button->setText(QStringLiteral("Go"));
  const QImage captioned = Grab(button);
  EXPECT_NE(captioned, blank);
  // The face still shows around the caption.
  EXPECT_EQ(captioned.pixel(3, 3), blank.pixel(3, 3));
}

TEST_F(ButtonTest, DisabledWithoutCaptionShowsOnlyItsFace) {
  button->setEnabled(false);
  EXPECT_TRUE(Shows(Grab(button), QPoint(0, 0), Bitmap(kFaceOkLit), QRect(0, 0, 93, 25)));
}

TEST_F(ButtonTest, WithoutFacesTheButtonIsAFlatButtonFaceFill) {
  for (int normal : {0, 999}) {  // none, and an id without a bitmap
    button->SetFaces(normal, normal, normal, normal);
    const QImage shown = Grab(button);
    const QRgb face = button->palette().color(QPalette::Button).rgb();
    for (QPoint p : {QPoint(0, 0), QPoint(46, 14), QPoint(92, 27)}) EXPECT_EQ(shown.pixel(p), face);
  }
}

TEST(SkinButtonKind, FollowsTheLowByteOfTheStyle) {
  using Kind = CSkinButton::Kind;
  struct Case {
    unsigned style;
    Kind kind;
  };
  const Case cases[] = {
      {0x0, Kind::PushButton}, {0x1, Kind::PushButton},         {0x2, Kind::PushButton},
      {0x3, Kind::CheckBox},   {0x4, Kind::PushButton},         {0x9, Kind::RadioButton},
      {0xB, Kind::CheckBox},   {0x50010009, Kind::RadioButton}, {0x50010000, Kind::PushButton}};
  for (const Case& c : cases) EXPECT_EQ(CSkinButton::KindFromStyle(c.style), c.kind) << c.style;
}

TEST_F(ButtonTest, PushButtonNeverStaysChecked) {
  button->SetCheck(kChecked);
  EXPECT_EQ(button->GetCheck(), kUnchecked);
}

TEST_F(ButtonTest, CheckBoxTogglesOnReleaseOverItAndOnSpace) {
  button->AttachStyle(0x3);
  Press(button, QPoint(20, 10));
  Release(button, QPoint(20, 10));
  EXPECT_EQ(button->GetCheck(), kChecked);
  EXPECT_EQ(ShownFace(), kFaceOkLit);  // checked shows the pressed face
  Press(button, QPoint(20, 10));
  Release(button, QPoint(150, 60));  // outside: no change
  EXPECT_EQ(button->GetCheck(), kChecked);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(button->GetCheck(), kUnchecked);
}

TEST(SkinButtonRadio, CheckingOneClearsTheOthersOfItsGroupOnly) {
  QWidget dialog;
  auto makeRadio = [&dialog](bool groupStart) {
    auto* radio = new CSkinButton(&dialog);
    radio->AttachStyle(0x9);
    CSkinButton::SetGroupStart(radio, groupStart);
    return radio;
  };
  CSkinButton* a = makeRadio(true);
  CSkinButton* b = makeRadio(false);
  auto* label = new QLabel(&dialog);  // another class in the group ignores the notice
  CSkinButton* c = makeRadio(false);
  CSkinButton* other = makeRadio(true);  // the next group
  for (CSkinButton* radio : {a, c, other}) {
    radio->SetCheck(kChecked);
    QApplication::sendPostedEvents();
  }
  EXPECT_EQ(a->GetCheck(), kUnchecked);
  EXPECT_EQ(c->GetCheck(), kChecked);
  b->SetCheck(kChecked);
  EXPECT_EQ(c->GetCheck(), kChecked);  // the notice is posted, not sent
  QApplication::sendPostedEvents();
  EXPECT_EQ(a->GetCheck(), kUnchecked);
  EXPECT_EQ(b->GetCheck(), kChecked);
  EXPECT_EQ(c->GetCheck(), kUnchecked);
  EXPECT_EQ(other->GetCheck(), kChecked);
  EXPECT_NE(label, nullptr);
}

TEST(SkinButtonRadio, UncheckNoticeClearsACheckedButton) {
  QWidget dialog;
  auto* box = new CSkinButton(&dialog);
  box->AttachStyle(0x3);
  box->SetCheck(kChecked);
  QCoreApplication::postEvent(box, new QEvent(CSkinButton::UncheckEventType()));
  QApplication::sendPostedEvents();
  EXPECT_EQ(box->GetCheck(), kUnchecked);
  EXPECT_EQ(int(CSkinButton::UncheckEventType()) - int(QEvent::User),
            WM_SKINBUTTON_UNCHECK - 0x400);
}

}  // namespace
}  // namespace tarvix::testing
