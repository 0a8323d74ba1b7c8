// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/BookmarkDriveService.h"

#include <utility>

#include "platform/DriveLetter.h"
#include "platform/linux/EffectiveUser.h"
#include "platform/linux/GtkBookmarks.h"

namespace tarvix::platform {
namespace {

// "K:" (any case) names a drive; anything else does not.
std::optional<char> LetterOfDriveName(std::string_view driveName) {
  // The name must be exactly two characters: "k:" gives 'K', while "K:\" or "K" give none, which
  // Disconnect reports as NotConnected.
  if (driveName.size() != 2 || driveName[1] != ':') return std::nullopt;
  return NormalDriveLetter(driveName[0]);
}

DriveResult ResultOf(SmbAuthResult result) {
  switch (result) {
    case SmbAuthResult::Accepted: return DriveResult::Done;
    case SmbAuthResult::Refused: return DriveResult::RefusedCredentials;
    case SmbAuthResult::NoSuchShare: return DriveResult::NoSuchShare;
    case SmbAuthResult::Unreachable: return DriveResult::Unreachable;
    case SmbAuthResult::Failed: break;
  }
  return DriveResult::Failed;
}

}  // namespace

BookmarkDriveService::BookmarkDriveService(std::filesystem::path bookmarksFile,
                                           SmbAuthenticator& authenticator, CredentialPrompt prompt)
    : bookmarksFile_(std::move(bookmarksFile)),
      authenticator_(authenticator),
      prompt_(std::move(prompt)) {}

std::optional<std::string> BookmarkDriveService::RemoteName(char letter) const {
  const auto share = Lookup(letter);
  if (!share) return std::nullopt;
  return share->ToUnc();
}

// A letter found neither among the session drives nor in the bookmarks file reads as NoRootDir. So
// does every letter when the file cannot be read.
DriveType BookmarkDriveService::TypeOf(char letter) const {
  return Lookup(letter) ? DriveType::Remote : DriveType::NoRootDir;
}

DriveResult BookmarkDriveService::Connect(const ConnectRequest& request) {
  const auto letter = NormalDriveLetter(request.letter);
  // A '\0' letter gives no letter and passes, so the share is only authenticated and nothing is
  // remembered. Any other character that is not a letter is refused.
  if (request.letter != '\0' && !letter) return DriveResult::BadLetter;
  // The letter is checked before the share is parsed or contacted, and authentication comes before
  // anything is stored, so a refused share leaves no bookmark.
  if (letter && Lookup(*letter)) return DriveResult::LetterInUse;
  const auto share = UncPath::Parse(request.remoteName);
  if (!share) return DriveResult::NoSuchShare;
  DriveResult result = Authenticate(*share, request);
  // The prompt is offered only for refused credentials, only when the request allows it and a
  // prompt is set, and only once.
  if (result == DriveResult::RefusedCredentials && request.interactive && prompt_) {
    result = AskAndRetry(*share, request);
  }
  if (result != DriveResult::Done || !letter) return result;
  return Remember(*letter, *share, request.persistent);
}

DriveResult BookmarkDriveService::Disconnect(std::string_view driveName) {
  // Nothing holds files open on a bookmark, so there is nothing to force; the
  // bookmark is what the next logon would restore, so it always goes.
  const auto letter = LetterOfDriveName(driveName);
  if (!letter) return DriveResult::NotConnected;
  // A session drive is removed first and the call ends there, without touching the bookmarks file.
  if (sessionDrives_.erase(*letter) > 0) return DriveResult::Done;
  GtkBookmarks bookmarks;
  // An unreadable bookmarks file is reported as ProfileNotSaved rather than NotConnected.
  if (!bookmarks.Load(bookmarksFile_)) return DriveResult::ProfileNotSaved;
  if (!bookmarks.Remove(*letter)) return DriveResult::NotConnected;
  return bookmarks.Save(bookmarksFile_) ? DriveResult::Done : DriveResult::ProfileNotSaved;
}

std::string BookmarkDriveService::CurrentNetworkUser() const { return EffectiveUserName(); }

DriveResult BookmarkDriveService::Authenticate(const UncPath& share,
                                               const ConnectRequest& request) {
  // The account text is split by SmbAccount::Split; the password, absent or not, passes through as
  // given.
  const SmbCredentials credentials{SmbAccount::Split(request.account), request.password};
  return ResultOf(authenticator_.Authenticate(share, credentials));
}

DriveResult BookmarkDriveService::AskAndRetry(const UncPath& share, const ConnectRequest& request) {
  // The prompt gets the share in "\\SERVER\SHARE" form and the refused account. The retry keeps
  // every other field of the request, and no second prompt follows it.
  const auto answer = prompt_(share.ToUnc(), request.account);
  if (!answer) return DriveResult::Cancelled;
  ConnectRequest retry = request;
  retry.account = answer->account;
  retry.password = answer->password;
  return Authenticate(share, retry);
}

DriveResult BookmarkDriveService::Remember(char letter, const UncPath& share, bool persistent) {
  if (!persistent) {
    sessionDrives_[letter] = share;
    return DriveResult::Done;
  }
  GtkBookmarks bookmarks;
  // A file that cannot be loaded is not rewritten, so the bookmarks already in it are kept. After
  // the addition the whole file is saved again.
  if (!bookmarks.Load(bookmarksFile_)) return DriveResult::ProfileNotSaved;
  bookmarks.Add(letter, share);
  return bookmarks.Save(bookmarksFile_) ? DriveResult::Done : DriveResult::ProfileNotSaved;
}

std::optional<UncPath> BookmarkDriveService::Lookup(char letter) const {
  // Upper case lets 'k' and 'K' find the same drive. The session map is searched before the file,
  // which is read afresh on each call.
  const auto normal = NormalDriveLetter(letter);
  if (!normal) return std::nullopt;
  if (const auto found = sessionDrives_.find(*normal); found != sessionDrives_.end()) {
    return found->second;
  }
  GtkBookmarks bookmarks;
  if (!bookmarks.Load(bookmarksFile_)) return std::nullopt;
  return bookmarks.ShareOf(*normal);
}

}  // namespace tarvix::platform
