// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeProcessLauncher.h"

namespace tarvix::testing {
namespace {

// Hands out queued results front first, one per call, and falls back to `otherwise` once the queue
// is empty; with one outcome queued, the first call gets it and the second gets the default.
template <typename Result>
Result Next(std::deque<Result>& queue, Result otherwise) {
  if (queue.empty()) return otherwise;
  const Result result = queue.front();
  queue.pop_front();
  return result;
}

}  // namespace

// Appends to any results still queued, so repeated calls extend the script instead of replacing
// it.
void FakeProcessLauncher::QueueStartResults(std::vector<platform::LaunchOutcome> results) {
  startResults_.insert(startResults_.end(), results.begin(), results.end());
}

void FakeProcessLauncher::QueueOpenResults(std::vector<platform::OpenOutcome> results) {
  openResults_.insert(openResults_.end(), results.begin(), results.end());
}

// Built anew from the recorded starts on each call.
std::vector<std::string> FakeProcessLauncher::CommandLines() const {
  std::vector<std::string> lines;
  for (const Start& start : starts_) lines.push_back(start.commandLine);
  return lines;
}

std::vector<platform::ShowState> FakeProcessLauncher::ShowStates() const {
  std::vector<platform::ShowState> states;
  for (const Start& start : starts_) states.push_back(start.show);
  return states;
}

platform::LaunchOutcome FakeProcessLauncher::StartCommandLine(const std::string& commandLine,
                                                              platform::ShowState show) {
  // Records the start before choosing an answer, so a start that is answered with a queued failure
  // still appears in Starts().
  starts_.push_back({commandLine, show});
  return Next(startResults_, platform::LaunchOutcome::Started);
}

platform::OpenOutcome FakeProcessLauncher::OpenDocument(const std::string& target) {
  // Recorded before answering, like a start, whatever outcome the queue gives.
  opens_.push_back(target);
  return Next(openResults_, platform::OpenOutcome::Opened);
}

}  // namespace tarvix::testing
