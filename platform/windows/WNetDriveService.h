// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include "platform/DriveService.h"

struct _NETRESOURCEW;  // NETRESOURCEW of <winnetwk.h>

namespace tarvix::platform::windows {

// Windows' own network drives through the WNet calls: connections are made
// with WNetAddConnection3 (persistent, interactive or with the given account,
// as the request says; the request's owner window owns the system's prompt),
// released with WNetCancelConnection2 (forced and forgotten), and every answer
// goes through DriveResultOfNetError.
//
// Windows keeps one set of credentials per server and session: once the user
// holds a connection to the server (a mapped drive, Explorer on \\server), a
// connection with other credentials, an explicit empty user and password
// among them, is refused as a conflict. Such a connection is tried once more
// with no user and no password given, so the credentials of the existing
// session serve.
class WNetDriveService final : public DriveService {
 public:
  // The connection call with WNetAddConnection3W's parameters: the owner
  // window (a window handle, 0 for none), the connection record, the password
  // and the user name (null: the current ones), the flags. It answers with
  // the system's error number.
  using AddConnectionCall = std::function<unsigned long(
      std::uintptr_t owner, _NETRESOURCEW* resource, const wchar_t* password, const wchar_t* user,
      unsigned long flags)>;

  // Connects through the system's WNetAddConnection3W.
  WNetDriveService();
  // Connects through `addConnection` instead, so a test sees every call's
  // arguments and chooses its answer.
  explicit WNetDriveService(AddConnectionCall addConnection);

  std::optional<std::string> RemoteName(char letter) const override;
  DriveType TypeOf(char letter) const override;
  DriveResult Connect(const ConnectRequest& request) override;
  DriveResult Disconnect(std::string_view driveName) override;
  std::string CurrentNetworkUser() const override;

 private:
  AddConnectionCall addConnection_;
};

}  // namespace tarvix::platform::windows
