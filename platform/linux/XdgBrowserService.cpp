// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/XdgBrowserService.h"

#include <utility>

#include "platform/linux/CommandOutput.h"
#include "platform/linux/DesktopEntry.h"
#include "platform/linux/MimeApps.h"

namespace tarvix::platform {
namespace {

// Cuts at the first newline and drops trailing carriage returns and spaces, so
// "firefox.desktop\r\n" becomes "firefox.desktop".
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

}  // namespace

XdgBrowserService::XdgBrowserService(DesktopEnvironment env)
    : XdgBrowserService(std::move(env), XdgSettingsQuery()) {}

XdgBrowserService::XdgBrowserService(DesktopEnvironment env, DefaultQuery query)
    : env_(std::move(env)), query_(std::move(query)) {}

// A null query or an empty answer falls back to the http scheme handler in mimeapps.list; with
// neither, the name is empty.
std::string XdgBrowserService::DefaultBrowserName() const {
  if (query_) {
    if (auto name = query_(); !name.empty()) return name;
  }
  return MimeApps::DefaultFor(env_, "x-scheme-handler/http").value_or("");
}

// Empty when no desktop file matches the name or the file has no Exec line.
std::string XdgBrowserService::BrowserCommand(const std::string& browserName) const {
  const auto file = DesktopEntry::Find(env_, browserName);
  if (!file) return {};
  const auto exec = DesktopEntry::ReadExec(*file);
  return exec ? DesktopEntry::StripFieldCodes(*exec) : std::string{};
}

XdgBrowserService::DefaultQuery XdgBrowserService::XdgSettingsQuery(std::string program) {
  // The closure holds the program name, and the program runs again on each call; a failed run
  // gives an empty name.
  return [program = std::move(program)] {
    const auto output = RunForOutput({program, "get", "default-web-browser"});
    return output ? FirstLine(*output) : std::string{};
  };
}

}  // namespace tarvix::platform
