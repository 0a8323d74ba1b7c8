// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CMainDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>

#include "app/ControlIds.h"
#include "app/DisplayName.h"
#include "app/MainDlgTemplate.h"
#include "app/WindowShape.h"
#include "protocol/Protocol.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "skin/SkinBitmaps.h"
#include "skin/SkinFonts.h"

using namespace tarvix::app;
using namespace tarvix::skin;

namespace {

CSkinDialog::Settings MainWindowSkin() {
  CSkinDialog::Settings skin;
  skin.backgroundId = tarvix::skin::kBgMainWindow;
  skin.mode = CSkinDialog::BackgroundMode::Stretched;
  skin.labelColour = QColor(0, 0, 0);
  skin.dragByClientArea = true;
  return skin;
}

}  // namespace

// The buttons in the order of the window's template.
const CMainDlg::ButtonRow CMainDlg::kButtons[] = {
    {kExitButton, kFaceExit, kFaceExitLit, &CMainDlg::OnExit},
    {kAboutButton, kFaceAbout, kFaceAboutLit, &CMainDlg::OnAbout},
    {kApplyButton, kFaceApply, kFaceApplyLit, &CMainDlg::OnApply},
    {kBtButton, kFaceBitTorrent, kFaceBitTorrentLit, &CMainDlg::OnBitTorrent},
    {kCloseButton, kFaceClose, kFaceCloseLit, &CMainDlg::reject},
    {kMinimizeButton, kFaceMinimize, kFaceMinimizeLit, &CMainDlg::OnMinimize},
    {kLanguageButton, kFaceLanguage, kFaceLanguageLit, &CMainDlg::OnLanguage},
    {kWebButton, kFaceWeb, kFaceWebLit, &CMainDlg::OnWebManagement},
    {kUnmapButton, kFaceDisconnect, kFaceDisconnectLit, &CMainDlg::OnUnmapDrive},
    {kMapButton, kFaceConnect, kFaceConnectLit, &CMainDlg::OnMapDrive},
    {kWidgetButton, 0, 0, &CMainDlg::OnWidget},
    {kSearchButton, kFaceSearch, kFaceSearchLit, &CMainDlg::OnSearch},
};

