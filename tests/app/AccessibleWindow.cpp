// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window with three devices and the login dialog beside it, shown on a
// real display for a screen reader's eyes (tests/app/a11y/check-atspi.py). The
// protocol talks to the scripted socket double, so nothing reaches a network.
// Prints "ready" once both windows are up; ends when standard input closes.
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "app/CMainDlg.h"
#include "app/CStorageUtilityApp.h"
#include "protocol/Protocol.h"
#include "settings/qt/CLoginDlg.h"
#include "tests/mock/CountingClock.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeSystemInfo.h"
#include "tests/mock/ScriptedSocketApi.h"

using namespace tarvix::testing;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  CStorageUtilityApp::NameApplication();

  ScriptedSocketApi sockets;
  ScriptedDevice office = MakeDevice("Office-NAS", "10.77.1.20", "10.77.1.1");
  office.portText = "LAN:10.77.1.20:255.255.255.0:10.77.1.1:0";
  office.shareText = "HDD_1:Public:Media";
  sockets.devices = {office, MakeDevice("Basement", "10.77.1.21", "10.77.1.1", '1'),
                     MakeDevice("Studio", "10.77.2.20", "10.77.2.1")};
  CountingClock clock;
  tarvix::Protocol protocol(sockets, clock);
  if (!protocol.network.StartNetwork()) return 1;
  FakeDriveService drives;
  FakeSystemInfo system;

  CMainDlg window(protocol, drives, system);
  window.show();
  CLoginDlg login(tarvix::settings::LoginPreset{});
  login.show();

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
    char byte = 0;
    if (read(STDIN_FILENO, &byte, 1) <= 0) application.quit();
  });
  std::printf("ready\n");
  std::fflush(stdout);
  return application.exec();
}
