// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's hidden add-on buttons against a simulated device whose system
// shares the lab's Samba serves: the real dialogs (offscreen, played by the
// test), the real file service, the protocol on the lab's sockets. Run through
//   QT_QPA_PLATFORM=offscreen lab.sh run 1 -- tarvix_addons_window_lab_tests
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "addons/LanguageRows.h"
#include "app/CMainDlg.h"
#include "app/ControlIds.h"
#include "app/QtEventClock.h"
#include "platform/linux/LinuxFileService.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixSocketApi.h"
#include "protocol/Protocol.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "tests/addons/lab/AddonLab.h"
#include "tests/addons/qt/DialogDriver.h"
#include "tests/app/WindowControls.h"
#include "tests/mock/AddonFakes.h"
#include "tests/mock/FakeBrowserService.h"
#include "tests/mock/FakeDriveService.h"
#include "tests/mock/FakeLoginRunner.h"
#include "tests/mock/FakeProcessLauncher.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/ImmediateTimers.h"
#include "tests/mock/ScriptedWorkerClock.h"
#include "tests/mock/WatchedFiles.h"
#include "tests/settings/qt/DialogProbe.h"

namespace tarvix::lab {
namespace {

using settings::testing::ControlById;

// Parameterized by an index into AddonLabCases().
class AddonWindowLab : public AddonLab, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    AddonLab::SetUp();
    ASSERT_TRUE(protocol.network.StartNetwork());
    // An empty trace sink is passed to the protocol's commands.
    protocol.commands.SetTraceSink({});
  }

  // Plays the user through the case: the language to choose, Cancel for a
  // language dialog offered again.
  std::deque<addons::testing::ModalScript::Step> UserSteps(const AddonLabCase& c) {
    // One step per expected language dialog. Only the first showing picks the case's language and
    // presses OK. The lambda copies c and shown, so the step keeps them after this function
    // returns.
    std::deque<addons::testing::ModalScript::Step> steps;
    for (int shown = 0; shown < c.languageDialogs; ++shown) {
      steps.push_back({"CLanguageDlg", [c, shown](QWidget* dialog) {
                         auto* list = ControlById<QComboBox>(dialog, 1022);
                         auto* ok = ControlById<QPushButton>(dialog, 1);
                         auto* cancel = ControlById<QPushButton>(dialog, 2);
                         if (shown == 0) {
                           list->setCurrentIndex(list->findText(LanguageOf(c.codepage)));
                           ok->click();
                         }
                         // After OK the dialog can still be visible, for example when the choice
                         // is refused; a later showing is cancelled outright.
                         if (dialog->isVisible()) cancel->click();  // refused, or offered again
                       }});
    }
    return steps;
  }

  // An unknown code page gives an empty string, for which findText returns -1 and no row is
  // selected.
  static QString LanguageOf(const std::string& codepage) {
    for (const auto& row : addons::kLanguageRows)
      if (codepage == row.codepage) return QString::fromLatin1(row.text);
    return {};
  }

  AddonLabRun Run(const AddonLabCase& c) {
    AddonLabRun run;
    platform::LinuxFileService realFiles({LocalRoot(), 0, 10000});
    // Each write records its path and the device's texts at that moment, which fills run.written
    // and run.textsAtWrites in step.
    tarvix::testing::WatchedFiles files(realFiles, [&](const std::string& path) {
      run.written.push_back(path);
      run.textsAtWrites.push_back(Texts());
    });
    tarvix::testing::Journal journal;
    tarvix::testing::JournalMessages messages(journal);
    tarvix::testing::FakeAddonLauncher launcher(journal);
    // The case's password at every login; Cancel without one.
    tarvix::testing::FakeLoginRunner login;
    // Without a password FakeLoginRunner keeps its default, which the comment above says is
    // Cancel.
    if (!c.password.empty()) login.otherwise = settings::LoginEntry{"admin", c.password};
    tarvix::testing::ImmediateTimers timers;
    tarvix::testing::ScriptedWorkerClock restartClock;
    CMainDlg window(protocol, drives, system);
    window.AttachSettings({reachability, browsers, settingsLauncher}, {&messages, &login, nullptr});
    window.AttachAddons({files, launcher}, {&messages, nullptr, {&timers, &restartClock}});
    window.show();
    CSkinListCtrl& devices = *tarvix::testing::DeviceListOf(window);
    // Selects the row whose second column holds the device address. OnClickDeviceList then makes
    // it the selection.
    for (int row = 0; row < devices.GetItemCount(); ++row)
      if (devices.GetItemText(row, 1) == QString::fromLatin1(kAddonDevice))
        devices.setCurrentItem(devices.topLevelItem(row));
    window.OnClickDeviceList();
    EXPECT_EQ(window.Selection().DeviceSelected(), 1);
    addons::testing::ModalScript user(UserSteps(c));
    const int button = c.bitTorrent ? app::kBtButton : app::kLanguageButton;
    qobject_cast<CSkinButton*>(window.Control(button))->click();
    // Each message is followed by a line feed, the same form as AddonLabCase::messages.
    for (const std::string& text : messages.Texts()) run.messages += text + "\n";
    for (const std::string& entry : tarvix::testing::EntriesStartingWith(journal, "run xdg-open "))
      run.opened.push_back(entry.substr(std::string("run xdg-open ").size()));
    // An installation counts as done only when the restart dialog was shown exactly once.
    run.installed =
        std::count(user.shown.begin(), user.shown.end(), std::string("CRestartDlg")) == 1;
    run.languageDialogs =
        static_cast<int>(std::count(user.shown.begin(), user.shown.end(), "CLanguageDlg"));
    // The window searched again after an installation: no device selected.
    EXPECT_EQ(window.Selection().DeviceSelected(), run.installed ? 0 : 1);
    return run;
  }

  // Members are initialized in declaration order, so sockets and clock exist before protocol,
  // which takes both.
  platform::PosixSocketApi sockets;
  app::QtEventClock clock;
  Protocol protocol{sockets, clock};
  tarvix::testing::FakeDriveService drives;
  platform::LinuxSystemInfo system;
  tarvix::testing::FakeReachabilityChecker reachability;
  tarvix::testing::FakeBrowserService browsers;
  tarvix::testing::FakeProcessLauncher settingsLauncher;
};

// Starts the device before Run, because Run selects it in the window's device list.
TEST_P(AddonWindowLab, Installs) {
  const AddonLabCase& c = AddonLabCases()[GetParam()];
  StartDevice(c);
  const AddonLabRun run = Run(c);
  ExpectOutcome(c, run);
  EXPECT_EQ(run.languageDialogs, c.languageDialogs);
}

// One test per case, named by AddonLabCaseName.
INSTANTIATE_TEST_SUITE_P(Cases, AddonWindowLab,
                         ::testing::Range<std::size_t>(0, AddonLabCases().size()),
                         AddonLabCaseName);

}  // namespace
}  // namespace tarvix::lab

int main(int argc, char** argv) {
  std::string why;
  // Outside the lab the program prints the reason and returns 77 before gtest or Qt is
  // initialized.
  if (!tarvix::lab::InsideLab(&why)) {
    std::printf("SKIPPED: %s\n", why.c_str());
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  // Set before QApplication is constructed, because that is when Qt picks its platform. A value
  // the caller already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
