// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/AbandonFlow.h"

#include "addons/AddonMessages.h"
#include "platform/ShellOpener.h"

namespace tarvix::addons {

// Shows the message before setting flowAbandoned. The false it returns lets a device check end
// with `return AbandonFlow(...)` as its own refusal.
bool AbandonFlow(AddonContext& context, const char* message) {
  context.messages.Show(message, text::kNoCaption, settings::MessageIcon::None);
  context.state.flowAbandoned = true;
  return false;
}

// The result of RunHidden is not checked: the flow counts as abandoned whether or not the web
// pages opened.
bool AbandonForFormatting(AddonContext& context, const std::string& host) {
  context.messages.Show(text::kFormatHardDrive, text::kNoCaption, settings::MessageIcon::None);
  context.launcher.RunHidden(DeviceWebPagesCommand(host));
  context.state.flowAbandoned = true;
  return false;
}

std::string DeviceWebPagesCommand(const std::string& host) {
  return std::string(platform::ShellOpener()) + " http://" + host;
}

}  // namespace tarvix::addons
