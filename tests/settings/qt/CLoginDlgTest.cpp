// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/CLoginDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "settings/qt/QtDialogRunners.h"
#include "skin/CSkinButton.h"
#include "tests/settings/qt/DialogProbe.h"

namespace tarvix::settings {
namespace {

using testing::ControlById;
using testing::Pixels;

struct Placement {
  int id;
  QRect rect;
};

// Ids 1016 and 1017 are the user and password edits and 1 and 2 the OK and Cancel buttons, as the
// tests below use them.
TEST(CLoginDlg, FollowsItsTemplate) {
  CLoginDlg dialog({"", false});
  EXPECT_EQ(dialog.windowTitle(), "Login");
  EXPECT_EQ(dialog.size(), QSize(307, 147));
  EXPECT_EQ(dialog.font().family(), "Arial");
  EXPECT_EQ(dialog.font().pixelSize(), 11);  // Arial 8: 8 points at 96 dots per inch
  // Each rectangle is the template's dialog units turned to pixels by Pixels: x and width times
  // 3/2, y and height times 7/4, rounded down. So (60, 26, 69, 14) becomes (90, 45, 103, 24).
  for (Placement p :
       {Placement{1016, Pixels(60, 26, 69, 14)}, Placement{1017, Pixels(60, 47, 69, 14)},
        Placement{1, Pixels(135, 26, 62, 16)}, Placement{2, Pixels(135, 46, 62, 16)}}) {
    QWidget* control = ControlById<QWidget>(&dialog, p.id);
    ASSERT_NE(control, nullptr) << p.id;
    EXPECT_EQ(control->geometry(), p.rect) << p.id;
  }
  // The labels carry no id, so they are found by class and keyed by text plus position. One
  // comparison then checks both.
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>())
    labels << label->text() + "@" + QString::number(label->x()) + "," + QString::number(label->y());
  // Sorting makes the check independent of the order in which findChildren returns the labels.
  labels.sort();
  EXPECT_EQ(labels, (QStringList{"Password :@19,87", "User name :@19,50"}));
}

TEST(CLoginDlg, SkinAndButtonFaces) {
  CLoginDlg dialog({"", false});
  EXPECT_EQ(dialog.SkinSettings().backgroundId, 272);
  EXPECT_FALSE(dialog.SkinSettings().dragByClientArea);
  // The list holds exactly the two edit ids, in this order.
  EXPECT_EQ(dialog.SkinSettings().excludedIds, (std::vector<int>{1016, 1017}));
  auto* okButton = ControlById<CSkinButton>(&dialog, 1);
  auto* cancelButton = ControlById<CSkinButton>(&dialog, 2);
  ASSERT_NE(okButton, nullptr);
  ASSERT_NE(cancelButton, nullptr);
  const auto ok = okButton->GetFaces();
  const auto cancel = cancelButton->GetFaces();
  // Faces are compared in the order normal, pressed, hover, disabled; OK and Cancel each reuse one
  // bitmap for the last three.
  EXPECT_EQ((std::vector<int>{ok.normal, ok.pressed, ok.hover, ok.disabled}),
            (std::vector<int>{306, 307, 307, 307}));
  EXPECT_EQ((std::vector<int>{cancel.normal, cancel.pressed, cancel.hover, cancel.disabled}),
            (std::vector<int>{304, 305, 305, 305}));
}

TEST(CLoginDlg, SeventeenthCharacterCannotBeTyped) {
  CLoginDlg dialog({"", false});
  for (int id : {1016, 1017}) {
    auto* edit = ControlById<QLineEdit>(&dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    // Seventeen characters are typed but only the first sixteen may land, so each edit must cap
    // its text at sixteen.
    QTest::keyClicks(edit, "abcdefghijklmnopq");
    EXPECT_EQ(edit->text(), "abcdefghijklmnop") << id;
  }
}

TEST(CLoginDlg, PasswordIsHidden) {
  CLoginDlg dialog({"", false});
  auto* password = ControlById<QLineEdit>(&dialog, 1017);
  auto* user = ControlById<QLineEdit>(&dialog, 1016);
  ASSERT_NE(password, nullptr);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(password->echoMode(), QLineEdit::Password);
  EXPECT_EQ(user->echoMode(), QLineEdit::Normal);
}

// A preset with its flag set fills the user edit with the given name and disables it, leaving only
// the password to type. An unflagged preset leaves the user edit empty and editable.
TEST(CLoginDlg, PresetDecidesTheUserName) {
  CLoginDlg admin({"admin", true});
  auto* user = ControlById<QLineEdit>(&admin, 1016);
  auto* password = ControlById<QLineEdit>(&admin, 1017);
  ASSERT_NE(user, nullptr);
  ASSERT_NE(password, nullptr);
  EXPECT_EQ(user->text(), "admin");
  EXPECT_FALSE(user->isEnabled());
  EXPECT_TRUE(password->isEnabled());
  CLoginDlg share({"", false});
  auto* shareUser = ControlById<QLineEdit>(&share, 1016);
  ASSERT_NE(shareUser, nullptr);
  EXPECT_EQ(shareUser->text(), "");
  EXPECT_TRUE(shareUser->isEnabled());
}

TEST(CLoginDlg, OkReadsBothEditsCancelReadsNothing) {
  CLoginDlg dialog({"", false});
  auto* user = ControlById<QLineEdit>(&dialog, 1016);
  auto* password = ControlById<QLineEdit>(&dialog, 1017);
  auto* ok = ControlById<QPushButton>(&dialog, 1);
  auto* cancel = ControlById<QPushButton>(&dialog, 2);
  ASSERT_NE(user, nullptr);
  ASSERT_NE(password, nullptr);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  QTest::keyClicks(user, "bob");
  QTest::keyClicks(password, "pw");
  // Cancel comes first on purpose: the name was typed, yet it must stay unread after a rejection.
  cancel->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.userName(), "");
  // The same dialog is then accepted, which shows that the edits are read at OK time.
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.userName(), "bob");
  EXPECT_EQ(dialog.password(), "pw");
}

TEST(QtLoginDialogRunner, ReturnsTheEntryOrNothingOnCancel) {
  qt::QtLoginDialogRunner runner(nullptr);
  // The handler runs once Run has entered the modal loop. ControlOrClose closes the dialog if the
  // edit is missing, so Run still returns.
  testing::WhenModal([](QWidget* modal) {
    auto* password = testing::ControlOrClose<QLineEdit>(modal, 1017);
    if (!password) return;
    QTest::keyClicks(password, "secret");
    // Return in the password edit must end the dialog as accepted, yielding the locked name and
    // the typed password.
    QTest::keyClick(password, Qt::Key_Return);
  });
  auto entry = runner.Run({"admin", true});
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->userName, "admin");
  EXPECT_EQ(entry->password, "secret");
  // Escape rejects the dialog, and Run must then give an empty result.
  testing::WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_FALSE(runner.Run({"", false}));
}

}  // namespace
}  // namespace tarvix::settings
