// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ShownText.h"

#include "app/Utf8Text.h"

namespace tarvix::app {

QString ShownText(std::string_view deviceText) {
  QString shown = FromBytes(deviceText);
  for (QChar& c : shown) {
    const char16_t code = c.unicode();
    if (code < 0x20)
      c = QChar(static_cast<char16_t>(0x2400 + code));  // the Control Pictures block
    else if (code == 0x7F)
      c = QChar(static_cast<char16_t>(0x2421));
    else if (code >= 0x80 && code <= 0x9F)
      c = QChar(QChar::ReplacementCharacter);
  }
  return shown;
}

}  // namespace tarvix::app
