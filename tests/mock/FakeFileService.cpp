// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeFileService.h"

namespace tarvix::testing {

// Appends to the entry under its key in the owning service, so the service must outlive it. The
// destructor closes it, so a writer dropped without Close still journals "closed".
class FakeFileService::Writer final : public platform::FileWriter {
 public:
  Writer(FakeFileService& files, std::string key) : files_(files), key_(std::move(key)) {}
  ~Writer() override { Close(); }

  // room is what the capacity still allows: with capacity 10 and 8 bytes stored, a 5-byte write
  // stores 2 and fails. The inner min keeps the subtraction from wrapping when the file already
  // exceeds its capacity. Once a write falls short, ok_ stays false, so later writes and Close
  // report failure too.
  bool Write(std::span<const std::uint8_t> bytes) override {
    auto& target = files_.entries_[key_].bytes;
    const auto limit = files_.capacity_.find(key_);
    std::size_t room = bytes.size();
    if (limit != files_.capacity_.end())
      room = std::min(room, limit->second - std::min(limit->second, target.size()));
    target.insert(target.end(), bytes.begin(), bytes.begin() + static_cast<long>(room));
    ok_ = ok_ && room == bytes.size();
    return ok_;
  }

  // A second Close returns the first result without journaling again. The journaled size is the
  // byte count at the first close.
  bool Close() override {
    if (closed_) return ok_;
    closed_ = true;
    const std::size_t size = files_.entries_[key_].bytes.size();
    return files_.Note("closed " + key_ + " " + std::to_string(size), ok_);
  }

 private:
  FakeFileService& files_;
  std::string key_;
  bool ok_ = true;
  bool closed_ = false;
};

// Turns every '/' into '\' and drops trailing backslashes, so "C:/dir/" becomes "C:\dir". A lone
// "\" is kept because the loop stops at one character.
std::string FakeFileService::Key(const std::string& path) {
  std::string key = path;
  for (char& c : key)
    if (c == '/') c = '\\';
  while (key.size() > 1 && key.back() == '\\') key.pop_back();
  return key;
}

// Without a journal it only passes ok back, so every operation returns the same result either way.
bool FakeFileService::Note(const std::string& what, bool ok) {
  if (journal_) journal_->push_back(ok ? what : what + " failed");
  return ok;
}

void FakeFileService::Put(const std::string& path, std::vector<std::uint8_t> bytes) {
  entries_[Key(path)] = Entry{false, std::move(bytes)};
}

void FakeFileService::PutFolder(const std::string& path) { entries_[Key(path)] = Entry{true, {}}; }

bool FakeFileService::IsFolder(const std::string& path) const {
  const auto it = entries_.find(Key(path));
  return it != entries_.end() && it->second.folder;
}

std::vector<std::uint8_t> FakeFileService::Bytes(const std::string& path) const {
  const auto it = entries_.find(Key(path));
  return it == entries_.end() ? std::vector<std::uint8_t>{} : it->second.bytes;
}

std::vector<std::string> FakeFileService::Files() const {
  std::vector<std::string> files;
  for (const auto& [key, entry] : entries_)
    if (!entry.folder) files.push_back(key);
  return files;
}

// Creating truncates: an existing file's bytes are replaced by an empty entry before the writer is
// returned. A refused path or a folder returns nullptr after journaling "create P failed".
std::unique_ptr<platform::FileWriter> FakeFileService::Create(const std::string& path) {
  const std::string key = Key(path);
  const bool ok = !refused_.count(key) && !IsFolder(key);
  Note("create " + key, ok);
  if (!ok) return nullptr;
  entries_[key] = Entry{};
  return std::make_unique<Writer>(*this, key);
}

// Refused, missing and folder paths all fail; folders are removed through RemoveFolder.
bool FakeFileService::Delete(const std::string& path) {
  const std::string key = Key(path);
  const bool ok = !refused_.count(key) && Exists(key) && !IsFolder(key);
  if (ok) entries_.erase(key);
  return Note("delete " + key, ok);
}

std::optional<platform::FileStatus> FakeFileService::Stat(const std::string& path) {
  const auto it = entries_.find(Key(path));
  if (it == entries_.end()) return std::nullopt;
  return platform::FileStatus{it->second.folder, it->second.bytes.size()};
}

// The full-disk cut stores the truncated bytes and fails. The shortening cut applies afterwards
// and keeps ok, so shortening to 4 with a 10-byte source stores 4 bytes and reports success.
bool FakeFileService::CopyNoOverwrite(const std::string& from, const std::string& to) {
  const std::string source = Key(from), target = Key(to);
  bool ok = Exists(source) && !IsFolder(source) && !Exists(target) && !refused_.count(target);
  if (ok) {
    std::vector<std::uint8_t> bytes = entries_[source].bytes;
    const auto full = capacity_.find(target);
    if (full != capacity_.end() && bytes.size() > full->second) {
      bytes.resize(full->second);
      ok = false;
    }
    const auto shortened = shortened_.find(target);
    if (shortened != shortened_.end() && bytes.size() > shortened->second)
      bytes.resize(shortened->second);
    entries_[target] = Entry{false, std::move(bytes)};
  }
  return Note("copy " + source + " -> " + target, ok);
}

// Unlike a copy, a rename replaces an existing target file. A refused source fails as well as a
// refused target.
bool FakeFileService::Rename(const std::string& from, const std::string& to) {
  const std::string source = Key(from), target = Key(to);
  const bool ok = Exists(source) && !IsFolder(source) && !IsFolder(target) &&
                  !refused_.count(source) && !refused_.count(target);
  if (ok) {
    entries_[target] = std::move(entries_[source]);
    entries_.erase(source);
  }
  return Note("rename " + source + " -> " + target, ok);
}

// Any existing entry, file or folder, blocks it, and no parent folder needs to exist.
bool FakeFileService::MakeFolder(const std::string& path) {
  const std::string key = Key(path);
  const bool ok = !Exists(key) && !refused_.count(key);
  if (ok) entries_[key] = Entry{true, {}};
  return Note("mkdir " + key, ok);
}

// Fails while any key lies beneath it, file or folder, so nested folders must be removed deepest
// first. Refused paths play no part here.
bool FakeFileService::RemoveFolder(const std::string& path) {
  const std::string key = Key(path);
  bool ok = IsFolder(key);
  for (const auto& [other, entry] : entries_)
    if (other.starts_with(key + "\\")) ok = false;
  if (ok) entries_.erase(key);
  return Note("rmdir " + key, ok);
}

}  // namespace tarvix::testing
