// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/WidgetInstallation.h"

#include <gtest/gtest.h>

#include "platform/ShellOpener.h"
#include "tests/addons/AddonHarness.h"

namespace tarvix::addons {
namespace {

using testing::AddonHarness;

// Returns what the flow left in C:\ip.txt in the harness's file double, read as text, so tests can
// compare it with the address they expect.
std::string AddressFile(const AddonHarness& h) {
  const auto bytes = h.files.Bytes(R"(C:\ip.txt)");
  return std::string(bytes.begin(), bytes.end());
}

// Model names are matched character for character. A different case ("nv-a20"), a trailing space
// or an empty name finds no row and falls through to the model choice dialog. NV-A30 is expected
// to open a name without ".widget". Each case uses a fresh harness, so the journal counts only
// that run.
TEST(WidgetFlow, TheModelTableIsMatchedExactly) {
  struct Case {
    const char* model;
    const char* opened;  // null: the model choice decides
  };
  const Case cases[] = {
      {"NV-A20", "TARVIXEu_NVA20_Widget.widget"},
      {"NV-B40", "TARVIXEu_NVB40_Widget.widget"},
      {"NV-A10", "TARVIXEu_NVA10_Widget.widget"},
      {"NV-A30", "TARVIXEu_NVA30_Widget"},
      {"nv-a20", nullptr},
      {"NV-A20 ", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    AddonHarness h;
    h.window.Choose("10.77.1.2", c.model);
    h.flows.OnWidgetButton(h.window.Parts());
    // When the table has no match there must be exactly one "model choice" entry, and none when it
    // has one.
    EXPECT_EQ(h.Entries("model choice").size(), c.opened ? 0u : 1u) << c.model;
    EXPECT_EQ(h.Entries("open "), c.opened
                                      ? std::vector<std::string>{std::string("open ") + c.opened}
                                      : std::vector<std::string>{})
        << c.model;
  }
}

// "NV-Z99" is not in the table, so the dialog's answer alone decides which widget opens. None
// opens nothing.
TEST(WidgetFlow, TheModelChoiceOpensItsWidgetAndNoChoiceEndsSilently) {
  const std::pair<ModelChoice, const char*> choices[] = {
      {ModelChoice::NvA10, "TARVIXEu_NVA10_Widget.widget"},
      {ModelChoice::NvA20, "TARVIXEu_NVA20_Widget.widget"},
      {ModelChoice::NvB40, "TARVIXEu_NVB40_Widget.widget"},
      {ModelChoice::None, nullptr}};
  for (const auto& [choice, opened] : choices) {
    AddonHarness h;
    h.window.Choose("10.77.1.2", "NV-Z99");
    h.dialogs.modelAnswer = choice;
    h.flows.OnWidgetButton(h.window.Parts());
    EXPECT_EQ(h.Entries("open "), opened ? std::vector<std::string>{std::string("open ") + opened}
                                         : std::vector<std::string>{});
    // Even the None answer shows no message: the flow ends silently.
    EXPECT_TRUE(h.messages.shown.empty());
  }
}

TEST(WidgetFlow, TheAddressFileHoldsOnlyTheAddressOfTheRowFound) {
  AddonHarness h;
  h.window.Choose("10.77.1.9", "NV-A20");  // the details panel shows another device
  h.window.rowAddress = "10.77.1.23";
  h.files.Put(R"(C:\ip.txt)", std::vector<std::uint8_t>(40, 'x'));
  h.flows.OnWidgetButton(h.window.Parts());
  EXPECT_EQ(AddressFile(h), "10.77.1.23");
  // The device list gets focus before the file is created, and the file is closed before the
  // widget prompt.
  EXPECT_LT(h.At("focus device list"), h.At(R"(create C:\ip.txt)"));
  EXPECT_LT(h.At(R"(closed C:\ip.txt 10)"), h.At("widget prompt"));
}

// With no row address there is one warning, no address file and no prompt.
TEST(WidgetFlow, WithoutARowNoFileIsWritten) {
  AddonHarness h;
  h.window.rowAddress.reset();
  h.flows.OnWidgetButton(h.window.Parts());
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0],
            (tarvix::testing::JournalMessages::Shown{"Please select a server.", "Warning",
                                                     settings::MessageIcon::Exclamation}));
  EXPECT_FALSE(h.files.Exists(R"(C:\ip.txt)"));
  EXPECT_TRUE(h.Entries("widget prompt").empty());
}

// Answering the prompt with download runs the shell opener on the engine page. The address file is
// still written, with the harness's default row address 10.77.1.2.
TEST(WidgetFlow, DownloadOpensTheEnginePageAndNoWidget) {
  AddonHarness h;
  h.dialogs.widgetAnswer = true;
  h.flows.OnWidgetButton(h.window.Parts());
  EXPECT_EQ(AddressFile(h), "10.77.1.2");
  EXPECT_EQ(h.Entries("run "),
            std::vector<std::string>{"run " + std::string(platform::ShellOpener()) + " " +
                                     kWidgetEngineDownloadPage});
  EXPECT_TRUE(h.Entries("open ").empty());
}

// A launcher that cannot open the widget gives one warning, shown with the Information icon.
TEST(WidgetFlow, AWidgetThatCannotBeOpenedIsReported) {
  AddonHarness h;
  h.launcher.opens = false;
  h.flows.OnWidgetButton(h.window.Parts());
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0],
            (tarvix::testing::JournalMessages::Shown{"Execute widget file error!", "Warning",
                                                     settings::MessageIcon::Information}));
}

// A refused address file gives one error naming the path as the file double spells it ("fake:"
// prefix), and the flow stops before the prompt and before any open.
TEST(WidgetFlow, AnAddressFileThatCannotBeWrittenStopsTheFlow) {
  AddonHarness h;
  h.files.Refuse(R"(C:\ip.txt)");
  h.flows.OnWidgetButton(h.window.Parts());
  ASSERT_EQ(h.messages.shown.size(), 1u);
  EXPECT_EQ(h.messages.shown[0].text,
            "The device address could not be written to fake:C:\\ip.txt.\nThe widget needs it "
            "to find the device.");
  EXPECT_EQ(h.messages.shown[0].caption, "Error");
  EXPECT_TRUE(h.Entries("widget prompt").empty());
  EXPECT_TRUE(h.Entries("open ").empty());
}

}  // namespace
}  // namespace tarvix::addons
