// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/CLoginDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "settings/qt/SettingsDialogTemplate.h"
#include "skin/CSkinButton.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinBitmaps.h"

using tarvix::settings::qt::ApplyTemplateFrame;
using tarvix::settings::qt::PlaceControl;
using namespace tarvix::skin;
using tarvix::skin::NameByLabel;

namespace {

// The two edits are excluded from the dialog's control colours, so a disabled user name edit keeps
// its own look instead of turning transparent in the label colour.
CSkinDialog::Settings LoginSkin() {
  CSkinDialog::Settings skin;
  skin.backgroundId = kBgLogin;
  skin.excludedIds = {CLoginDlg::kUserEdit, CLoginDlg::kPasswordEdit};
  return skin;
}

}  // namespace

// OnInitDialog must come after CreateControls: it uses the edits and buttons, which are null until
// then.
CLoginDlg::CLoginDlg(tarvix::settings::LoginPreset preset, QWidget* parent)
    : CSkinDialog(LoginSkin(), parent), preset_(std::move(preset)) {
  ApplyTemplateFrame(this, 205, 84);
  setWindowTitle(QStringLiteral("Login"));
  CreateControls();
  OnInitDialog();
}

void CLoginDlg::CreateControls() {
  auto* userLabel = new QLabel(QStringLiteral("User name :"), this);
  PlaceControl(userLabel, 0, 13, 29, 40, 8);
  userEdit_ = new QLineEdit(this);
  // PlaceControl tags the edits with kUserEdit and kPasswordEdit, the very ids LoginSkin excludes;
  // the exclusion works only while the two match.
  PlaceControl(userEdit_, kUserEdit, 60, 26, 69, 14);
  auto* passwordLabel = new QLabel(QStringLiteral("Password :"), this);
  PlaceControl(passwordLabel, 0, 13, 50, 40, 8);
  passwordEdit_ = new QLineEdit(this);
  passwordEdit_->setEchoMode(QLineEdit::Password);
  PlaceControl(passwordEdit_, kPasswordEdit, 60, 47, 69, 14);
  okButton_ = new CSkinButton(this);
  PlaceControl(okButton_, kOkButton, 135, 26, 62, 16);
  cancelButton_ = new CSkinButton(this);
  PlaceControl(cancelButton_, kCancelButton, 135, 46, 62, 16);
  // Each edit takes at most 16 characters.
  for (QLineEdit* edit : {userEdit_, passwordEdit_}) edit->setMaxLength(kEditLimit);
  NameByLabel(userLabel, userEdit_);
  NameByLabel(passwordLabel, passwordEdit_);
  okButton_->setDefault(true);
  // OK goes through OnOK, which copies the texts before accepting; Cancel rejects at once, so the
  // read texts stay empty.
  connect(okButton_, &QPushButton::clicked, this, &CLoginDlg::OnOK);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// With a locked user name the edit shows the preset name but is disabled, so the focus goes to the
// password instead.
void CLoginDlg::OnInitDialog() {
  userEdit_->setText(QString::fromStdString(preset_.userName));
  userEdit_->setEnabled(!preset_.userLocked);
  okButton_->SetFaces(kFaceOk, kFaceOkLit, kFaceOkLit, kFaceOkLit);
  cancelButton_->SetFaces(kFaceCancel, kFaceCancelLit, kFaceCancelLit, kFaceCancelLit);
  (preset_.userLocked ? passwordEdit_ : userEdit_)->setFocus();
}

void CLoginDlg::OnOK() {
  // toStdString gives UTF-8, the same encoding the preset's name is read from.
  userName_ = userEdit_->text().toStdString();
  password_ = passwordEdit_->text().toStdString();
  accept();
}
