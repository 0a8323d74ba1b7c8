// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/AddonTool.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "addons/AddonFlows.h"
#include "addons/AddonState.h"
#include "addons/EmbeddedPayloads.h"
#include "addons/InstallationRunner.h"
#include "addons/LanguageChoice.h"
#include "addons/ProtocolAddonOperations.h"
#include "addons/RestartProgress.h"
#include "addons/StandInPayloads.h"
#include "addons/WorkerClock.h"
#include "platform/SystemServices.h"
#include "protocol/FixedText.h"
#include "protocol/Protocol.h"
#include "settings/AdministratorCheck.h"
#include "settings/ProtocolOperations.h"
#include "settings/SettingsState.h"
#include "tools/cli/StreamMessageBoxes.h"
#include "tools/cli/TerminalLogin.h"
#include "tools/cli/ToolWindowParts.h"

namespace tarvix::cli {
namespace {

using addons::AddonState;

// This build's refusal of stand-in payloads, with the variable read from the
// tool's environment rather than the process's, so both checks see the same.
std::optional<std::string> StandInRefusalOf(const EnvironmentLookup& environment) {
  const std::optional<std::string> allow = environment(addons::kAllowStandInsVariable);
  return addons::StandInRefusal(addons::EmbeddedPayloadsAreStandIns(),
                                allow ? allow->c_str() : nullptr);
}

constexpr const char* kUnconfirmed =
    "The files were written, but the device did not confirm the installation.";

// A browser is no use to a terminal: the address it would open is printed.
class PrintingLauncher final : public addons::AddonLauncher {
 public:
  explicit PrintingLauncher(std::ostream& out) : out_(out) {}
  bool RunHidden(const std::string& commandLine) override {
    const auto blank = commandLine.find(' ');
    out_ << (blank == std::string::npos ? commandLine : commandLine.substr(blank + 1)) << "\n";
    return true;
  }
  bool OpenDocument(const std::string& path) override {
    out_ << path << "\n";
    return true;
  }

 private:
  std::ostream& out_;
};

// The restart progress as a line that fills up.
class ProgressLine final : public addons::ProgressBar {
 public:
  explicit ProgressLine(std::ostream& out) : out_(out) {}
  void SetRange(int lower, int upper) override {
    lower_ = lower;
    upper_ = upper;
    value_ = lower;
  }
  void SetStep(int step) override { step_ = step; }
  void StepIt() override {
    value_ = addons::SteppedPosition(value_, step_, lower_, upper_);
    out_ << "\rRestarting: " << value_ << "%" << std::flush;
  }

 private:
  std::ostream& out_;
  int lower_ = 0, upper_ = 100, value_ = 0, step_ = addons::kDefaultBarStep;
};

// The device's answer to the command that ends an installation ("866", "BT").
// The window goes on to the restart either way; the tool, like its set verbs,
// does not call an unconfirmed change a success.
class ConfirmingOperations final : public addons::AddonOperations {
 public:
  explicit ConfirmingOperations(DeviceCommands& commands) : inner_(commands) {}

  bool QueryIdeOk() override { return inner_.QueryIdeOk(); }
  bool QueryCodepage() override { return inner_.QueryCodepage(); }
  bool QueryShareName() override { return inner_.QueryShareName(); }
  bool QueryBtFirmware() override { return inner_.QueryBtFirmware(); }
  bool SendTextCommand(std::uint8_t command, std::string_view text) override {
    const bool result = inner_.SendTextCommand(command, text);
    if (command == addons::kCommandCodepage || command == addons::kCommandBitTorrent)
      finalConfirmed_ = result;
    return result;
  }

  bool FinalConfirmed() const { return finalConfirmed_; }

 private:
  addons::ProtocolAddonOperations inner_;
  bool finalConfirmed_ = false;
};

class NoLoadingView final : public addons::LoadingView {
 public:
  void CloseDialog() override {}
  void StopTimer(int) override {}
};

// The dialogs of the window, played by the tool's arguments: the language
// "dialog" checks the device and takes the language given, and is not offered
// again after a failed installation; the installation runs at once.
class ToolDialogs final : public addons::AddonDialogs {
 public:
  ToolDialogs(std::ostream& out, std::ostream& err, const ConfirmingOperations& operations,
              AddonTool::Options options)
      : out_(out), err_(err), operations_(operations), options_(options) {}

  void RunLoading(addons::InstallationRunner& runner) override {
    NoLoadingView view;
    runner.OnTimer(runner.TimerId(), view);
  }

