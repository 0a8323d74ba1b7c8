// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>

#include "app/CIpAddressCtrl.h"
#include "app/ControlIds.h"
#include "app/MainDlgTemplate.h"
#include "app/WindowViews.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "skin/DialogUnits.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowControls.h"

namespace tarvix::testing {
namespace {

using app::ControlId;

QString AddressText(const CIpAddressCtrl* field) {
  QStringList octets;
  // Each octet field's text is joined with dots, so a blank control gives only dots.
  for (int i = 0; i < CIpAddressCtrl::kFieldCount; ++i) octets << field->Field(i)->text();
  return octets.join(QLatin1Char('.'));
}

QStringList ComboItems(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

void Click(CMainDlg& window, int id) {
  auto* button = qobject_cast<CSkinButton*>(window.Control(id));
  ASSERT_NE(button, nullptr) << id;
  button->click();
}

// These tests use MainWindowFixture's Open, sockets, protocol, drive service and system info as
// they are.
class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, FirstSearchEndsBeforeTheWindowFirstShows) {
  struct ShowProbe : QObject {
    int rowsAtShow = -1;
    bool searchEnabledAtShow = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      // The check `rowsAtShow < 0` makes only the first Show be recorded.
      if (event->type() == QEvent::Show && rowsAtShow < 0) {
        // The filter is installed only on the window, so `watched` is the CMainDlg.
        auto* window = static_cast<CMainDlg*>(watched);
        rowsAtShow = DeviceListOf(*window)->GetItemCount();
        // Checked, not assumed: a missing button leaves the flag false and fails below.
        QWidget* search = window->Control(app::kSearchButton);
        searchEnabledAtShow = search && search->isEnabled();
      }
      return false;
    }
  } probe;
  // The protocol and window are built by hand instead of through Open, so that the probe is in
  // place before the first show.
  protocol = std::make_unique<Protocol>(sockets, clock);
  protocol->network.StartNetwork();
  window = std::make_unique<CMainDlg>(*protocol, drives, system);
  window->installEventFilter(&probe);
  EXPECT_EQ(sockets.discoveries, 0);
  window->show();
  // Building the window starts no search, and showing it runs exactly one, which ends before the
  // Show event. That is why the probe sees both rows and an enabled Search button.
  EXPECT_EQ(sockets.discoveries, 1);
  EXPECT_EQ(probe.rowsAtShow, 2);
  EXPECT_TRUE(probe.searchEnabledAtShow);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarvix Storage Utility"));
  EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowTest, SearchEmptiesThePanelFirstAndResetsTheSelection) {
  CMainDlg& w = Open();
  ClickDeviceRow(RowOf("10.77.1.2"));
  ASSERT_EQ(w.Selection().DeviceSelected(), 1);
  ASSERT_EQ(VolumeListOf(w)->GetItemCount(), 2);
  ASSERT_FALSE(AddressFieldOf(w)->IsBlank());

  QWidget* search = w.Control(app::kSearchButton);
  ASSERT_NE(search, nullptr);
  bool emptiedBeforeSearch = false;
  // This runs at the moment of discovery, so it captures the panel exactly as the search found it.
  sockets.onDiscover = [&] {
    emptiedBeforeSearch = DeviceListOf(w)->GetItemCount() == 0 &&
                          VolumeListOf(w)->GetItemCount() == 0 && AddressFieldOf(w)->IsBlank() &&
                          NetmaskFieldOf(w)->IsBlank() && GatewayFieldOf(w)->IsBlank() &&
                          PortComboOf(w)->count() == 0 && !PortComboOf(w)->isEnabled() &&
                          !search->isEnabled();
  };
  Click(w, app::kSearchButton);
  EXPECT_TRUE(emptiedBeforeSearch);
  EXPECT_EQ(w.Selection().DeviceSelected(), 0);
  EXPECT_EQ(DeviceListOf(w)->GetItemCount(), 2);
  // Search is disabled during discovery and enabled again once the rows are back.
  EXPECT_TRUE(search->isEnabled());
}

TEST_F(MainWindowTest, DeviceRowsShowNameAddressNetmaskGateway) {
  CMainDlg& w = Open();
  const int row = RowOf("10.77.1.2");
  ASSERT_GE(row, 0);
  EXPECT_EQ(DeviceListOf(w)->GetItemText(row, 0), QStringLiteral("NAS"));
  EXPECT_EQ(DeviceListOf(w)->GetItemText(row, 2), QStringLiteral("255.255.255.0"));
  EXPECT_EQ(DeviceListOf(w)->GetItemText(row, 3), QStringLiteral("10.77.1.1"));
}

TEST_F(MainWindowTest, ClickShowsTheDevicesDetails) {
  CMainDlg& w = Open();
  ClickDeviceRow(RowOf("10.77.1.2"));
  EXPECT_EQ(w.Selection().Host(), "10.77.1.2");
  EXPECT_STREQ(protocol->session.selectedAddress, "10.77.1.2");
  EXPECT_EQ(w.Selection().Device().model, "NAS-2");
  EXPECT_EQ(AddressText(AddressFieldOf(w)), QStringLiteral("10.77.1.2"));
  EXPECT_EQ(AddressText(NetmaskFieldOf(w)), QStringLiteral("255.255.255.0"));
  EXPECT_EQ(AddressText(GatewayFieldOf(w)), QStringLiteral("10.77.1.1"));
  EXPECT_EQ(ComboItems(PortComboOf(w)), QStringList{QStringLiteral("LAN")});
  EXPECT_EQ(PortComboOf(w)->currentIndex(), 0);
  EXPECT_EQ(DhcpComboOf(w)->currentText(), QStringLiteral("Disable"));
  EXPECT_TRUE(AddressFieldOf(w)->isEnabled());
  EXPECT_EQ(VolumeListOf(w)->GetItemText(1, 0), QStringLiteral("photo"));
  // Clicking a row sends these three queries, in this order.
  EXPECT_EQ(sockets.queries, (std::vector<uint8_t>{20, 3, 19}));
}

// A device may write anything into its texts: the rows stay one line each,
// and the flows get the device's own bytes.
TEST_F(MainWindowTest, DeviceTextShowsOnOneLineAndReachesTheFlowsUnchanged) {
  ScriptedDevice odd = MakeDevice("A\tB\x1b[2J\nC", "10.77.1.40", "10.77.1.1");
  odd.shareText = "v\x1bol";
  odd.portText = "L\tAN:10.77.1.40:255.255.255.0:10.77.1.1:0";
  sockets.devices.push_back(odd);
  CMainDlg& w = Open();
  const int row = RowOf("10.77.1.40");
  ASSERT_GE(row, 0);
  // Tab, escape and line feed are shown as their Unicode control pictures (U+2409, U+241B,
  // U+240A). Only the display changes: the name, the role data and the item data keep the raw
  // bytes.
  EXPECT_EQ(DeviceListOf(w)->GetItemText(row, 0), QStringLiteral(u"A\u2409B\u241b[2J\u240aC"));
  ClickDeviceRow(row);
  EXPECT_EQ(w.Selection().Device().name, "A\tB\x1b[2J\nC");
  EXPECT_EQ(VolumeListOf(w)->GetItemText(0, 0), QStringLiteral(u"v\u241bol"));
  EXPECT_EQ(VolumeListOf(w)->topLevelItem(0)->data(0, app::kDeviceTextRole).toByteArray(),
            QByteArray("v\x1bol"));
  EXPECT_EQ(ComboItems(PortComboOf(w)), QStringList{QStringLiteral(u"L\u2409AN")});
  EXPECT_EQ(PortComboOf(w)->itemData(0).toByteArray(), QByteArray("L\tAN"));
}

TEST_F(MainWindowTest, TwoPortDeviceFoundThroughItsSecondPort) {
  sockets.devices.push_back(TwoPortDevice());
  CMainDlg& w = Open();
  // The device was found through its second port, so index 1 is selected. With two ports, the
  // selector is enabled.
  ClickDeviceRow(RowOf("10.77.1.12"));
  EXPECT_EQ(ComboItems(PortComboOf(w)),
            (QStringList{QStringLiteral("LAN1"), QStringLiteral("LAN2")}));
  EXPECT_EQ(PortComboOf(w)->currentIndex(), 1);
  EXPECT_TRUE(PortComboOf(w)->isEnabled());
  EXPECT_EQ(AddressText(AddressFieldOf(w)), QStringLiteral("10.77.1.12"));
}

TEST_F(MainWindowTest, DeviceWithoutPortsDisablesThePortSelector) {
  CMainDlg& w = Open();
  ClickDeviceRow(RowOf("10.77.1.3"));
  EXPECT_EQ(PortComboOf(w)->count(), 0);
  EXPECT_FALSE(PortComboOf(w)->isEnabled());
  // The device reports no ports to list, yet its address and the DHCP flag "1" are still kept in
  // the session's first port.
  EXPECT_STREQ(protocol->session.lanInfo.ports[0].address, "10.77.1.3");
  EXPECT_STREQ(protocol->session.lanInfo.ports[0].dhcpFlag, "1");
}

TEST_F(MainWindowTest, DhcpOnDisablesTheAddressFieldsUntilTheUserChoosesDisable) {
  CMainDlg& w = Open();
  ClickDeviceRow(RowOf("10.77.1.3"));
  EXPECT_EQ(DhcpComboOf(w)->currentIndex(), 1);
  for (CIpAddressCtrl* f : {AddressFieldOf(w), NetmaskFieldOf(w), GatewayFieldOf(w)})
    EXPECT_FALSE(f->isEnabled());
  DhcpComboOf(w)->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the test
  // emits it by hand to run the window's handler.
  emit DhcpComboOf(w)->activated(0);
  for (CIpAddressCtrl* f : {AddressFieldOf(w), NetmaskFieldOf(w), GatewayFieldOf(w)})
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(MainWindowTest, GatewayOfZeroOrNothingLeavesItsFieldBlank) {
  sockets.devices.push_back(MakeDevice("NoGateway", "10.77.1.4"));
  CMainDlg& w = Open();
  for (const char* address : {"10.77.1.3", "10.77.1.4"}) {
    ClickDeviceRow(RowOf("10.77.1.2"));
    ClickDeviceRow(RowOf(address));
    EXPECT_TRUE(GatewayFieldOf(w)->IsBlank()) << address;
    EXPECT_FALSE(AddressFieldOf(w)->IsBlank()) << address;
  }
}

TEST_F(MainWindowTest, VolumeLocationShowsTheLetterThatMapsTheShare) {
  struct Case {
    std::vector<std::pair<char, std::string>> mappings;
    QString expected;
  };
  const Case cases[] = {
      {{{'K', "\\\\10.77.1.2\\music"}, {'G', "\\\\10.77.1.2\\music"}}, QStringLiteral("G:")},
      {{{'M', "\\\\nas\\MUSIC"}}, QStringLiteral("M:")},
      {{{'M', "\\\\other\\music"}}, QString()},
  };
  for (const Case& c : cases) {
    // Each case starts from empty drives, and the window is reset at the end so that the next Open
    // builds a new one on the new mappings.
    drives = {};
    for (const auto& [letter, remote] : c.mappings) drives.MapRemote(letter, remote);
    CMainDlg& w = Open();
    ClickDeviceRow(RowOf("10.77.1.2"));
    EXPECT_EQ(VolumeListOf(w)->GetItemText(0, 1), c.expected);
    window.reset();
  }
}

TEST_F(MainWindowTest, WithEveryLetterInUseNoDriveLetterIsSelected) {
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (letter < 'K')
      drives.SetDrive(letter, platform::DriveType::Fixed);
    else
      drives.MapRemote(letter, std::string("\\\\nas\\share") + letter);
  }
  CMainDlg& w = Open();
  // C to J are local and K to Z are mapped, so only the 'Z'-'K'+1 = 16 network letters are listed,
  // from Z down, and with no free letter nothing is selected.
  ASSERT_EQ(DriveComboOf(w)->count(), 'Z' - 'K' + 1);
  EXPECT_EQ(DriveComboOf(w)->itemText(0), QStringLiteral("Z: \\\\nas\\shareZ"));
  EXPECT_EQ(DriveComboOf(w)->currentIndex(), -1);
}

TEST_F(MainWindowTest, FirstFreeLetterIsSelected) {
  drives.MapRemote('Z', "\\\\nas\\music");
  CMainDlg& w = Open();
  // Z is mapped, so Y at index 1 is the first free letter and is selected.
  EXPECT_EQ(DriveComboOf(w)->itemText(1), QStringLiteral("Y:"));
  EXPECT_EQ(DriveComboOf(w)->currentIndex(), 1);
}

TEST_F(MainWindowTest, SelectedRowScrolledAboveTheTopIsNotFound) {
  // Twenty more devices (22 rows in all) make the list long enough to scroll.
  for (int i = 10; i < 30; ++i)
    sockets.devices.push_back(MakeDevice("n", "10.77.1." + std::to_string(i)));
  CMainDlg& w = Open();
  CSkinListCtrl* list = DeviceListOf(w);
  list->setCurrentItem(list->topLevelItem(0));
  EXPECT_EQ(app::WindowViews::FindSelectedRow(*list), 0);
  list->scrollToItem(list->topLevelItem(list->GetItemCount() - 1));
  // The scroll only takes effect once events are processed. Until then the top index would still
  // be 0.
  QApplication::processEvents();
  ASSERT_GT(list->GetTopIndex(), 0);
  // Row 0 is still selected but lies above the new top, so the search returns the row count.
  EXPECT_EQ(app::WindowViews::FindSelectedRow(*list), list->GetItemCount());
}

TEST_F(MainWindowTest, ClickWithoutARowOrOnAVanishedDeviceChangesNothing) {
  CMainDlg& w = Open();
  DeviceListOf(w)->clearSelection();
  // The handler is called directly, first with no row selected and then on a row whose device the
  // protocol has cleared. Neither case sends a query or fills the address field.
  w.OnClickDeviceList();
  EXPECT_EQ(w.Selection().DeviceSelected(), 0);
  EXPECT_TRUE(sockets.queries.empty());

  DeviceListOf(w)->setCurrentItem(DeviceListOf(w)->topLevelItem(0));
  protocol->devices.ClearDevices();
  w.OnClickDeviceList();
  EXPECT_EQ(w.Selection().DeviceSelected(), 0);
  EXPECT_TRUE(sockets.queries.empty());
  EXPECT_TRUE(w.Selection().Host().empty());
  EXPECT_TRUE(AddressFieldOf(w)->IsBlank());
}

TEST_F(MainWindowTest, HiddenControlsAreNeverVisible) {
  sockets.devices.push_back(TwoPortDevice());
  CMainDlg& w = Open();
  // The two-port device would enable the port selector, and Search rebuilds the panel. The hidden
  // controls must stay invisible through both, while the device list alone is shown.
  ClickDeviceRow(RowOf("10.77.1.12"));
  Click(w, app::kSearchButton);
  for (int id : {app::kLanguageButton, app::kBtButton, app::kWidgetButton, app::kPortCombo,
                 app::kDeviceList}) {
    QWidget* control = w.Control(id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->isVisible(), id == app::kDeviceList) << id;
  }
}

TEST_F(MainWindowTest, ControlsSitWhereTheTemplatePutsThem) {
  CMainDlg& w = Open();
  EXPECT_EQ(w.size(), app::kMainWindowSize);
  for (const app::TemplateControl& c : app::MainDialogTemplate().controls) {
    if (c.id == app::kNoId) continue;
    QWidget* control = w.Control(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_EQ(control->property(app::kControlIdProperty).toInt(), c.id);
    const QRect expected = skin::DluToPixels(c.x, c.y, c.w, c.h);
    EXPECT_EQ(control->pos(), expected.topLeft()) << c.id;
    // Drop-downs have only their position checked against the template.
    if (c.kind != app::ControlKind::DropDown) {
      EXPECT_EQ(control->size(), expected.size()) << c.id;
    }
  }
  EXPECT_EQ(ComboItems(DhcpComboOf(w)),
            (QStringList{QStringLiteral("Disable"), QStringLiteral("Enable")}));
  EXPECT_EQ(DeviceListOf(w)->columnWidth(1), 85);
  QTreeWidgetItem* header = VolumeListOf(w)->headerItem();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->text(1), QStringLiteral("Location"));
}

TEST_F(MainWindowTest, ExitClosesTheSocketsAndTheCloseButtonDoesNot) {
  CMainDlg& w = Open();
  // Close only hides the window: no socket is closed and the found devices are kept.
  Click(w, app::kCloseButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(sockets.closedSockets, 0);
  EXPECT_EQ(protocol->devices.Count(), 2);

  window.reset();
  CMainDlg& again = Open();
  // Exit closes both sockets and empties the device list.
  Click(again, app::kExitButton);
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(sockets.closedSockets, 2);  // one sending and one receiving socket
  EXPECT_TRUE(protocol->devices.IsEmpty());
}

TEST_F(MainWindowTest, SystemCloseRequestStopsTheNetwork) {
  CMainDlg& w = Open();
  // A close request from outside, unlike the Close button, stops the network and leaves no socket
  // open.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(sockets.OpenSocketCount(), 0);
}

TEST_F(MainWindowTest, DuringAnOperationInputIsHeldBackAndCloseWaits) {
  CMainDlg& w = Open();
  bool busyCursor = false;
  // Query 20 is the first query of a row click, so this runs in the middle of the operation: the
  // cursor is checked, Search is pressed and a close is requested.
  sockets.onQuery = [&](uint8_t command) {
    if (command != 20) return;
    busyCursor = QGuiApplication::overrideCursor() &&
                 QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    Click(w, app::kSearchButton);
    w.close();
  };
  ClickDeviceRow(RowOf("10.77.1.2"));
  EXPECT_TRUE(busyCursor);
  // The Search press during the operation is dropped, so only Open's search is counted, and the
  // click still fills the volume list.
  EXPECT_EQ(sockets.discoveries, 1);
  EXPECT_EQ(VolumeListOf(w)->GetItemCount(), 2);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The held-back close is delivered only by this event processing, after the operation has ended.
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(sockets.OpenSocketCount(), 0);
}

TEST_F(MainWindowTest, WindowShapeFollowsTheSize) {
  CMainDlg& w = Open();
  w.resize(400, 300);
  QApplication::processEvents();
  // The shape leaves out the whole top pixel row, which includes the corner, while a point one row
  // lower is inside.
  const QRegion shape = w.mask();
  EXPECT_TRUE(shape.contains(QPoint(200, 1)));
  EXPECT_FALSE(shape.contains(QPoint(0, 0)));
  EXPECT_FALSE(shape.contains(QPoint(200, 0)));
}

}  // namespace
}  // namespace tarvix::testing
