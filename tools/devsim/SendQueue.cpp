// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/SendQueue.h"

#include <algorithm>

namespace tarvix::devsim {

// The sequence number records push order and breaks ties between entries with equal due times.
void SendQueue::Push(Outgoing reply, Clock::time_point due) {
  entries_.push_back({due, nextSequence_++, std::move(reply)});
}

// stable_partition moves due entries to the front, and sorting that part by due time and then
// sequence gives the send order. Example: (t=5,#0), (t=3,#1), (t=3,#2) leave as #1, #2, #0.
std::vector<Outgoing> SendQueue::PopDue(Clock::time_point now) {
  const auto notDue = std::stable_partition(entries_.begin(), entries_.end(),
                                            [now](const Entry& e) { return e.due <= now; });
  std::sort(entries_.begin(), notDue, [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  std::vector<Outgoing> due;
  for (auto it = entries_.begin(); it != notDue; ++it) due.push_back(std::move(it->reply));
  entries_.erase(entries_.begin(), notDue);
  return due;
}

// A linear scan, because entries are kept unsorted between calls.
std::optional<SendQueue::Clock::time_point> SendQueue::NextDue() const {
  if (entries_.empty()) return std::nullopt;
  return std::min_element(entries_.begin(), entries_.end(),
                          [](const Entry& a, const Entry& b) { return a.due < b.due; })
      ->due;
}

}  // namespace tarvix::devsim
