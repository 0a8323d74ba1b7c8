// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/devsim/SendQueue.h"

#include <gtest/gtest.h>

namespace tarvix::devsim {
namespace {

using std::chrono::milliseconds;

// Only the device name matters to these checks; the other fields stay empty, zero or -1.
Outgoing Named(const char* name) { return Outgoing{name, {}, 0, -1}; }

std::vector<std::string> Names(const std::vector<Outgoing>& replies) {
  std::vector<std::string> names;
  for (const auto& reply : replies) names.push_back(reply.device);
  return names;
}

TEST(SendQueue, ReleasesRepliesWhenDueInOrder) {
  SendQueue queue;
  // A default time_point serves as a fixed start, so the queue is driven with made-up times and no
  // real clock is needed.
  const SendQueue::Clock::time_point start{};
  EXPECT_FALSE(queue.NextDue());
  queue.Push(Named("late"), start + milliseconds(300));
  queue.Push(Named("early"), start + milliseconds(100));
  // Two replies share one due time; they must come out in the order they were pushed.
  queue.Push(Named("early-too"), start + milliseconds(100));
  EXPECT_EQ(queue.NextDue(), start + milliseconds(100));

  // At 99 ms nothing is due yet, since the earliest reply is due at 100.
  EXPECT_TRUE(queue.PopDue(start + milliseconds(99)).empty());
  EXPECT_EQ(Names(queue.PopDue(start + milliseconds(100))),
            (std::vector<std::string>{"early", "early-too"}));
  EXPECT_EQ(queue.NextDue(), start + milliseconds(300));
  // PopDue releases every reply due at or before the given time, so a time well past 300 empties
  // the queue.
  EXPECT_EQ(Names(queue.PopDue(start + milliseconds(1000))), std::vector<std::string>{"late"});
  EXPECT_FALSE(queue.NextDue());
}

}  // namespace
}  // namespace tarvix::devsim
