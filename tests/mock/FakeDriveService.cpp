// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeDriveService.h"

namespace tarvix::testing {
namespace {

using platform::DriveResult;

// Maps a letter of either case to its slot 0–25, so 'c' and 'C' both give 2. Any other character
// gives none, and callers then use the shared outside slot.
std::optional<std::size_t> IndexOf(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<std::size_t>(letter - 'a');
  if (letter >= 'A' && letter <= 'Z') return static_cast<std::size_t>(letter - 'A');
  return std::nullopt;
}

}  // namespace

void FakeDriveService::SetDrive(char letter, platform::DriveType type,
                                std::optional<std::string> remoteName) {
  Slot(letter) = Drive{type, std::move(remoteName)};
}

// Letters outside a–z read the outside slot, which starts as NoRootDir with no remote name, so
// such a letter looks like no drive.
const FakeDriveService::Drive& FakeDriveService::At(char letter) const {
  const auto index = IndexOf(letter);
  return index ? drives_[*index] : outside_;
}

// Appends rather than replaces, so results queued by several calls are used in the order they were
// queued.
void FakeDriveService::QueueConnectResults(std::vector<DriveResult> results) {
  connectResults_.insert(connectResults_.end(), results.begin(), results.end());
}

std::optional<std::string> FakeDriveService::RemoteName(char letter) const {
  return At(letter).remoteName;
}

platform::DriveType FakeDriveService::TypeOf(char letter) const { return At(letter).type; }

// Records and journals the request before choosing a result, so a failed connection is seen too.
// Only a Done result with a valid letter maps the drive as Remote. A request without a letter can
// succeed without changing the table.
DriveResult FakeDriveService::Connect(const platform::ConnectRequest& request) {
  connects_.push_back(request);
  if (journal_) journal_->push_back("connect " + request.remoteName);
  const DriveResult result = NextConnectResult(request);
  if (result == DriveResult::Done && IndexOf(request.letter)) {
    MapRemote(request.letter, request.remoteName);
  }
  return result;
}

// Accepts only names of the form "X:". Anything else, or a letter with no remote name, gives
// NotConnected. A success resets the slot to the default Drive, so the letter reads as NoRootDir
// afterwards.
DriveResult FakeDriveService::Disconnect(std::string_view driveName) {
  disconnects_.emplace_back(driveName);
  if (driveName.size() != 2 || driveName[1] != ':' || !IndexOf(driveName[0])) {
    return DriveResult::NotConnected;
  }
  Drive& drive = Slot(driveName[0]);
  if (!drive.remoteName) return DriveResult::NotConnected;
  drive = Drive{};
  return DriveResult::Done;
}

// All non-letters share outside_, so SetDrive with such a character changes what At reports for
// every one of them.
FakeDriveService::Drive& FakeDriveService::Slot(char letter) {
  const auto index = IndexOf(letter);
  return index ? drives_[*index] : outside_;
}

// Queued results come first, then the acceptance, then the default (Done unless set). For example,
// queuing {RefusedCredentials} with no acceptance makes the first Connect refused and the second
// Done.
DriveResult FakeDriveService::NextConnectResult(const platform::ConnectRequest& request) {
  if (!connectResults_.empty()) {
    const DriveResult result = connectResults_.front();
    connectResults_.pop_front();
    return result;
  }
  if (accepts_) return accepts_(request) ? DriveResult::Done : DriveResult::RefusedCredentials;
  return defaultConnectResult_;
}

}  // namespace tarvix::testing
