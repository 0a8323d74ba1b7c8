// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <string_view>

namespace tarvix::app {

// Text that a device wrote, as a list row or a combo item shows it: on one
// line, whatever it holds. The C0 controls and DEL show as their pictures
// (a tab as U+2409, a newline as U+240A, ESC as U+241B), the C1 controls and
// bytes that are not UTF-8 as U+FFFD. The flows get the device's own bytes,
// which the lists keep beside the shown text.
QString ShownText(std::string_view deviceText);

}  // namespace tarvix::app
