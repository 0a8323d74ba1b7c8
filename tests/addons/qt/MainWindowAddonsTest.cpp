// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The add-on buttons of the main window: hidden, wired to the flows, and driven
// here through those hidden buttons with the real dialogs, on a scripted device
// and a file service in memory.
#include <gtest/gtest.h>

#include "addons/StandInPayloads.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "addons/PayloadCatalogue.h"
#include "app/ControlIds.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "tests/addons/AddonHarness.h"
#include "tests/addons/qt/DialogDriver.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/mock/FakeBrowserService.h"
#include "tests/mock/FakeLoginRunner.h"
#include "tests/mock/FakeProcessLauncher.h"
#include "tests/mock/FakeReachabilityChecker.h"
#include "tests/mock/ImmediateTimers.h"
#include "tests/mock/ScriptedWorkerClock.h"
#include "tests/settings/qt/DialogProbe.h"

namespace tarvix::testing {
namespace {

using addons::testing::ModalScript;
using settings::testing::ControlById;

// Adds the add-on fakes to MainWindowFixture's window, scripted sockets and protocol. Messages,
// files and the add-on launcher write into one shared journal, so each test reads what happened
// from these fakes.
class MainWindowAddonsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // The base SetUp must run first, because `sockets` and its first device only exist after it.
    MainWindowFixture::SetUp();
    // A user who types the administrator and a password at every login.
    login.otherwise = settings::LoginEntry{"admin", "secret"};
    // The widget test below expects this model to open "TARVIXEu_NVA30_Widget", and
    // AnUnknownModelIsChosenInTheModelChoice swaps in a model that gets no such match.
    sockets.devices[0].model = "NV-A30";
    // The window's own payload check: the device here is a double, so a build
    // with stand-ins may install to it.
    qputenv("TARVIX_ALLOW_STAND_IN_PAYLOADS", "1");
  }

  // Tests of the add-on flows open the window through this helper, not through Open alone.
  CMainDlg& OpenWithAddons() {
    CMainDlg& opened = Open();
    // The device's add-on answers go into the window's own session.
    operations = std::make_unique<tarvix::testing::FakeAddonOperations>(protocol->session, journal);
    opened.AttachSettings({reachability, browsers, launcher}, {&messages, &login, nullptr});
    // The add-on flows get the memory file service, the launcher that journals "open" entries, and
    // the device operations, plus the timers and clock that the restart wait runs on.
    opened.AttachAddons({files, addonLauncher, operations.get()},
                        {&messages, nullptr, {&timers, &restartClock}});
    return opened;
  }
  // A button that is missing ends only this helper through ASSERT_NE, not the calling test, so the
  // expectations after Press still run and report.
  void Press(int id) {
    auto* button = qobject_cast<CSkinButton*>(window->Control(id));
    ASSERT_NE(button, nullptr) << id;
    // click() runs the flow synchronously, and any modal dialog it opens runs its loop inside this
    // call. A ModalScript must therefore exist before Press so that its steps can act in those
    // loops.
    button->click();
  }
  // These are the commands the flow sent to the device, in order, one string each.
  std::vector<std::string> Sent() const { return operations->Sent(); }

  tarvix::testing::Journal journal;
  tarvix::testing::FakeReachabilityChecker reachability;
  tarvix::testing::FakeBrowserService browsers;
  tarvix::testing::FakeProcessLauncher launcher;
  FakeLoginRunner login;
  tarvix::testing::JournalMessages messages{journal};
  tarvix::testing::FakeFileService files{&journal};
  tarvix::testing::FakeAddonLauncher addonLauncher{journal};
  ImmediateTimers timers;
  tarvix::testing::ScriptedWorkerClock restartClock;
  std::unique_ptr<tarvix::testing::FakeAddonOperations> operations;
};

