// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WideText.h"

#include <windows.h>

namespace tarvix::platform::windows {

std::wstring WideFromUtf8(std::string_view utf8) {
  // Empty input returns at once, because the conversion refuses a length of zero.
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  // With an explicit length the count excludes any terminator, so the string's size matches the
  // converted text exactly; the second call fills it.
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  // The same two passes run here: measure, size the string, then convert into its own storage.
  const int needed =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
  return utf8;
}

}  // namespace tarvix::platform::windows
