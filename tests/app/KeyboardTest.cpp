// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven by the keyboard alone: the Tab walk, Space on a button,
// and where the focus look shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "app/ControlIds.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "skin/SkinBitmaps.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowControls.h"

namespace tarvix::testing {
namespace {

using namespace tarvix::app;

// The template id of the control that has the focus: an octet counts as its
// address field.
int FocusedControl() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
    const QVariant id = w->property(kControlIdProperty);
    if (id.isValid()) return id.toInt();
  }
  return 0;
}

QImage Shown(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class KeyboardTest : public MainWindowFixture {
 protected:
  int SearchesSent() const {
    int searches = 0;
    for (const SentRequest& request : sockets.sent) searches += request.Type() == 1 ? 1 : 0;
    return searches;
  }

  CMainDlg& OpenActive() {
    CMainDlg& opened = Open();
    opened.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&opened));
    return opened;
  }

  // Presses `key` on whatever has the focus, as the keyboard would.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Whether button `id` shows more than its face: what it shows over the face's
  // area against a button of the same faces that has never had the focus.
  static bool ShowsFocusLook(CMainDlg& w, int id) {
    auto* button = ControlOf<CSkinButton>(w, id);
    CSkinButton plain;
    plain.resize(button->size());
    const CSkinButton::Faces& faces = button->GetFaces();
    plain.SetFaces(faces.normal, faces.pressed, faces.hover, faces.disabled);
    const skin::SkinBitmapSize face = skin::FindSkinBitmap(faces.normal);
    const QRect area = QRect(0, 0, face.width, face.height) & button->rect();
    return Shown(button).copy(area) != Shown(&plain).copy(area);
  }
};

// The sections from the top, each left column then right one, the bottom strip,
// the title buttons; the hidden add-on controls and the disabled port selector
// are passed over, and an address field is one stop.
constexpr int kLayoutOrder[] = {
    kDeviceList,  kSearchButton, kWebButton,      kAddressField, kNetmaskField, kGatewayField,
    kDhcpCombo,   kApplyButton,  kVolumeList,     kDriveCombo,   kMapButton,    kUnmapButton,
    kAboutButton, kExitButton,   kMinimizeButton, kCloseButton,
};

TEST_F(KeyboardTest, TabAndShiftTabWalkTheControlsInLayoutOrder) {
  CMainDlg& w = OpenActive();
  ControlOf<QWidget>(w, kDeviceList)->setFocus(Qt::TabFocusReason);
  std::vector<int> forward{FocusedControl()};
  for (size_t i = 0; i < std::size(kLayoutOrder); ++i) {
    Press(Qt::Key_Tab);
    forward.push_back(FocusedControl());
  }
  std::vector<int> expected(std::begin(kLayoutOrder), std::end(kLayoutOrder));
  expected.push_back(kDeviceList);  // round again
  EXPECT_EQ(forward, expected);

  std::vector<int> backward;
  for (size_t i = 0; i < std::size(kLayoutOrder); ++i) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(FocusedControl());
  }
  std::vector<int> reversed(std::rbegin(kLayoutOrder), std::rend(kLayoutOrder));
  EXPECT_EQ(backward, reversed);
}

TEST_F(KeyboardTest, SpaceActivatesTheFocusedButtonOnceEvenWhenHeld) {
  CMainDlg& w = OpenActive();
  auto* search = ControlOf<CSkinButton>(w, kSearchButton);
  ControlOf<QWidget>(w, kDeviceList)->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedControl(), kSearchButton);
  QSignalSpy clicks(search, &QAbstractButton::clicked);
  const int searchesBefore = SearchesSent();
  QTest::keyPress(search, Qt::Key_Space);
  for (int repeat = 0; repeat < 3; ++repeat) {
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(search, &again);
  }
  QTest::keyRelease(search, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_GT(SearchesSent(), searchesBefore);  // the search ran, once:
  const int searchesAfter = SearchesSent();
  QTest::keyRelease(search, Qt::Key_Space);  // a stray release does nothing more
  EXPECT_EQ(SearchesSent(), searchesAfter);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_TRUE(w.isVisible());  // and Space is no dialog key
}

TEST_F(KeyboardTest, FocusLookShowsAfterTabButNotAfterAMouseClick) {
  CMainDlg& w = OpenActive();
  // Apply without its settings flow attached does nothing but take the focus.
  auto* apply = ControlOf<CSkinButton>(w, kApplyButton);
  QTest::mouseClick(apply, Qt::LeftButton);
  ASSERT_EQ(FocusedControl(), kApplyButton);
  EXPECT_FALSE(ShowsFocusLook(w, kApplyButton));

  Press(Qt::Key_Tab);                         // from Apply on to the volume list, ...
  Press(Qt::Key_Backtab, Qt::ShiftModifier);  // ... and back to Apply by the keyboard
  ASSERT_EQ(FocusedControl(), kApplyButton);
  EXPECT_TRUE(ShowsFocusLook(w, kApplyButton));
  EXPECT_FALSE(ShowsFocusLook(w, kAboutButton));  // only the focused button

  QTest::mouseClick(apply, Qt::LeftButton);  // a click takes the look away again
  EXPECT_FALSE(ShowsFocusLook(w, kApplyButton));
}

// Enter and Escape keep their meaning with a button focused: they end the
// window (accepted, cancelled) instead of pressing the button.
TEST_F(KeyboardTest, EnterAndEscapeEndTheWindowWhateverButtonHasTheFocus) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    CMainDlg& w = OpenActive();
    auto* search = ControlOf<CSkinButton>(w, kSearchButton);
    ControlOf<QWidget>(w, kDeviceList)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusedControl(), kSearchButton);
    QSignalSpy clicks(search, &QAbstractButton::clicked);
    Press(key);
    EXPECT_EQ(clicks.count(), 0) << key;
    EXPECT_FALSE(w.isVisible()) << key;
    EXPECT_EQ(w.result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected) << key;
  }
}

}  // namespace
}  // namespace tarvix::testing
