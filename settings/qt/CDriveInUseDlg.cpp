// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/CDriveInUseDlg.h"

#include <QLabel>

#include "settings/qt/SettingsDialogTemplate.h"
#include "skin/CSkinButton.h"
#include "skin/SkinBitmaps.h"

using tarvix::settings::qt::ApplyTemplateFrame;
using tarvix::settings::qt::PlaceControl;
using namespace tarvix::skin;

// The skin settings are built from the drive-in-use background, and the size is fixed in dialog
// units before the controls are placed in those same units.
CDriveInUseDlg::CDriveInUseDlg(QWidget* parent)
    : CSkinDialog(Settings::Background(kBgDriveInUse), parent) {
  ApplyTemplateFrame(this, 165, 68);
  // An empty title lets CSkinDialog's show event put in the untitled title, when one has been set.
  setWindowTitle(QString());
  CreateControls();
}

void CDriveInUseDlg::CreateControls() {
  // Id 0: the labels only get their place and carry no template id.
  PlaceControl(new QLabel(QStringLiteral("The drive letter has been used."), this), 0, 17, 13, 114,
               8);
  PlaceControl(new QLabel(QStringLiteral("Do you still want to use this drive letter?"), this), 0,
               17, 24, 139, 8);
  okButton_ = new CSkinButton(this);
  PlaceControl(okButton_, kOkButton, 15, 44, 62, 16);
  cancelButton_ = new CSkinButton(this);
  PlaceControl(cancelButton_, kCancelButton, 81, 44, 62, 16);
  // The lit face serves as the pressed, hover and disabled face alike.
  okButton_->SetFaces(kFaceOk, kFaceOkLit, kFaceOkLit, kFaceOkLit);
  cancelButton_->SetFaces(kFaceCancel, kFaceCancelLit, kFaceCancelLit, kFaceCancelLit);
  // CSkinButton clears its default flag when it is made, so OK is made the default here, after
  // construction, and Enter ends the dialog through it.
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Every way out (buttons, Enter, Esc, the close box) ends here.
void CDriveInUseDlg::done(int result) {
  // Only Accepted gives 1; any other result, rejected or custom, gives 0.
  answer_ = result == QDialog::Accepted ? 1 : 0;
  CSkinDialog::done(result);
}
