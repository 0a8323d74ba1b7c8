// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainDlgTemplate.h"

#include <array>

#include "app/ControlIds.h"

namespace tarvix::app {
namespace {

using K = ControlKind;

// Each entry places one control in dialog units: id, kind, x, y, width, height, whether it shows,
// and its text. Labels carry kNoId, and the port selector and the language, BitTorrent and widget
// buttons start hidden. The DHCP combo lists Disable before Enable, which
// WindowLanForm::DhcpChoice and WindowViews::ShowDhcp read as indexes 0 and 1. The array's size
// must equal the entry count, since a missing entry would be value-initialized with a null text.
constexpr std::array<TemplateControl, 25> kControls{{
    {kDeviceList, K::List, 14, 44, 179, 61, true, ""},
    {kSearchButton, K::Button, 211, 44, 68, 16, true, ""},
    {kWebButton, K::Button, 211, 64, 68, 16, true, ""},
    {kPortCombo, K::DropDown, 50, 120, 65, 49, false, ""},
    {kLanguageButton, K::Button, 133, 115, 62, 19, false, ""},
    {kBtButton, K::Button, 203, 109, 62, 20, false, ""},
    {kWidgetButton, K::Button, 202, 102, 62, 21, false, ""},
    {kNoId, K::Label, 14, 148, 14, 8, true, "I P :"},
    {kAddressField, K::AddressField, 50, 145, 100, 13, true, ""},
    {kNoId, K::Label, 14, 164, 32, 8, true, "Netmask :"},
    {kNetmaskField, K::AddressField, 50, 161, 100, 13, true, ""},
    {kNoId, K::Label, 14, 180, 38, 8, true, "Gateway :"},
    {kGatewayField, K::AddressField, 50, 177, 100, 13, true, ""},
    {kNoId, K::Label, 165, 147, 51, 8, true, "Receive DHCP :"},
    {kDhcpCombo, K::DropDown, 219, 145, 59, 49, true, "Disable\nEnable"},
    {kApplyButton, K::Button, 211, 164, 68, 16, true, ""},
    {kNoId, K::Label, 195, 220, 78, 8, true, "Available Drive Letters :"},
    {kDriveCombo, K::DropDown, 195, 232, 84, 110, true, ""},
    {kVolumeList, K::List, 14, 221, 157, 61, true, ""},
    {kMapButton, K::Button, 211, 250, 68, 16, true, ""},
    {kUnmapButton, K::Button, 211, 270, 68, 16, true, ""},
    {kAboutButton, K::Button, 133, 309, 68, 16, true, ""},
    {kExitButton, K::Button, 211, 309, 68, 16, true, ""},
    {kMinimizeButton, K::Button, 258, 3, 12, 10, true, ""},
    {kCloseButton, K::Button, 271, 3, 12, 10, true, ""},
}};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
DialogTemplate MainDialogTemplate() { return {287, 329, kControls}; }

}  // namespace tarvix::app
