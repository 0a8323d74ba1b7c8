// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/qt/QtMessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "settings/qt/NormalCursor.h"

namespace tarvix::settings::qt {
namespace {

// MessageIcon::None, and any value outside the listed cases, get no icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The length is passed explicitly, because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program file's name without its extension.
QString ApplicationName() {
  // Only the last extension goes: a program file "tool.v2.exe" gives "tool.v2".
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace

void QtMessageBoxes::Show(std::string_view text, std::string_view caption, MessageIcon icon) {
  const QString title = caption.empty() ? ApplicationName() : FromUtf8(caption);
  NormalCursor pointer;
  // exec makes the box modal and returns only when the user closes it; with a null parent it has
  // no owner window.
  QMessageBox box(ToQtIcon(icon), title, FromUtf8(text), QMessageBox::Ok, parent_);
  box.exec();
}

}  // namespace tarvix::settings::qt
