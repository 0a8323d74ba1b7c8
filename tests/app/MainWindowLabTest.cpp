// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window against simulated devices, inside the network lab. Run through
//   lab.sh run 1 -- tarvix_app_lab_test [SCREENSHOT]
// Without a lab the test reports itself skipped (exit status 77).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CIpAddressCtrl.h"
#include "app/CMainDlg.h"
#include "app/ControlIds.h"
#include "app/QtEventClock.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixSocketApi.h"
#include "protocol/Protocol.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "tests/app/WindowControls.h"
#include "tests/mock/FakeBrowserService.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeProcessLauncher.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/UnexpectedTalkers.h"
#include "tests/support/LabGuard.h"

using namespace tarvix::testing;

namespace {

constexpr int kSkipped = 77;
const char* screenshotPath = nullptr;

// Builds a shell command from the lab script and lab directory named by the two environment
// variables, quoted so paths with spaces survive, and asks it to simulate lab 1's devices from the
// build's device list. Its output is discarded, and only exit status 0 counts as success.
bool StartSimulator() {
  const std::string command = std::string("\"") + std::getenv("TARVIX_LAB_SCRIPT") + "\" sim \"" +
                              std::getenv("TARVIX_LAB") +
                              "\" 1 \"" TARVIX_LAB_DEVICES "\" >/dev/null";
  return std::system(command.c_str()) == 0;
}

// Matches column 0, the device name, and returns the first matching row, or -1 when none matches.
// The fixture's RowOf matches the address column instead.
int RowOf(const CSkinListCtrl& list, const QString& name) {
  for (int row = 0; row < list.GetItemCount(); ++row) {
    if (list.GetItemText(row, 0) == name) return row;
  }
  return -1;
}

QString AddressText(const CIpAddressCtrl* field) {
  QStringList octets;
  for (int i = 0; i < CIpAddressCtrl::kFieldCount; ++i) octets << field->Field(i)->text();
  return octets.join(QLatin1Char('.'));
}

// Clicks the centre of the row on the viewport, so the selection goes through the list's own mouse
// handling and the window's click handling, not through setCurrentItem.
void ClickRow(CSkinListCtrl& list, int row) {
  const QRect rect = list.visualItemRect(list.topLevelItem(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

// The lab's simulated devices and the window's protocol on the lab's real sockets.
class MainWindowInLab : public ::testing::Test {
 protected:
  // The simulator must be up before the network starts, and each ASSERT ends the test at once if
  // its step fails.
  void SetUp() override {
    ASSERT_TRUE(StartSimulator());
    ASSERT_TRUE(protocol.network.StartNetwork());
    protocol.commands.SetTraceSink({});
  }

  // These are real sockets and a real Qt event clock; only the drive table is fake, so the tests
  // wait on genuine replies from the simulated devices.
  tarvix::platform::PosixSocketApi sockets;
  tarvix::app::QtEventClock clock;
  tarvix::Protocol protocol{sockets, clock};
  tarvix::testing::FakeDriveService drives;
  tarvix::platform::LinuxSystemInfo system;
};

TEST_F(MainWindowInLab, ListsTheDevicesAndShowsTheClickedOne) {
  // Pre-mapping M: to the NAS share lets the volume list show that letter beside "Public" once the
  // NAS is clicked.
  drives.MapRemote('M', "\\\\10.77.1.20\\Public");
  CMainDlg window(protocol, drives, system);
  window.show();

  CSkinListCtrl& devices = *DeviceListOf(window);
  ASSERT_EQ(devices.GetItemCount(), 2);
  const int nas = RowOf(devices, QStringLiteral("Office-NAS"));
  ASSERT_GE(nas, 0);
  ClickRow(devices, nas);
  EXPECT_EQ(window.Selection().DeviceSelected(), 1);
  EXPECT_EQ(AddressText(AddressFieldOf(window)), QStringLiteral("10.77.1.20"));
  EXPECT_EQ(AddressText(GatewayFieldOf(window)), QStringLiteral("10.77.1.1"));
  EXPECT_EQ(DhcpComboOf(window)->currentText(), QStringLiteral("Disable"));
  EXPECT_EQ(PortComboOf(window)->count(), 2);
  EXPECT_EQ(PortComboOf(window)->currentIndex(), 0);
  ASSERT_EQ(VolumeListOf(window)->GetItemCount(), 3);
  EXPECT_EQ(VolumeListOf(window)->GetItemText(1, 0), QStringLiteral("Public"));
  EXPECT_EQ(VolumeListOf(window)->GetItemText(1, 1), QStringLiteral("M:"));
  EXPECT_STREQ(protocol.session.ssl, "1");
  if (screenshotPath) window.grab().save(QString::fromLocal8Bit(screenshotPath));

  // Basement is set to receive its address by DHCP, so the address field is disabled and the
  // gateway is left blank.
  ClickRow(devices, RowOf(devices, QStringLiteral("Basement")));
  EXPECT_EQ(DhcpComboOf(window)->currentText(), QStringLiteral("Enable"));
  EXPECT_FALSE(AddressFieldOf(window)->isEnabled());
  EXPECT_TRUE(GatewayFieldOf(window)->IsBlank());
  EXPECT_EQ(VolumeListOf(window)->GetItemText(1, 0), QStringLiteral("Backup"));
}

// Any message or login dialog fails the test: the simulated administrator has
// an empty password and the new address is valid.
TEST_F(MainWindowInLab, AppliedFixedAddressMovesTheDeviceAndTheSearchFindsItThere) {
  tarvix::testing::FakeReachabilityChecker reachability;
  tarvix::testing::FakeBrowserService browsers;
  tarvix::testing::FakeProcessLauncher launcher;
  tarvix::testing::UnexpectedMessages messages;
  tarvix::testing::UnexpectedLogin login;
  CMainDlg window(protocol, drives, system);
  window.AttachSettings({reachability, browsers, launcher}, {&messages, &login, nullptr});
  window.show();

  CSkinListCtrl& devices = *DeviceListOf(window);
  const int nas = RowOf(devices, QStringLiteral("Office-NAS"));
  ASSERT_GE(nas, 0);
  ClickRow(devices, nas);
  ASSERT_EQ(devices.GetItemText(nas, 1), QStringLiteral("10.77.1.20"));
  AddressFieldOf(window)->SetAddress(0x0A4D0128);  // 10.77.1.40
  // The Apply button is looked up by its control id and cast; a null result means the id maps to
  // no skin button.
  auto* apply = qobject_cast<CSkinButton*>(window.Control(tarvix::app::kApplyButton));
  ASSERT_NE(apply, nullptr);
  apply->click();

  // The device is found again by name, because the search after Apply may reorder the rows. A
  // count of 2 means the entry moved rather than being added beside the old one.
  const int moved = RowOf(devices, QStringLiteral("Office-NAS"));
  ASSERT_GE(moved, 0);
  EXPECT_EQ(devices.GetItemText(moved, 1), QStringLiteral("10.77.1.40"));
  EXPECT_EQ(devices.GetItemText(moved, 3), QStringLiteral("10.77.1.1"));
  EXPECT_EQ(devices.GetItemCount(), 2);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string why;
  // When the process is not inside a lab, InsideLab fills in `why`, and the process exits before
  // any test or QApplication is created.
  if (!tarvix::lab::InsideLab(&why)) {
    std::printf("SKIPPED: %s\n", why.c_str());
    return kSkipped;
  }
  // The first argument, if given, is the path for the screenshot.
  if (argc > 1) screenshotPath = argv[1];
  // Qt is set to the offscreen platform so the tests run without a display, unless the caller
  // chose a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The QApplication must exist before the tests run, since each test creates widgets.
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