  addons::LanguageDialogResult RunLanguage(addons::LanguageChoice& choice) override {
    if (asked_) return addons::LanguageDialogResult::Cancelled;
    asked_ = true;
    if (!choice.CheckDiskState()) return addons::LanguageDialogResult::GaveUp;
    if (!choice.OnOK(options_.codepageRow)) return addons::LanguageDialogResult::Cancelled;
    return addons::LanguageDialogResult::Chosen;
  }

  void RunRestart(AddonState& state) override {
    if (!operations_.FinalConfirmed()) {
      err_ << kUnconfirmed << "\n";
      return;
    }
    out_ << "The system is restarting. Please wait a moment.\n";
    if (!options_.waitForRestart) {
      state.flowAbandoned = false;
      return;
    }
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(addons::kRestartTimeMs);
    ProgressLine line(out_);
    addons::SteadyWorkerClock clock;
    addons::RestartProgressWorker(line, clock, state);
    std::this_thread::sleep_until(end);
    out_ << "\n";
  }

  void RunWidget(AddonState& state) override { state.widgetDownload = false; }
  void RunModelSelect(AddonState& state) override { state.modelChoice = addons::ModelChoice::None; }

 private:
  std::ostream& out_;
  std::ostream& err_;
  const ConfirmingOperations& operations_;
  AddonTool::Options options_;
  bool asked_ = false;
};

}  // namespace

struct AddonTool::Parts {
  Parts(CliContext& context, std::string address, Options options)
      : window(address, context.protocol.session),
        messages(context.out, context.err),
        operations(context.protocol.commands),
        dialogs(context.out, context.err, operations, options),
        launcher(context.out),
        settingsOperations(context.protocol.commands),
        login(context),
        settingsContext{
            context.protocol.session, settingsOperations, settingsState, messages, login,
            context.system.system},
        // The drives only authenticate before payloads are written: no drive
        // letter, no bookmark.
        flows(context.protocol.session, operations, context.protocol.network.GetClock(), messages,
              dialogs, {context.system.files, context.system.drives, launcher},
              [this] { return settings::VerifyAdministrator(settingsContext); }) {
    // The window's login dialog keeps the mode the last action left it in; the
    // tool has had no earlier action and asks only for a password, so the
    // administrator is the user, as in the set verbs.
    settingsState.adminLoginMode = settings::LoginMode::Administrator;
    flows.SetPayloadCheck(
        [&environment = context.environment] { return StandInRefusalOf(environment); });
    // A text command's acknowledgement is matched against the pending address,
    // which only an accepted LAN change sets; the window never has one here,
    // so it cannot tell an acknowledged command from a lost one. The tool
    // expects the answer from the device it talks to.
    CopyField(context.protocol.session.pendingAddress, address);
    flows.Context().written = [&out = context.out](const std::string& path, std::size_t bytes) {
      out << path << " (" << bytes << " bytes)\n";
    };
  }

  ToolWindowParts window;
  StreamMessageBoxes messages;
  ConfirmingOperations operations;
  ToolDialogs dialogs;
  PrintingLauncher launcher;
  settings::ProtocolOperations settingsOperations;
  settings::SettingsState settingsState;
  TerminalLogin login;
  settings::SettingsContext settingsContext;
  addons::AddonFlows flows;
};

AddonTool::AddonTool(CliContext& context, std::string address, Options options)
    : parts_(std::make_unique<Parts>(context, std::move(address), options)) {}

AddonTool::~AddonTool() = default;

addons::InstallOutcome AddonTool::InstallLanguage() {
  return Confirmed(parts_->flows.OnLanguageButton(parts_->window.Parts()));
}

addons::InstallOutcome AddonTool::InstallBitTorrent() {
  return Confirmed(parts_->flows.OnBitTorrentButton(parts_->window.Parts()));
}

addons::InstallOutcome AddonTool::Confirmed(addons::InstallOutcome outcome) const {
  const bool unconfirmed =
      outcome == addons::InstallOutcome::Installed && !parts_->operations.FinalConfirmed();
  return unconfirmed ? addons::InstallOutcome::Failed : outcome;
}

bool StandInsRefused(CliContext& context) {
  const std::optional<std::string> refusal = StandInRefusalOf(context.environment);
  if (refusal) context.err << *refusal << "\n";
  return refusal.has_value();
}

int ExitStatusOf(addons::InstallOutcome outcome) {
  return outcome == addons::InstallOutcome::Installed ? kSuccess : kFailure;
}

}  // namespace tarvix::cli
