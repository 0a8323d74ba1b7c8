// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ApplyLanSettings.h"

#include "settings/AdministratorCheck.h"
#include "settings/LanInput.h"
#include "settings/SettingsMessages.h"

namespace tarvix::settings {
namespace {

// The device's result is not shown: the search that follows tells whether it
// answers at its old or its new address.
LanApplyResult SendStatic(SettingsContext& context, DeviceSearch& search) {
  const bool sent = context.operations.SetStaticAddress();
  search.Search();
  return sent ? LanApplyResult::Applied : LanApplyResult::NotAcknowledged;
}

LanApplyResult SendDhcp(SettingsContext& context, DeviceSearch& search) {
  if (!VerifyAdministrator(context)) return LanApplyResult::Stopped;
  if (!context.operations.SetDhcp()) {
    context.messages.Show(text::kDhcpFailed, text::kCaptionError, MessageIcon::Stop);
    return LanApplyResult::DhcpFailed;
  }
  context.messages.Show(text::kDhcpEnabled, text::kCaptionConfirm, MessageIcon::Information);
  search.Search();
  return LanApplyResult::Applied;
}

// Checks first, password second: a typing mistake never costs a login round.
LanApplyResult SendChecked(SettingsContext& context, LanForm& form, DeviceSearch& search) {
  if (!CheckLanInput(form, context.messages, context.session)) return LanApplyResult::Stopped;
  if (!VerifyAdministrator(context)) return LanApplyResult::Stopped;
  return SendStatic(context, search);
}

}  // namespace

LanApplyResult ApplyLanSettings(SettingsContext& context, LanForm& form,
                                const WindowParts& window) {
  context.state.adminLoginMode = LoginMode::Administrator;
  if (!window.selection.DeviceSelected()) {
    context.messages.Show(text::kSelectDevice, text::kCaptionError, MessageIcon::Stop);
    return LanApplyResult::Stopped;
  }
  StoreLanFields(form.PortSelectorText(), form, context.session.lanInfo);
  // A device that reported its ports gets both entries, DHCP flags included.
  if (context.session.lanInfo.IsPresent()) return SendChecked(context, form, window.search);
  switch (form.DhcpChoice()) {
    case ReceiveDhcp::Disable: return SendChecked(context, form, window.search);
    case ReceiveDhcp::Enable: return SendDhcp(context, window.search);
    default: return LanApplyResult::Stopped;
  }
}

}  // namespace tarvix::settings
