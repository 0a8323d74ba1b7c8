// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProgramPath.h"

#include <algorithm>

namespace tarvix::platform {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Runs of separators, and separators at either end, give no empty parts: "/a//b\" gives ["a",
// "b"].
std::vector<std::string> Parts(std::string_view text) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (!IsSeparator(c)) {
      current += c;
    } else if (!current.empty()) {
      parts.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) parts.push_back(std::move(current));
  return parts;
}

// A "." part is refused as well as "..", so an accepted path holds only plain names.
bool Climbs(const std::vector<std::string>& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [](const std::string& part) { return part == ".." || part == "."; });
}

// The two leading separators give no parts, so the first part is the host and the second is the
// share: "\\H\S\a\b" gives host H, share S and parts [a, b], while "\\H" alone gives none.
std::optional<ProgramPath> NetworkPath(std::string_view text) {
  std::vector<std::string> parts = Parts(text);
  if (parts.size() < 2 || Climbs(parts)) return std::nullopt;
  ProgramPath path;
  path.place = ProgramPath::Place::Network;
  path.host = std::move(parts[0]);
  path.share = std::move(parts[1]);
  path.parts.assign(std::make_move_iterator(parts.begin() + 2),
                    std::make_move_iterator(parts.end()));
  return path;
}

std::optional<ProgramPath> LocalPath(std::string_view text) {
  ProgramPath path;
  path.parts = Parts(text);
  if (Climbs(path.parts)) return std::nullopt;
  return path;
}

}  // namespace

std::optional<ProgramPath> ProgramPath::Parse(std::string_view path) {
  // The network form is tested first. Of the local drives only C is accepted, and only the text
  // after "C:\" is split.
  if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return NetworkPath(path);
  const bool driveC = path.size() >= 3 && (path[0] == 'C' || path[0] == 'c') && path[1] == ':' &&
                      IsSeparator(path[2]);
  if (driveC) return LocalPath(path.substr(3));
  return std::nullopt;
}

// Parts [a, b] with '/' give "a/b"; no separator is added at either end.
std::string ProgramPath::Below(char separator) const {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

}  // namespace tarvix::platform