TEST_F(MainWindowAddonsTest, TheAddOnButtonsStayHiddenAndTheAboutButtonOpensTheAboutBox) {
  CMainDlg& w = OpenWithAddons();
  for (int id : {app::kLanguageButton, app::kBtButton, app::kWidgetButton})
    EXPECT_FALSE(w.Control(id)->isVisibleTo(&w)) << id;
  EXPECT_TRUE(w.Control(app::kAboutButton)->isVisibleTo(&w));
  std::vector<QString> seen;
  // The step collects the text of every label in the About box, then presses Return to close it.
  // Press returns only once that has happened.
  ModalScript user({{"CAboutDlg", [&](QWidget* about) {
                       for (QLabel* label : about->findChildren<QLabel*>())
                         seen.push_back(label->text());
                       QTest::keyClick(about, Qt::Key_Return);
                     }}});
  Press(app::kAboutButton);
  const QString version = "Version : 5.1.0.3" + QString::fromStdString(addons::BuildKindSuffix());
  EXPECT_NE(std::find(seen.begin(), seen.end(), version), seen.end());
}

TEST_F(MainWindowAddonsTest, WithoutADeviceRowTheLanguageButtonSaysSo) {
  // No device row is clicked here, so the language flow stops at its first check, shows one
  // message and sends nothing.
  OpenWithAddons();
  Press(app::kLanguageButton);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please select a device."});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MainWindowAddonsTest, TheLanguageButtonInstallsCyrillicAndTheWindowSearchesAgain) {
  CMainDlg& w = OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  ASSERT_EQ(w.Selection().DeviceSelected(), 1);
  // Open has already run one search, so the count is taken here and the restart is expected to add
  // exactly one more.
  const int searchesBefore = sockets.discoveries;
  // Index 7 of combo 1022 is the entry that leads to codepage 866 being installed, and button 1
  // confirms the choice.
  ModalScript user({{"CLanguageDlg", [](QWidget* dialog) {
                       ControlById<QComboBox>(dialog, 1022)->setCurrentIndex(7);
                       ControlById<QPushButton>(dialog, 1)->click();
                     }}});
  Press(app::kLanguageButton);
  // Only CLanguageDlg has a step. The loading and restart dialogs are closed by the program
  // itself, and their order shows that loading comes before the restart.
  EXPECT_EQ(user.shown, (std::vector<std::string>{"CLanguageDlg", "CLoadingDlg", "CRestartDlg"}));
  const std::string folder = R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\)";
  // Each file that the catalogue lists for codepage 866 on generation 2 must land in the device's
  // codepage folder with exactly the bytes of its CODEPAGE payload.
  for (const addons::LanguagePayload& row :
       addons::PayloadCatalogue::RowsFor(866, addons::kGeneration2))
    EXPECT_EQ(files.Bytes(folder + row.file),
              addons::testing::PayloadBytes("CODEPAGE", row.resourceId))
        << row.file;
  EXPECT_EQ(Sent(), (std::vector<std::string>{"10 rw", "8 866"}));
  // The restart is awaited through `timers`, which records each start as a pair, so the test
  // checks the two starts without waiting for either.
  EXPECT_EQ(timers.started, (std::vector<std::pair<int, int>>{{1, 2000}, {1, 90000}}));
  EXPECT_EQ(sockets.discoveries, searchesBefore + 1);
  // The search that follows the restart rebuilds the list and drops the selection, so the count
  // falls from 1 to 0.
  EXPECT_EQ(w.Selection().DeviceSelected(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowAddonsTest, AFailedLanguageInstallationOffersTheDialogAgain) {
  CMainDlg& w = OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  // Only writing this one file fails. Files written before it are kept, which the check of
  // codepage.866 below shows.
  files.Refuse(R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\nls_cp866.ko)");
  const auto chooseCyrillic = [](QWidget* dialog) {
    ControlById<QComboBox>(dialog, 1022)->setCurrentIndex(7);
    ControlById<QPushButton>(dialog, 1)->click();
  };
  // Steps are used in order: the first language dialog gets the Cyrillic choice, and the one
  // offered again after the failure gets button 2, which gives up.
  ModalScript user(
      {{"CLanguageDlg", chooseCyrillic},
       {"CLanguageDlg", [](QWidget* dialog) { ControlById<QPushButton>(dialog, 2)->click(); }}});
  Press(app::kLanguageButton);
  EXPECT_EQ(user.shown, (std::vector<std::string>{"CLanguageDlg", "CLoadingDlg", "CLanguageDlg"}));
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please check hard drives."});
  // After the failure the flow sends "13 stop" in place of the codepage command.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"10 rw", "13 stop"}));
  EXPECT_TRUE(files.Exists(R"(\\10.77.1.2\HDD_1\.systemfile\.codepages\codepage.866)"));
  EXPECT_EQ(w.Selection().DeviceSelected(), 1);  // given up: the window stays as it was
}

TEST_F(MainWindowAddonsTest, TheBitTorrentButtonAsksForThePasswordAndInstalls) {
  CMainDlg& w = OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  // There are no steps, so this script only records the dialogs. The password comes from the fake
  // login and not from a dialog.
  ModalScript user({});
  Press(app::kBtButton);
  // The streamed text is built only when the expectation fails, that is, when a message was shown.
  EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
  EXPECT_EQ(login.runs, 1);
  EXPECT_EQ(user.shown, (std::vector<std::string>{"CLoadingDlg", "CRestartDlg"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"10 rw", "14 BT"}));
  EXPECT_EQ(files.Bytes(R"(\\10.77.1.2\HDD_1\Nas_Prog\BT\bt)").size(), 6940408u);
  // Nothing is left at this local path; the binary is found only on the device's share.
  EXPECT_FALSE(files.Exists(R"(C:\bt)"));
  EXPECT_EQ(w.Selection().DeviceSelected(), 0);
}

TEST_F(MainWindowAddonsTest, AWrongPasswordWritesNothing) {
  OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  // The override comes after Open. The wrong password stops the flow before any file is written or
  // any command is sent.
  login.otherwise = settings::LoginEntry{"admin", "nope"};
  Press(app::kBtButton);
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Wrong administrator password input!"});
  EXPECT_TRUE(files.Files().empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MainWindowAddonsTest, TheWidgetButtonHandsTheRowsAddressOverAndOpensTheModelsWidget) {
  OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  ModalScript user({{"CWidgetDlg", [](QWidget* dialog) {
                       ControlById<QPushButton>(dialog, 2)->click();  // Next
                     }}});
  Press(app::kWidgetButton);
  // The selected row's address is written as plain text, with no line ending, for the widget to
  // read.
  const auto address = files.Bytes(R"(C:\ip.txt)");
  EXPECT_EQ(std::string(address.begin(), address.end()), "10.77.1.2");
  EXPECT_EQ(tarvix::testing::EntriesStartingWith(journal, "open "),
            std::vector<std::string>{"open TARVIXEu_NVA30_Widget"});
}

TEST_F(MainWindowAddonsTest, AnUnknownModelIsChosenInTheModelChoice) {
  // The model has to change before the window opens, because the device's details are read when
  // the first search runs.
  sockets.devices[0].model = "NV-X1";
  OpenWithAddons();
  ClickDeviceRow(RowOf("10.77.1.2"));
  // Setting `opens` to false makes opening the widget fail, which leads to the error message
  // checked at the end.
  addonLauncher.opens = false;
  ModalScript user({{"CWidgetDlg", [](QWidget* d) { ControlById<QPushButton>(d, 2)->click(); }},
                    {"CModelSelectDlg", [](QWidget* d) {
                       // Radio button 1031 picks the model whose widget,
                       // "TARVIXEu_NVB40_Widget.widget", is then asked to open.
                       ControlById<QRadioButton>(d, 1031)->click();
                       ControlById<QPushButton>(d, 1)->click();
                     }}});
  Press(app::kWidgetButton);
  EXPECT_EQ(tarvix::testing::EntriesStartingWith(journal, "open "),
            std::vector<std::string>{"open TARVIXEu_NVB40_Widget.widget"});
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Execute widget file error!"});
}

}  // namespace
}  // namespace tarvix::testing
