// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemServices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/platform/support/TempDir.h"

namespace tarvix::platform {
namespace {

using testsupport::TempDir;

// Sets a variable for the test's length and puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The services the composition root makes work in the user's own folders: the
// drives read the bookmarks of the config home, the files' "C:\" is the
// program's folder in the data home.
TEST(SystemServicesTest, TheLinuxBackendsShareTheUsersFolders) {
  TempDir dir;
  dir.Write("config/gtk-3.0/bookmarks", "smb://nas/music K: music on nas\n");
  const ScopedVariable config("XDG_CONFIG_HOME", (dir.Path() / "config").string());
  const ScopedVariable data("XDG_DATA_HOME", (dir.Path() / "data").string());
  const SystemBackends backends;
  const SystemServices& services = backends.Services();
  EXPECT_EQ(services.system.VersionName(), "Linux");
  EXPECT_EQ(services.drives.RemoteName('K'), std::optional<std::string>("\\\\nas\\music"));
  EXPECT_EQ(services.drives.TypeOf('K'), DriveType::Remote);
  EXPECT_EQ(services.files.SystemPath("C:\\ip.txt"),
            (dir.Path() / "data/tarvix-storage-utility/ip.txt").string());
}

}  // namespace
}  // namespace tarvix::platform
