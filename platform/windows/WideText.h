// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tarvix::platform::windows {

// The program's text is UTF-8; Windows' own calls take and give UTF-16.
// Malformed UTF-8 becomes U+FFFD, as the system converts it.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace tarvix::platform::windows
