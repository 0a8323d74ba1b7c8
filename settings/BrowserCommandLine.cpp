// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/BrowserCommandLine.h"

#include "platform/ShellOpener.h"

namespace tarvix::settings {

std::string RegistryText(std::string_view value) {
  // Example: a value of 119 characters is returned unchanged, while one of 120 characters or more
  // comes back empty.
  if (value.size() >= kRegistryTextSize) return {};
  return std::string(value);
}

std::string ReadBrowserName(const platform::BrowserService& browsers) {
  return RegistryText(browsers.DefaultBrowserName());
}

std::string ReadBrowserCommand(const platform::BrowserService& browsers, const std::string& name) {
  // An empty name asks the service nothing and yields an empty command.
  if (name.empty()) return {};
  return RegistryText(browsers.BrowserCommand(name));
}

std::string WebAddress(std::string_view address, bool secure) {
  return std::string(secure ? "https://" : "http://") + std::string(address);
}

std::string ShellOpenerCommand(std::string_view address, bool secure) {
  return std::string(platform::ShellOpener()) + " " + WebAddress(address, secure);
}

std::string BrowserCommandLine(const platform::BrowserService& browsers, std::string_view address,
                               bool secure) {
  const std::string name = ReadBrowserName(browsers);
  // The match is case-sensitive and may fall anywhere in the name, so any name containing the
  // capitals "IE" takes the opener path.
  if (name.find("IE") != std::string::npos) return ShellOpenerCommand(address, secure);
  return ReadBrowserCommand(browsers, name) + " " + WebAddress(address, secure);
}

// Example: "01" and "1" count as set, while "0" and an empty text do not.
bool IsSecureFlagSet(std::string_view ssl) { return ssl.find('1') != std::string_view::npos; }

}  // namespace tarvix::settings
