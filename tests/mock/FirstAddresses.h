// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/linux/PosixSocketApi.h"

namespace tarvix::testing {

// The host's real sockets, but only its first `keep` interfaces: a search
// over fewer interfaces than the host has, on the real network stack.
class FirstAddresses final : public platform::PosixSocketApi {
 public:
  explicit FirstAddresses(std::size_t keep) : keep_(keep) {}
  std::vector<std::string> LocalAddresses() override {
    std::vector<std::string> all = PosixSocketApi::LocalAddresses();
    if (all.size() > keep_) all.resize(keep_);
    return all;
  }

 private:
  std::size_t keep_;
};

}  // namespace tarvix::testing
