// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/GtkBookmarks.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix::platform {
namespace {

// Only ASCII letters are raised; any other character is returned unchanged.
char Upper(char letter) {
  return (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// "smb://..." before the first blank, the label after it.
std::pair<std::string_view, std::string_view> SplitLine(std::string_view line) {
  // The line is split at the first blank only, so the label may itself contain blanks. A line
  // without any blank is all URI with an empty label.
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

// Partial writes continue from where they stopped. A write returning 0 or -1 ends the loop with
// false.
bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const auto written = ::write(fd, data.data() + done, data.size() - done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string data;
  // Every line, the last included, ends in a newline.
  for (const auto& line : lines) data += line + "\n";
  return data;
}

}  // namespace

std::filesystem::path GtkBookmarks::DefaultPath(const std::filesystem::path& configHome) {
  return configHome / "gtk-3.0" / "bookmarks";
}

bool GtkBookmarks::Load(const std::filesystem::path& file) {
  // Clearing first means a failed load leaves no lines from an earlier file.
  lines_.clear();
  std::error_code error;
  // A missing file loads as empty and succeeds. An error while checking for it fails.
  if (!std::filesystem::exists(file, error)) return !error;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  // getline drops the '\n', and Save adds it back; a file without a final newline therefore gains
  // one.
  for (std::string line; std::getline(in, line);) lines_.push_back(line);
  // Stopping at end of file sets the fail bit, so only bad() signals a real read error.
  return !in.bad();
}

bool GtkBookmarks::Save(const std::filesystem::path& file) const {
  std::error_code error;
  // Errors are ignored here; when the folder is missing, mkstemp then fails.
  std::filesystem::create_directories(file.parent_path(), error);
  // mkstemp fills in the XXXXXX in place, hence a mutable copy. Keeping the temporary beside the
  // target keeps the rename on one filesystem.
  std::string temp = (file.parent_path() / (file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  ::fchmod(fd, 0644);
  // fsync runs before the rename, so the file that replaces the target has its data on disk.
  const bool written = WriteAll(fd, Joined(lines_)) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // On any failure the temporary file is removed and the target is left as it was.
  if (written && closed && std::rename(temp.c_str(), file.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

std::optional<UncPath> GtkBookmarks::ShareOf(char letter) const {
  for (const auto& line : lines_) {
    // The first line of the letter wins, and the letter matches in either case.
    if (LetterOf(line) == Upper(letter)) return UncPath::FromSmbUrl(SplitLine(line).first);
  }
  return std::nullopt;
}

void GtkBookmarks::Add(char letter, const UncPath& share) {
  // The line is appended with no check for an existing bookmark of the letter, so ShareOf keeps
  // returning the older one.
  lines_.push_back(FormatLine(Upper(letter), share));
}

bool GtkBookmarks::Remove(char letter) {
  // Every line of the letter is removed, not just the first.
  const auto removed = std::erase_if(
      lines_, [&](const std::string& line) { return LetterOf(line) == Upper(letter); });
  return removed > 0;
}

std::string GtkBookmarks::FormatLine(char letter, const UncPath& share) {
  // For letter 'z', server "nas" and share "docs", this gives the share's URL, then " Z: docs on
  // nas".
  std::string line = share.ToSmbUrl() + " ";
  line += Upper(letter);
  line += ": " + share.share + " on " + share.server;
  return line;
}

std::optional<char> GtkBookmarks::LetterOf(const std::string& line) {
  const auto [uri, label] = SplitLine(line);
  // Lines whose URI is not an smb share are never taken for drive bookmarks.
  if (!UncPath::FromSmbUrl(uri)) return std::nullopt;
  // The label must start with an upper-case letter and a colon, followed by nothing or by a blank.
  // "Z:" and "Z: x" qualify, while "z:" and "Z:x" do not.
  if (label.size() < 2 || label[0] < 'A' || label[0] > 'Z' || label[1] != ':') return std::nullopt;
  if (label.size() > 2 && label[2] != ' ') return std::nullopt;
  return label[0];
}

}  // namespace tarvix::platform