CMainDlg::CMainDlg(tarvix::Protocol& protocol, tarvix::platform::DriveService& drives,
                   const tarvix::platform::SystemInfo& system, QWidget* parent)
    : CSkinDialog(MainWindowSkin(), parent), protocol_(protocol) {
  // A pop-up without caption or frame that still has its own taskbar button.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  resize(kMainWindowSize);
  setFont(tarvix::skin::TemplateFont());
  controls_ = BuildMainDlgControls(*this);
  flows_ =
      std::make_unique<MainWindowFlows>(*this, controls_, operations_, protocol, drives, system);
  ConnectHandlers();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::AttachSettings(const tarvix::settings::SettingsServices& services,
                              const SettingsTalkers& talkers) {
  flows_->AttachSettings(services, talkers);
}

void CMainDlg::AttachAddons(const AddonServices& services, const AddonTalkers& talkers) {
  flows_->AttachAddons(services, talkers);
}

QWidget* CMainDlg::Control(int id) const { return FindControl(*this, id); }

void CMainDlg::ConnectHandlers() {
  for (const ButtonRow& row : kButtons) {
    // A click that arrives while an operation runs would cut into it: it is dropped.
    connect(controls_.Button(row.id), &QAbstractButton::clicked, this,
            [this, handler = row.handler] {
              if (!operations_.IsBusy()) (this->*handler)();
            });
  }
  connect(controls_.deviceList, &CSkinListCtrl::Clicked, this, [this] {
    if (!operations_.IsBusy()) OnClickDeviceList();
  });
  // Only a choice by the user counts; selecting by program stays silent.
  connect(controls_.dhcpCombo, &QComboBox::activated, this, [this] { OnDhcpChoice(); });
}

void CMainDlg::setVisible(bool visible) {
  // The window is set up, and has searched once, before it first shows.
  if (visible && !initialised_) {
    initialised_ = true;
    OnInitDialog();
  }
  CSkinDialog::setVisible(visible);
}

void CMainDlg::OnInitDialog() {
  setWindowTitle(QString::fromLatin1(tarvix::app::kDisplayName));
  icon_ = QIcon(QStringLiteral(":/res/icon-128.png"));
  setWindowIcon(icon_);
  deviceListFont_ = tarvix::skin::ListFont();
  volumeListFont_ = tarvix::skin::ListFont();
  controls_.deviceList->AttachScrollBars();
  controls_.volumeList->AttachScrollBars();
  SetUpLists();
  SetButtonFaces();
  flows_->Start();
}

void CMainDlg::SetUpLists() {
  CSkinListCtrl* devices = controls_.deviceList;
  CSkinListCtrl* volumes = controls_.volumeList;
  devices->SetFullRowSelect(true);
  devices->setFont(deviceListFont_);
  devices->InsertColumn(0, QStringLiteral("Name"), 94);
  devices->InsertColumn(1, QStringLiteral("IP"), 85);
  devices->InsertColumn(2, QStringLiteral("Netmask"), 85);
  devices->InsertColumn(3, QStringLiteral("Gateway"), 85);
  volumes->SetFullRowSelect(true);
  volumes->setFont(volumeListFont_);
  volumes->InsertColumn(0, QStringLiteral("Volume Name"), 120);
  volumes->InsertColumn(1, QStringLiteral("Location"), 111);
  devices->SetTextColor(Qt::black);
  volumes->SetTextColor(Qt::black);
}

void CMainDlg::SetButtonFaces() {
  // The highlighted face shows pressed and hovered, the normal one disabled. The
  // widget button has no faces: it stays a flat fill.
  for (const ButtonRow& row : kButtons) {
    if (row.normalFace == 0) continue;
    controls_.Button(row.id)->SetFaces(row.normalFace, row.litFace, row.litFace, row.normalFace);
  }
}

void CMainDlg::OnSearch() { flows_->Search(); }
void CMainDlg::OnClickDeviceList() { flows_->ClickDevice(); }
void CMainDlg::OnDhcpChoice() { flows_->DhcpChoice(); }
void CMainDlg::OnApply() { flows_->Apply(); }
void CMainDlg::OnWebManagement() { flows_->WebManagement(); }
void CMainDlg::OnMapDrive() { flows_->MapDrive(); }
void CMainDlg::OnUnmapDrive() { flows_->UnmapDrive(); }
void CMainDlg::OnAbout() { flows_->About(); }
void CMainDlg::OnLanguage() { flows_->Language(); }
void CMainDlg::OnBitTorrent() { flows_->BitTorrent(); }
void CMainDlg::OnWidget() { flows_->Widget(); }

void CMainDlg::OnExit() {
  protocol_.devices.ReleaseDevices();
  protocol_.network.StopNetwork();
  done(QDialog::Rejected);
}

void CMainDlg::OnMinimize() { showMinimized(); }

void CMainDlg::OnCloseRequest() { protocol_.network.StopNetwork(); }

void CMainDlg::keyPressEvent(QKeyEvent* event) {
  // The dialog keys: Enter ends the window as accepted, Escape as cancelled.
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    accept();
    return;
  }
  CSkinDialog::keyPressEvent(event);
}

void CMainDlg::closeEvent(QCloseEvent* event) {
  // The system's close request must not close the sockets under a running
  // exchange: it is taken up again when the operation has ended.
  if (operations_.IsBusy()) {
    event->ignore();
    operations_.WhenIdle(
        [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
    return;
  }
  OnCloseRequest();
  CSkinDialog::closeEvent(event);
}

void CMainDlg::resizeEvent(QResizeEvent* event) {
  CSkinDialog::resizeEvent(event);
  setMask(MakeWindowShape(width(), height()));
  update();
}
