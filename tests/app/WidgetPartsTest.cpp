// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "app/CIpAddressCtrl.h"
#include "app/CStorageUtilityApp.h"
#include "app/QtEventClock.h"
#include "app/WindowShape.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeSystemInfo.h"
#include "tests/mock/ScriptedSocketApi.h"

namespace tarvix::app {
namespace {

TEST(WindowShape, CutsTheTopRowAndTheCorners) {
  const QRegion shape = MakeWindowShape(400, 300);
  // The cut is not mirrored. On row 1, x = 3 is inside while x = 396, three from the right edge,
  // is outside; row 0 is outside everywhere.
  for (QPoint inside : {QPoint(200, 1), QPoint(200, 299), QPoint(3, 1), QPoint(396, 2)})
    EXPECT_TRUE(shape.contains(inside)) << inside.x() << "," << inside.y();
  for (QPoint outside : {QPoint(200, 0), QPoint(0, 0), QPoint(399, 0), QPoint(0, 299),
                         QPoint(396, 1), QPoint(3, 299)})
    EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
}

TEST(IpAddressCtrl, SetsReadsClearsAndFocuses) {
  CIpAddressCtrl field;
  EXPECT_TRUE(field.IsBlank());
  // Most significant byte first: 0x0A, 0x4D, 0x01, 0x02 read back as 10, 77, 1, 2.
  field.SetAddress(0x0A4D0102u);
  std::array<std::uint8_t, 4> octets{};
  EXPECT_EQ(field.GetAddress(octets), 4);
  EXPECT_EQ(octets, (std::array<std::uint8_t, 4>{10, 77, 1, 2}));
  field.Field(2)->clear();
  // A blank octet is not counted, so 3 is returned, and that octet reads as 0.
  EXPECT_EQ(field.GetAddress(octets), 3);
  EXPECT_EQ(octets[2], 0);
  field.ClearAddress();
  EXPECT_TRUE(field.IsBlank());
  field.show();
  field.activateWindow();
  field.SetFieldFocus(2);
  EXPECT_EQ(field.focusWidget(), field.Field(2));
}

TEST(QtEventClock, KeepsHandlingEventsWhileItWaits) {
  QtEventClock clock;
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  // A zero-delay timer only runs if events are processed, so this checks that Pause processes them
  // during its 5 units.
  clock.Pause(5);
  EXPECT_TRUE(timerRan);
  bool posted = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { posted = true; }, Qt::QueuedConnection);
  // A queued invocation runs only from the event loop, so Idle must process pending events.
  clock.Idle();
  EXPECT_TRUE(posted);
}

// A wait that watches sockets hands them slices of at most 10 ms and handles the
// window's events between the slices; the wait ends as soon as its watch says so.
TEST(QtEventClock, WatchedWaitsKeepHandlingEventsBetweenShortSlices) {
  QtEventClock clock;
  bool timerRan = false;
  QTimer::singleShot(0, [&] { timerRan = true; });
  int longest = 0;
  bool sawTimer = false;
  int calls = 0;
  // A watch that never returns true lets the whole 60 run out, and PauseWatching returns false.
  EXPECT_FALSE(clock.PauseWatching(60, [&](int slice) {
    longest = std::max(longest, slice);
    sawTimer = sawTimer || timerRan;
    ++calls;
    return false;
  }));
  EXPECT_GT(calls, 0);
  EXPECT_LE(longest, QtEventClock::kSliceMicroseconds);
  EXPECT_TRUE(sawTimer);  // handled between two slices, while the wait went on

  calls = 0;
  // The first call returns true, so Poll ends at once and returns true after exactly one call.
  EXPECT_TRUE(clock.Poll(10, [&](int) { return ++calls == 1; }));
  EXPECT_EQ(calls, 1);
}

TEST(StorageUtilityApp, ExitsWithOneAndNoWindowWhenTheNetworkCannotStart) {
  testing::ScriptedSocketApi sockets;
  sockets.startupFails = true;
  testing::FakeDriveService drives;
  testing::FakeSystemInfo system;
  const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
  // Startup fails before any socket or window exists. Run returns 1, the count of top-level
  // widgets is unchanged, and no socket is left open.
  EXPECT_EQ(CStorageUtilityApp().Run(sockets, drives, system), 1);
  EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), windowsBefore);
  EXPECT_EQ(sockets.OpenSocketCount(), 0);
}

}  // namespace
}  // namespace tarvix::app
