// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/qt/CModelSelectDlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "addons/AddonMessages.h"
#include "addons/AddonState.h"
#include "addons/qt/DialogLabel.h"
#include "settings/qt/SettingsDialogTemplate.h"
#include "skin/CSkinButton.h"
#include "skin/SkinBitmaps.h"

using tarvix::settings::qt::ApplyTemplateFrame;
using tarvix::settings::qt::PlaceControl;
namespace text = tarvix::addons::text;

CModelSelectDlg::CModelSelectDlg(tarvix::addons::AddonState& state, QWidget* parent)
    : CSkinDialog(Settings::Background(tarvix::skin::kBgModelChoice), parent), state_(state) {
  ApplyTemplateFrame(this, 150, 115);
  setWindowTitle(QString());
  CreateControls();
}

void CModelSelectDlg::CreateControls() {
  tarvix::addons::qt::PlaceLabel(this, QString::fromLatin1(text::kModelUnknown),
                                 tarvix::settings::qt::DialogUnitsToPixels(11, 15, 124, 8));
  tarvix::addons::qt::PlaceLabel(this, QString::fromLatin1(text::kModelPrompt),
                                 tarvix::settings::qt::DialogUnitsToPixels(11, 26, 46, 8));
  // The group is owned by the dialog, and each button's id is its index: NV-A10 is 0, NV-A20 is 1
  // and NV-B40 is 2.
  models_ = new QButtonGroup(this);
  const char* names[] = {"NV-A10", "NV-A20", "NV-B40"};
  for (int i = 0; i < 3; ++i) {
    auto* model = new QRadioButton(QString::fromLatin1(names[i]), this);
    // Radio buttons ask for their colours as labels do: the dialog's white text.
    QPalette colours = model->palette();
    // Without this, radio buttons would keep the palette's default text colour instead of the
    // skin's label colour.
    colours.setColor(QPalette::WindowText, SkinSettings().labelColour);
    model->setPalette(colours);
    // Control ids run from kFirstModel, and rows are 14 units apart: i = 2 gives id 1031 at y 70.
    PlaceControl(model, kFirstModel + i, 11, 42 + 14 * i, 45, 10);
    // The id given here is the value that done casts to ModelChoice, so the order of `names` must
    // match that enum.
    models_->addButton(model, i);
  }
  auto* ok = new CSkinButton(this);
  PlaceControl(ok, kOkButton, 11, 90, 62, 16);
  ok->SetFaces(tarvix::skin::kFaceOk, tarvix::skin::kFaceOkLit, tarvix::skin::kFaceOkLit,
               tarvix::skin::kFaceOkLit);
  ok->setDefault(true);
  auto* cancel = new CSkinButton(this);
  PlaceControl(cancel, kCancelButton, 75, 90, 62, 16);
  cancel->SetFaces(tarvix::skin::kFaceCancel, tarvix::skin::kFaceCancelLit,
                   tarvix::skin::kFaceCancelLit, tarvix::skin::kFaceCancelLit);
  // Both buttons end in the overridden done, which writes `modelChoice` whichever way the dialog
  // closes.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Example: with NV-B40 checked, OK stores the ModelChoice of value 2; with nothing checked it
// stores -1; Cancel stores None.
void CModelSelectDlg::done(int result) {
  // The buttons' ids are their places, as ModelChoice counts them; checkedId()
  // is -1, ModelChoice::None, when no button is checked.
  state_.modelChoice = result == QDialog::Accepted
                           ? static_cast<tarvix::addons::ModelChoice>(models_->checkedId())
                           : tarvix::addons::ModelChoice::None;
  // The choice is written before the base class ends the dialog, so it is already set when exec
  // returns.
  CSkinDialog::done(result);
}
