// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainDlgControls.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

#include "app/CIpAddressCtrl.h"
#include "app/ControlIds.h"
#include "app/MainDlgTemplate.h"
#include "skin/CSkinButton.h"
#include "skin/CSkinListCtrl.h"
#include "skin/DialogUnits.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinBitmaps.h"
#include "skin/WindowSections.h"

namespace tarvix::app {
namespace {

// The template runs "Gateway :" two units into its address field: a label ends
// where the control it names begins, which still leaves room for its text.
QRect EndBefore(QRect label, const QRect& next) {
  if (label.intersects(next) && next.left() > label.left()) label.setRight(next.left() - 1);
  return label;
}

// The name a label gives the control it stands before. The template spaces out
// "I P" for its look; read aloud it is the abbreviation, so letters standing
// alone are closed up.
QString SpokenLabel(const QString& text) {
  static const QRegularExpression spacedLetters(QStringLiteral("(?<=\\b\\w) (?=\\w\\b)"));
  return QString(text).remove(spacedLetters);
}

void NameByLabel(QLabel* label, QWidget* control) {
  const QString name = SpokenLabel(label->text());
  skin::NameByLabel(label, control, name);
  if (auto* field = qobject_cast<CIpAddressCtrl*>(control)) field->SetAccessibleLabel(name);
}

// A list is named after the section heading of the background above it.
QString HeadingAbove(const QRect& area) {
  QString title;
  int nearest = -1;
  const int width = skin::FindSkinBitmap(skin::kBgMainWindow).width;
  for (const skin::WindowSection& section : skin::MainWindowSections()) {
    const int bottom = skin::SectionRule(section, width).bottom();
    if (bottom < area.top() && bottom > nearest) {
      nearest = bottom;
      title = QString::fromLatin1(section.title);
    }
  }
  return title;
}

// The order in which Tab walks the controls: the sections from the top, in each
// the left column, then the right one, then the bottom strip and the title
// buttons. Controls that are hidden or disabled are passed over.
constexpr int kTabOrder[] = {
    kDeviceList,  kSearchButton, kWebButton,    kPortCombo,      kLanguageButton,
    kBtButton,    kWidgetButton, kAddressField, kNetmaskField,   kGatewayField,
    kDhcpCombo,   kApplyButton,  kVolumeList,   kDriveCombo,     kMapButton,
    kUnmapButton, kAboutButton,  kExitButton,   kMinimizeButton, kCloseButton,
};

void SetTabOrder(const QWidget& window) {
  QWidget* previous = nullptr;
  for (int id : kTabOrder) {
    QWidget* control = FindControl(window, id);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

QComboBox* MakeDropDown(QWidget& window, const TemplateControl& control) {
  auto* combo = new QComboBox(&window);
  const QString items = QString::fromLatin1(control.text);
  if (!items.isEmpty()) combo->addItems(items.split(QLatin1Char('\n')));
  // A drop-down made from a template starts without a selection.
  combo->setCurrentIndex(-1);
  combo->setMaxVisibleItems(qMax(1, skin::DluToPixelsY(control.h) / 16));
  return combo;
}

QWidget* MakeControl(QWidget& window, const TemplateControl& control, MainDlgControls& made) {
  switch (control.kind) {
    case ControlKind::List: {
      auto* list = new CSkinListCtrl(&window);
      (control.id == kDeviceList ? made.deviceList : made.volumeList) = list;
      return list;
    }
    case ControlKind::AddressField: {
      auto* field = new CIpAddressCtrl(&window);
      if (control.id == kAddressField) made.addressField = field;
      if (control.id == kNetmaskField) made.netmaskField = field;
      if (control.id == kGatewayField) made.gatewayField = field;
      return field;
    }
    case ControlKind::Label: return new QLabel(QString::fromLatin1(control.text), &window);
    case ControlKind::DropDown: {
      QComboBox* combo = MakeDropDown(window, control);
      if (control.id == kPortCombo) made.portCombo = combo;
      if (control.id == kDhcpCombo) made.dhcpCombo = combo;
      if (control.id == kDriveCombo) made.driveCombo = combo;
      return combo;
    }
    case ControlKind::Button: break;
  }
  auto* button = new CSkinButton(&window);
  made.buttons[control.id] = button;
  return button;
}

QRect PlaceOf(const TemplateControl& control, const QWidget& widget) {
  QRect area = skin::DluToPixels(control.x, control.y, control.w, control.h);
  // A drop-down's template height is that of its open list; closed, the box keeps
  // its own height.
  if (control.kind == ControlKind::DropDown) area.setHeight(widget.sizeHint().height());
  // "Netmask :" and "Receive DHCP :" need a few pixels more than the template
  // gives them even in Arial's widths (a Windows label wraps its colon out of
  // sight there), so a label grows to its text, into the free space before the
  // control that follows it.
  if (control.kind == ControlKind::Label)
    area.setWidth(qMax(area.width(), widget.sizeHint().width()));
  return area;
}

}  // namespace

CSkinButton* MainDlgControls::Button(int id) const {
  const auto found = buttons.find(id);
  return found == buttons.end() ? nullptr : found->second;
}

MainDlgControls BuildMainDlgControls(QWidget& window) {
  MainDlgControls made;
  QWidget* label = nullptr;  // the last label, until the control it names is placed
  for (const TemplateControl& control : MainDialogTemplate().controls) {
    QWidget* widget = MakeControl(window, control, made);
    const QRect area = PlaceOf(control, *widget);
    widget->setGeometry(area);
    if (label) {
      label->setGeometry(EndBefore(label->geometry(), area));
      NameByLabel(static_cast<QLabel*>(label), widget);
      label = nullptr;
    }
    if (control.kind == ControlKind::Label) label = widget;
    if (control.id != kNoId) {
      widget->setProperty(kControlIdProperty, control.id);
      widget->setObjectName(QStringLiteral("ctl%1").arg(control.id));
    }
    if (!control.visible) widget->setVisible(false);
  }
  for (CSkinListCtrl* list : {made.deviceList, made.volumeList})
    list->setAccessibleName(HeadingAbove(list->geometry()));
  SetTabOrder(window);
  return made;
}

QWidget* FindControl(const QWidget& window, int id) {
  return window.findChild<QWidget*>(QStringLiteral("ctl%1").arg(id), Qt::FindDirectChildrenOnly);
}

}  // namespace tarvix::app
