// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindowFlows.h"

#include <QComboBox>

#include "addons/AddonFlows.h"
#include "addons/ProtocolAddonOperations.h"
#include "addons/qt/CAboutDlg.h"
#include "app/COperationScope.h"
#include "protocol/Protocol.h"
#include "settings/DeviceDetails.h"
#include "settings/DeviceSettings.h"
#include "settings/ProtocolOperations.h"
#include "settings/WindowRefresh.h"
#include "settings/qt/NormalCursor.h"
#include "settings/qt/QtDialogRunners.h"
#include "settings/qt/QtMessageBoxes.h"
#include "skin/CSkinListCtrl.h"

namespace tarvix::app {

// The add-on flows with what they were given; the flows go last, as they hold
// on to the rest.
class MainWindowFlows::Addons {
 public:
  Addons(QWidget& window, Protocol& protocol, const AddonServices& services,
         const AddonTalkers& talkers, platform::DriveService& drives,
         addons::AdministratorCheck verifyAdministrator)
      : protocolOperations_(protocol.commands),
        ownMessages_(&window),
        ownDialogs_(&window, talkers.timing),
        flows_(protocol.session, services.operations ? *services.operations : protocolOperations_,
               protocol.network.GetClock(), talkers.messages ? *talkers.messages : ownMessages_,
               talkers.dialogs ? *talkers.dialogs : ownDialogs_,
               {services.files, drives, services.launcher}, std::move(verifyAdministrator)) {}

  addons::AddonFlows& Flows() { return flows_; }

 private:
  addons::ProtocolAddonOperations protocolOperations_;
  settings::qt::QtMessageBoxes ownMessages_;
  addons::qt::QtAddonDialogs ownDialogs_;
  addons::AddonFlows flows_;
};

MainWindowFlows::MainWindowFlows(QWidget& window, const MainDlgControls& controls,
                                 COperationState& operations, Protocol& protocol,
                                 platform::DriveService& drives, const platform::SystemInfo& system)
    : window_(window),
      controls_(controls),
      operations_(operations),
      protocol_(protocol),
      drives_(drives),
      system_(system),
      views_(window, controls, drives, system, protocol.shares),
      form_(controls),
      listing_(protocol, selection_, views_, views_, views_) {}

// Here, where the flows' types are complete.
MainWindowFlows::~MainWindowFlows() = default;

void MainWindowFlows::AttachSettings(const settings::SettingsServices& services,
                                     const SettingsTalkers& talkers) {
  settings_.reset();
  settings::MessageBoxes* messages = talkers.messages;
  if (!messages)
    messages = (ownMessages_ = std::make_unique<settings::qt::QtMessageBoxes>(&window_)).get();
  settings::LoginDialogRunner* login = talkers.login;
  if (!login)
    login = (ownLogin_ = std::make_unique<settings::qt::QtLoginDialogRunner>(&window_)).get();
  settings::DriveInUseDialogRunner* driveInUse = talkers.driveInUse;
  if (!driveInUse)
    driveInUse =
        (ownDriveInUse_ = std::make_unique<settings::qt::QtDriveInUseDialogRunner>(&window_)).get();
  // The protocol's clock is the window's: the flows' waits keep the window painting.
  settings_ = std::make_unique<settings::DeviceSettings>(
      protocol_.session, protocol_.commands, protocol_.network.GetClock(), *messages, *login,
      *driveInUse, system_, drives_, services);
}

void MainWindowFlows::AttachAddons(const AddonServices& services, const AddonTalkers& talkers) {
  addons_.reset();
  // The settings keep the login dialog's mode, which the BitTorrent check
  // keeps as the last action left it.
  auto verify = [this] { return settings_ && settings_->VerifyAdministrator(); };
  addons_ = std::make_unique<Addons>(window_, protocol_, services, talkers, drives_, verify);
}

void MainWindowFlows::Start() {
  views_.RefreshMappedDrives();
  views_.FillDriveLetterCombo();
  Search();
  selection_.ClearDeviceSelected();
}

void MainWindowFlows::Search() {
  COperationScope operation(operations_);
  listing_.Search();
}

void MainWindowFlows::ClickDevice() {
  controls_.deviceList->setFocus(Qt::MouseFocusReason);
  // A click beside the rows leaves the window as it was.
  const auto row = views_.SelectedDeviceRow();
  if (!row) return;
  COperationScope operation(operations_);
  settings::ProtocolOperations queries(protocol_.commands);
  settings::DetailsContext context{protocol_.devices, protocol_.session, queries};
  // A device whose address changed since the search is not listed under the row's
  // key: the panel keeps what it showed, and there is nothing to tell the user.
  static_cast<void>(settings::ShowClickedDevice(context, selection_, row->address, views_, views_));
}

void MainWindowFlows::DhcpChoice() {
  const QComboBox& dhcp = *controls_.dhcpCombo;
  if (dhcp.currentIndex() < 0) return;
  views_.SetAddressFieldsEnabled(dhcp.currentText() != QStringLiteral("Enable"));
}

// The apply, web and map flows wait on the device (login, settings, domain
// query, reachability). Unmapping only asks the drive table.

void MainWindowFlows::Apply() {
  if (!settings_) return;
  COperationScope operation(operations_);
  settings_->ApplyLanSettings(form_, Parts());
}

void MainWindowFlows::WebManagement() {
  if (!settings_) return;
  COperationScope operation(operations_);
  settings_->LaunchWebManagement(Parts());
}

void MainWindowFlows::MapDrive() {
  if (!settings_) return;
  COperationScope operation(operations_);
  settings_->MapNetworkDrive(Parts());
}

void MainWindowFlows::UnmapDrive() {
  if (!settings_) return;
  settings_->UnmapNetworkDrive(Parts());
}

void MainWindowFlows::About() {
  settings::qt::NormalCursor pointer;
  CAboutDlg about(&window_);
  about.exec();
}

// The language and BitTorrent flows wait on the device; the widget flow only
// writes a file and opens another.

void MainWindowFlows::Language() {
  if (!addons_) return;
  COperationScope operation(operations_);
  addons_->Flows().OnLanguageButton(Parts());
}

void MainWindowFlows::BitTorrent() {
  if (!addons_ || !settings_) return;
  COperationScope operation(operations_);
  addons_->Flows().OnBitTorrentButton(Parts());
}

void MainWindowFlows::Widget() {
  if (!addons_) return;
  addons_->Flows().OnWidgetButton(Parts());
}

}  // namespace tarvix::app
