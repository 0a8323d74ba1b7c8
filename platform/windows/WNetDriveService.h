#pragma once

#include "platform/DriveService.h"

namespace tarvix::platform::windows {

// Windows' own network drives through the WNet calls: connections are made
// with WNetAddConnection2 (persistent, interactive or with the given account,
// as the request says), released with WNetCancelConnection2 (forced and
// forgotten), and every answer goes through DriveResultOfNetError.
class WNetDriveService final : public DriveService {
 public:
  std::optional<std::string> RemoteName(char letter) const override;
  DriveType TypeOf(char letter) const override;
  DriveResult Connect(const ConnectRequest& request) override;
  DriveResult Disconnect(std::string_view driveName) override;
  std::string CurrentNetworkUser() const override;
};

}  // namespace tarvix::platform::windows
