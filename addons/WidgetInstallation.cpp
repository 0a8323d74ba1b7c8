// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/WidgetInstallation.h"

#include <iterator>

#include "addons/AddonMessages.h"
#include "platform/ShellOpener.h"

namespace tarvix::addons {
namespace {

struct ModelWidget {
  const char* model;
  const char* file;
};

// In the order they are compared; the first match decides.
constexpr ModelWidget kModelWidgets[] = {
    {"NV-A20", "TARVIXEu_NVA20_Widget.widget"},
    {"NV-B40", "TARVIXEu_NVB40_Widget.widget"},
    {"NV-A10", "TARVIXEu_NVA10_Widget.widget"},
    {"NV-A30", "TARVIXEu_NVA30_Widget"},  // so named, without ".widget"
};

// The model choice offers NV-A10, NV-A20 and NV-B40, in this order.
constexpr int kChoiceRows[] = {2, 0, 1};

// The whole content of the file is the address: no line end, no terminator.
bool WriteAddressFile(platform::FileService& files, const std::string& address) {
  std::unique_ptr<platform::FileWriter> writer = files.Create(kAddressFile);
  if (!writer) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(address.data());
  const bool written = writer->Write({bytes, address.size()});
  return writer->Close() && written;
}

void ShowAddressFileError(AddonContext& context) {
  std::string where = context.files.SystemPath(kAddressFile);
  if (where.empty()) where = kAddressFile;
  std::string message(text::kAddressFileError);
  message.replace(message.find("%s"), 2, where);
  context.messages.Show(message, text::kCaptionError, settings::MessageIcon::Stop);
}

// The list takes the keyboard focus first; the row it finds is the one the
// user sees highlighted, which may not be the device the panel shows.
std::optional<std::string> FocusedRowAddress(settings::DeviceListView& devices) {
  devices.FocusDeviceList();
  const auto row = devices.SelectedDeviceRow();
  if (!row) return std::nullopt;
  return row->address;
}

std::optional<std::string> ChooseWidgetFile(AddonContext& context,
                                            const settings::WindowParts& window) {
  if (auto file = WidgetFileOfModel(window.selection.Device().model)) return file;
  context.dialogs.RunModelSelect(context.state);
  return WidgetFileOfChoice(context.state.modelChoice);
}

}  // namespace

std::optional<std::string> WidgetFileOfModel(const std::string& model) {
  for (const ModelWidget& row : kModelWidgets)
    if (model == row.model) return std::string(row.file);
  return std::nullopt;
}

std::optional<std::string> WidgetFileOfChoice(ModelChoice modelChoice) {
  const int place = static_cast<int>(modelChoice);
  if (place < 0 || place >= static_cast<int>(std::size(kChoiceRows))) return std::nullopt;
  return std::string(kModelWidgets[kChoiceRows[place]].file);
}

void OnWidgetButton(AddonContext& context, const settings::WindowParts& window) {
  const std::optional<std::string> address = FocusedRowAddress(window.devices);
  if (!address) {
    context.messages.Show(text::kSelectServer, text::kCaptionWarning,
                          settings::MessageIcon::Exclamation);
    return;
  }
  if (!WriteAddressFile(context.files, *address)) return ShowAddressFileError(context);
  context.dialogs.RunWidget(context.state);
  if (context.state.widgetDownload) {
    context.launcher.RunHidden(std::string(platform::ShellOpener()) + " " +
                               kWidgetEngineDownloadPage);
    return;
  }
  const std::optional<std::string> file = ChooseWidgetFile(context, window);
  if (!file) return;
  // The file name alone: the widget files live in the program's working folder.
  if (!context.launcher.OpenDocument(*file))
    context.messages.Show(text::kWidgetError, text::kCaptionWarning,
                          settings::MessageIcon::Information);
}

}  // namespace tarvix::addons
