// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/RegistryBrowserService.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

constexpr const char* kClientsKey = "Software\\Clients\\StartMenuInternet";

// The classic reader took a value into a buffer of 120 characters, the
// terminator among them, and read a longer value as nothing.
constexpr DWORD kValueCharacters = 120;

HKEY KeyOf(RegistryBrowserService::Root root) {
  return root == RegistryBrowserService::Root::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// A key's default value as text, whatever type it was stored with.
std::string ReadDefaultValue(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, WideFromUtf8(path).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return {};
  wchar_t value[kValueCharacters] = {};
  DWORD bytes = sizeof value;
  const LONG result =
      RegQueryValueExW(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &bytes);
  RegCloseKey(key);
  if (result != ERROR_SUCCESS) return {};
  std::wstring_view text(value, bytes / sizeof(wchar_t));
  text = text.substr(0, text.find(L'\0'));
  if (text.size() >= kValueCharacters) return {};  // no room left for the terminator
  return Utf8FromWide(text);
}

}  // namespace

std::string RegistryBrowserService::DefaultBrowserName() const {
  return ReadDefaultValue(KeyOf(root_), kClientsKey);
}

std::string RegistryBrowserService::BrowserCommand(const std::string& browserName) const {
  if (browserName.empty()) return {};
  return ReadDefaultValue(KeyOf(root_),
                          std::string(kClientsKey) + "\\" + browserName + "\\shell\\open\\command");
}

}  // namespace tarvix::platform::windows
