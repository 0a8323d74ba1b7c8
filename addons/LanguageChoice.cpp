// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "addons/LanguageChoice.h"

#include "addons/AbandonFlow.h"
#include "addons/AddonMessages.h"
#include "addons/DeviceQuestion.h"
#include "addons/LanguageRows.h"
#include "protocol/FixedText.h"

namespace tarvix::addons {
namespace {

// The disk states the device reports for QueryIdeOk; the check below accepts only the values 1 to
// 5, and kReadyExtended is turned into kReady once the extended code pages are noted.
enum DiskState {
  kNoDisk = 1,
  kUnformatted = 2,
  kReady = 3,
  kUnicode = 4,
  kReadyExtended = 5,
};

// True only for a code page number that has a row in kLanguageRows, so the device's code page
// answer is accepted only for a listed code page.
bool IsListedCodepage(int codepage) { return RowOfCodepage(codepage).has_value(); }

}  // namespace

// When the disk check gives up the flow, the code page is never asked for and no row is
// preselected.
std::optional<int> LanguageChoice::OnInitDialog() {
  if (!CheckDiskState()) return std::nullopt;
  return CurrentCodepageRow();
}

bool LanguageChoice::CheckDiskState() {
  DeviceSession& session = context_.session;
  int state =
      AskDevice(context_, &AddonOperations::QueryIdeOk, session.ideOk, kLanguageCheckTries,
                kLanguageCheckPauseMs,
                [](const Answer& a) { return a.value >= kNoDisk && a.value <= kReadyExtended; })
          .value;
  // Cleared on every check, so a device that no longer answers 5 loses the extended rows an
  // earlier check allowed.
  context_.state.extendedCodepages = false;
  if (state == kReadyExtended) {
    context_.state.extendedCodepages = true;
    state = kReady;
    // The stored answer is rewritten as "3" too, so later readers of session.ideOk see a plain
    // ready disk.
    CopyField(session.ideOk, "3");
  }
  switch (state) {
    case kReady: return true;
    case kNoDisk: return AbandonFlow(context_, text::kNoHardDrives);
    case kUnformatted: return AbandonForFormatting(context_, host_);
    case kUnicode: return AbandonFlow(context_, text::kSupportsUnicode);
    // Any value outside the listed states.
    default: return AbandonFlow(context_, text::kNoMultiLanguage);
  }
}

int LanguageChoice::CurrentCodepageRow() {
  const int codepage =
      AskDevice(context_, &AddonOperations::QueryCodepage, context_.session.codepage,
                kLanguageCheckTries, kLanguageCheckPauseMs,
                [](const Answer& a) { return IsListedCodepage(a.value); })
          .value;
  // Example: 866 gives row 7; a code page with no row, such as 437, gives kWesternEuropeanRow, row
  // 2.
  return RowOfCodepage(codepage).value_or(kWesternEuropeanRow);
}

bool LanguageChoice::RefusedByFirmware(int row) const {
  // Example: without extended code pages, row 3 (865) is refused and row 2 (850) is not; a row
  // outside 0 to 8 is never refused here.
  return !context_.state.extendedCodepages && row >= 0 && row < kLanguageRowCount &&
         kLanguageRows[row].needsExtendedCodepages;
}

void LanguageChoice::OnSelectionChange(int row) {
  // Only a message: the selection stays, and OnOK checks the row again.
  if (RefusedByFirmware(row))
    context_.messages.Show(text::kCodepageNotInFirmware, text::kNoCaption,
                           settings::MessageIcon::None);
}

bool LanguageChoice::OnOK(std::optional<int> row) {
  if (!row || *row < 0 || *row >= kLanguageRowCount) return false;
  // Stored before the firmware check, so a refused row still leaves languageIndex set while the
  // dialog stays open.
  context_.state.languageIndex = *row;
  if (RefusedByFirmware(*row)) {
    context_.messages.Show(text::kCodepageNotInFirmware, text::kNoCaption,
                           settings::MessageIcon::None);
    return false;
  }
  return true;
}

// With flowAbandoned set, RefreshAfterAddon leaves the main window as it was.
void LanguageChoice::OnCancel() { context_.state.flowAbandoned = true; }

}  // namespace tarvix::addons
