// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WNetDriveService.h"

#include <windows.h>
#include <winnetwk.h>

#include <utility>
#include <vector>

#include "platform/DriveLetter.h"
#include "platform/windows/WNetConnection.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WindowsNetErrors.h"

namespace tarvix::platform::windows {
namespace {

// Gives the wide "X:" name that WNetGetConnectionW and GetDriveTypeW take, or none when
// NormalDriveLetter rejects the letter, so no system call ever sees a bad letter.
std::optional<std::wstring> DriveNameOf(char letter) {
  const auto normal = NormalDriveLetter(letter);
  if (!normal) return std::nullopt;
  return std::wstring{static_cast<wchar_t>(*normal), L':'};
}

// Calls `query(buffer, &length)` with a buffer that grows while the system
// answers ERROR_MORE_DATA; the text on success, none otherwise.
template <typename Query>
std::optional<std::string> QueryText(Query query) {
  // length is reset to the buffer's size before each call because the system writes the size it
  // needs into it. For example, the first round offers 261 characters, and an answer of
  // ERROR_MORE_DATA with 300 makes the next buffer 301.
  DWORD length = MAX_PATH;
  std::vector<wchar_t> buffer;
  DWORD result = ERROR_MORE_DATA;
  // At most four rounds run. Text still too long after the fourth leaves ERROR_MORE_DATA in
  // result, and that gives none.
  for (int round = 0; round < 4 && result == ERROR_MORE_DATA; ++round) {
    buffer.assign(length + 1, L'\0');
    length = static_cast<DWORD>(buffer.size());
    result = query(buffer.data(), &length);
  }
  if (result != NO_ERROR) return std::nullopt;
  // The pointer becomes a view up to the first null, so the system's terminator and any spare room
  // are cut off.
  return Utf8FromWide(buffer.data());
}

DriveType DriveTypeOf(UINT type) {
  switch (type) {
    case DRIVE_NO_ROOT_DIR: return DriveType::NoRootDir;
    case DRIVE_REMOVABLE: return DriveType::Removable;
    case DRIVE_FIXED: return DriveType::Fixed;
    case DRIVE_REMOTE: return DriveType::Remote;
    case DRIVE_CDROM: return DriveType::CdRom;
    case DRIVE_RAMDISK: return DriveType::RamDisk;
    default: return DriveType::Unknown;
  }
}

}  // namespace

WNetDriveService::WNetDriveService()
    : WNetDriveService([](std::uintptr_t owner, NETRESOURCEW* resource, const wchar_t* password,
                          const wchar_t* user, unsigned long flags) -> unsigned long {
        // The owner travels as an integer so the interface needs no window type; 0 becomes a null
        // window, meaning no owner.
        return WNetAddConnection3W(reinterpret_cast<HWND>(owner), resource, password, user, flags);
      }) {}

WNetDriveService::WNetDriveService(AddConnectionCall addConnection)
    : addConnection_(std::move(addConnection)) {}

// A remembered drive that is not connected now (ERROR_CONNECTION_UNAVAIL)
// counts as not connected, as every failure does.
std::optional<std::string> WNetDriveService::RemoteName(char letter) const {
  const auto driveName = DriveNameOf(letter);
  if (!driveName) return std::nullopt;
  return QueryText([&](wchar_t* buffer, DWORD* length) {
    return WNetGetConnectionW(driveName->c_str(), buffer, length);
  });
}

DriveType WNetDriveService::TypeOf(char letter) const {
  const auto driveName = DriveNameOf(letter);
  // A letter that is no drive letter reads as a root that does not exist, without asking the
  // system.
  if (!driveName) return DriveType::NoRootDir;
  // GetDriveTypeW wants the root directory, hence the trailing backslash, as in "K:\".
  return DriveTypeOf(GetDriveTypeW((*driveName + L"\\").c_str()));
}

DriveResult WNetDriveService::Connect(const ConnectRequest& request) {
  const std::optional<WNetConnection> connection = WNetConnectionOf(request);
  if (!connection) return DriveResult::BadLetter;
  // These are not const because NETRESOURCEW's name fields are writable pointers, so they take
  // data() of these strings.
  std::wstring localName = WideFromUtf8(connection->localName);
  std::wstring remoteName = WideFromUtf8(connection->remoteName);
  const std::wstring user = WideFromUtf8(connection->user);
  const std::optional<std::wstring> password =
      connection->password ? std::optional(WideFromUtf8(*connection->password)) : std::nullopt;
  NETRESOURCEW resource{};
  resource.dwType = connection->resourceType;
  // An empty local name goes as null, which makes a connection with no drive.
  resource.lpLocalName = localName.empty() ? nullptr : localName.data();
  resource.lpRemoteName = remoteName.data();
  resource.lpProvider = nullptr;
  const DriveResult result = DriveResultOfNetError(
      addConnection_(request.ownerWindow, &resource, password ? password->c_str() : nullptr,
                     user.c_str(), connection->flags));
  // Only the credential conflict is retried, with the same record and flags.
  if (result != DriveResult::CredentialConflict) return result;
  // The server already has this session's credentials: no user and no
  // password take them.
  return DriveResultOfNetError(
      addConnection_(request.ownerWindow, &resource, nullptr, nullptr, connection->flags));
}

DriveResult WNetDriveService::Disconnect(std::string_view driveName) {
  const std::wstring name = WideFromUtf8(driveName);
  // The name goes as given. The final TRUE forces the release even when files are open on the
  // connection.
  return DriveResultOfNetError(WNetCancelConnection2W(name.c_str(), kDisconnectFlags, TRUE));
}

std::string WNetDriveService::CurrentNetworkUser() const {
  // Any failure of the query gives an empty name.
  return QueryText(
             [](wchar_t* buffer, DWORD* length) { return WNetGetUserW(nullptr, buffer, length); })
      .value_or(std::string());
}

}  // namespace tarvix::platform::windows
