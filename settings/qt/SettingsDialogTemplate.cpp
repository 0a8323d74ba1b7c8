// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/SettingsDialogTemplate.h"

#include "skin/SkinFonts.h"

namespace tarvix::settings::qt {

// Id 0 sets only the geometry. Any other id is stored in the id property and in the object name,
// so id 1016 gives "ctl1016".
void PlaceControl(QWidget* control, int id, int x, int y, int w, int h) {
  control->setGeometry(DialogUnitsToPixels(x, y, w, h));
  if (id == 0) return;
  control->setProperty(kControlIdProperty, id);
  control->setObjectName(QStringLiteral("ctl%1").arg(id));
}

// The size cannot be changed, and the flags replace the previous ones: title bar, system menu and
// close box, with no minimize or maximize button.
void ApplyTemplateFrame(QWidget* dialog, int widthUnits, int heightUnits) {
  dialog->setFont(tarvix::skin::TemplateFont());
  dialog->setFixedSize(DialogSizeToPixels(widthUnits, heightUnits));
  dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
}

}  // namespace tarvix::settings::qt
