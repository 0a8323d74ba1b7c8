// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/FakeAddonDialogs.h"

#include <string>

#include "addons/AddonState.h"
#include "addons/InstallationRunner.h"
#include "addons/LanguageChoice.h"

namespace tarvix::testing {
namespace {

// Loading view given to the runner. Closing the dialog and stopping a timer only leave lines in
// the journal, so a test sees when and how the runner ended its loading.
class JournalLoadingView final : public addons::LoadingView {
 public:
  explicit JournalLoadingView(Journal& journal) : journal_(journal) {}
  void CloseDialog() override { journal_.push_back("close loading"); }
  void StopTimer(int timerId) override {
    journal_.push_back("stop timer " + std::to_string(timerId));
  }

 private:
  Journal& journal_;
};

}  // namespace

// Calls the runner exactly once, at the timer id it reports itself, as a single tick of the
// loading dialog.
void FakeAddonDialogs::RunLoading(addons::InstallationRunner& runner) {
  const int timer = runner.TimerId();
  journal_.push_back("loading " + std::to_string(timer));
  JournalLoadingView view(journal_);
  runner.OnTimer(timer, view);
}

addons::LanguageDialogResult FakeAddonDialogs::RunLanguage(addons::LanguageChoice& choice) {
  journal_.push_back("language dialog");
  // No initial row means the dialog's own checks failed, so it returns GaveUp before any scripted
  // row is used or a preselection is recorded.
  const std::optional<int> initial = choice.OnInitDialog();
  if (!initial) return addons::LanguageDialogResult::GaveUp;
  preselected.push_back(*initial);
  std::optional<int> row;
  if (!languageRows.empty()) {
    row = languageRows.front();
    languageRows.pop_front();
  }
  // An empty script or a scripted none leaves row empty and falls through to Cancel. A row equal
  // to the preselection sends no selection change. For example, initial 2 with script {5} gives
  // OnSelectionChange(5) then OnOK(5). If OnOK refuses the row, Cancel follows.
  if (row) {
    if (*row != *initial) choice.OnSelectionChange(*row);
    if (choice.OnOK(*row)) return addons::LanguageDialogResult::Chosen;
  }
  choice.OnCancel();
  return addons::LanguageDialogResult::Cancelled;
}

void FakeAddonDialogs::RunRestart(addons::AddonState& state) {
  journal_.push_back("restart");
  state.flowAbandoned = false;
}

void FakeAddonDialogs::RunWidget(addons::AddonState& state) {
  journal_.push_back("widget prompt");
  state.widgetDownload = widgetAnswer;
}

void FakeAddonDialogs::RunModelSelect(addons::AddonState& state) {
  journal_.push_back("model choice");
  state.modelChoice = modelAnswer;
}

}  // namespace tarvix::testing
