// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/EffectiveUser.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace tarvix::platform {

std::string EffectiveUserName() {
  const uid_t uid = ::geteuid();
  // The buffer is fixed at 16384 bytes. An entry that does not fit makes getpwuid_r fail, and the
  // numeric id is used instead.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
    return found->pw_name;
  }
  // This path is also taken when the call succeeds but finds no entry, leaving found null.
  return std::to_string(uid);
}

}  // namespace tarvix::platform
