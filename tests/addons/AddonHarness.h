// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <span>
#include <string>
#include <vector>

#include "addons/AddonFlows.h"
#include "addons/EmbeddedPayloads.h"
#include "tests/mock/AddonFakes.h"
#include "tests/mock/FakeAddonDialogs.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeFileService.h"

namespace tarvix::addons::testing {

// The add-on flows on doubles that share one journal.
struct AddonHarness {
  tarvix::testing::Journal journal;
  DeviceSession session;
  tarvix::testing::FakeAddonOperations operations{session, journal};
  tarvix::testing::JournalMessages messages{journal};
  tarvix::testing::JournalClock clock{journal};
  tarvix::testing::FakeFileService files{&journal};
  tarvix::testing::FakeDriveService drives;
  tarvix::testing::FakeAddonLauncher launcher{journal};
  tarvix::testing::FakeAddonDialogs dialogs{journal};
  tarvix::testing::FakeAddonWindow window{journal};
  bool administratorAccepted = true;
  AddonFlows flows{
      session, operations, clock, messages, dialogs, {files, drives, launcher}, [this] {
        journal.push_back("administrator check");
        return administratorAccepted;
      }};
  AddonState& state = flows.State();
  AddonContext& context = flows.Context();

  // The payloads are taken as the real files here; the refusal of stand-ins
  // has tests of its own.
  AddonHarness() {
    drives.SetJournal(&journal);
    flows.SetPayloadCheck([] { return std::nullopt; });
  }

  std::vector<std::string> Entries(const std::string& prefix) const {
    return tarvix::testing::EntriesStartingWith(journal, prefix);
  }
  int At(const std::string& entry) const { return tarvix::testing::IndexOf(journal, entry); }
};

inline std::vector<std::uint8_t> PayloadBytes(std::string_view type, unsigned id) {
  const auto payload = FindPayload(type, id);
  return payload ? std::vector<std::uint8_t>(payload->begin(), payload->end())
                 : std::vector<std::uint8_t>{};
}

}  // namespace tarvix::addons::testing
