// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/MimeApps.h"

#include "platform/linux/KeyFile.h"

namespace tarvix::platform {
namespace {

// Desktop-specific lists come before the general one in each folder.
std::vector<std::filesystem::path> ListsIn(const std::filesystem::path& folder,
                                           const std::vector<std::string>& desktops) {
  // With desktops {"KDE"} and folder F this gives F/KDE-mimeapps.list, then F/mimeapps.list. An
  // empty desktop list gives only the second.
  std::vector<std::filesystem::path> files;
  for (const auto& desktop : desktops) files.push_back(folder / (desktop + "-mimeapps.list"));
  files.push_back(folder / "mimeapps.list");
  return files;
}

// Every config folder's lists come before any data folder's. Data folders are searched in their
// applications subfolder.
std::vector<std::filesystem::path> SearchOrder(const DesktopEnvironment& env) {
  std::vector<std::filesystem::path> files;
  auto add = [&](const std::filesystem::path& folder) {
    const auto lists = ListsIn(folder, env.currentDesktops);
    files.insert(files.end(), lists.begin(), lists.end());
  };
  for (const auto& folder : env.ConfigSearchPath()) add(folder);
  for (const auto& folder : env.DataSearchPath()) add(folder / "applications");
  return files;
}

}  // namespace

std::optional<std::string> MimeApps::DefaultFor(const DesktopEnvironment& env,
                                                std::string_view mimeType) {
  for (const auto& file : SearchOrder(env)) {
    // The first file that yields a non-empty id wins. A file giving no value, or an empty first
    // entry, moves the search on to the next file.
    if (auto id = DefaultInFile(file, mimeType)) return id;
  }
  return std::nullopt;
}

std::optional<std::string> MimeApps::DefaultInFile(const std::filesystem::path& file,
                                                   std::string_view mimeType) {
  const auto value = ReadKeyFileValue(file, "Default Applications", mimeType);
  if (!value) return std::nullopt;
  // Only the first entry counts: "a.desktop;b.desktop;" gives "a.desktop", and a value without ';'
  // is taken whole.
  const std::string first = value->substr(0, value->find(';'));
  // An empty value, or one starting with ';', names no application.
  if (first.empty()) return std::nullopt;
  return first;
}

}  // namespace tarvix::platform
