// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/QtDialogRunners.h"

#include "settings/qt/CDriveInUseDlg.h"
#include "settings/qt/CLoginDlg.h"
#include "settings/qt/NormalCursor.h"

namespace tarvix::settings::qt {

// The override cursor holds for the whole run. Any way out but accepting gives no entry; an
// accepted run returns what OnOK read.
std::optional<LoginEntry> QtLoginDialogRunner::Run(const LoginPreset& preset) {
  NormalCursor pointer;
  CLoginDlg dialog(preset, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return LoginEntry{dialog.userName(), dialog.password()};
}

DriveInUseAnswer QtDriveInUseDialogRunner::Run() {
  NormalCursor pointer;
  CDriveInUseDlg dialog(parent_);
  // The exec result is not needed: done has already recorded the answer.
  dialog.exec();
  return dialog.answer() == 1 ? DriveInUseAnswer::Ok : DriveInUseAnswer::Cancel;
}

}  // namespace tarvix::settings::qt
