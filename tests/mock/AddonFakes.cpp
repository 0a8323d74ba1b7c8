// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/mock/AddonFakes.h"

#include "protocol/FixedText.h"

namespace tarvix::testing {

// Scripted answers are used front first; once the script is empty, every call returns `then`,
// which may be empty. Example: a script of {"950"} with an empty `then` answers "950" once, then
// leaves every later query unanswered.
std::optional<std::string> QueryAnswers::Next() {
  if (script.empty()) return then;
  std::optional<std::string> next = script.front();
  script.pop_front();
  return next;
}

// The query name is journaled before the answer is looked up, so unanswered queries also appear in
// the journal; CopyField writes into the fixed-size session field of size N.
template <std::size_t N>
bool FakeAddonOperations::Answer(const char* name, QueryAnswers& answers, char (&field)[N]) {
  journal_.push_back(name);
  const std::optional<std::string> answer = answers.Next();
  // Like a real query, an unanswered one leaves the field as it was.
  if (!answer) return false;
  CopyField(field, *answer);
  return true;
}

// Each query pairs its own answer script with its own session field, so scripts of different
// queries never interfere.
bool FakeAddonOperations::QueryIdeOk() { return Answer("QueryIdeOk", ideOk, session_.ideOk); }
bool FakeAddonOperations::QueryCodepage() {
  return Answer("QueryCodepage", codepage, session_.codepage);
}
bool FakeAddonOperations::QueryShareName() {
  return Answer("QueryShareName", shareName, session_.shareName);
}
bool FakeAddonOperations::QueryBtFirmware() {
  return Answer("QueryBtFirmware", btFirmware, session_.btFirmware);
}

// The journal entry has the form "send 10 rw", the command number then the text; Sent reads it
// back in that form.
bool FakeAddonOperations::SendTextCommand(std::uint8_t command, std::string_view text) {
  journal_.push_back("send " + std::to_string(command) + " " + std::string(text));
  // As the protocol does until LAN settings were applied: the acknowledgement
  // cannot be matched; callers do not look.
  return false;
}

// Keeps journal order and strips the five-character "send " prefix, so only send entries come
// back, as "10 rw".
std::vector<std::string> FakeAddonOperations::Sent() const {
  std::vector<std::string> sent;
  for (const std::string& entry : EntriesStartingWith(journal_, "send "))
    sent.push_back(entry.substr(5));
  return sent;
}

// Records the command line and returns the configured runs flag, whatever the command.
bool FakeAddonLauncher::RunHidden(const std::string& commandLine) {
  journal_.push_back("run " + commandLine);
  return runs;
}

bool FakeAddonLauncher::OpenDocument(const std::string& path) {
  journal_.push_back("open " + path);
  return opens;
}

FakeAddonWindow::FakeAddonWindow(Journal& journal) : journal_(journal) {
  Choose("10.77.1.2", "NV-A20");
}

void FakeAddonWindow::Choose(const std::string& host, const std::string& model) {
  settings::SelectedDevice device;
  device.address = host;
  device.model = model;
  selection.Choose(device, session_);
}

// An empty rowAddress means no row is selected; otherwise the row is always named "NAS".
std::optional<settings::DeviceRow> FakeAddonWindow::SelectedDeviceRow() const {
  if (!rowAddress) return std::nullopt;
  return settings::DeviceRow{"NAS", *rowAddress};
}

// Only the text goes into the shared journal, in order with the other calls; shown keeps the text,
// caption and icon for closer checks.
void JournalMessages::Show(std::string_view text, std::string_view caption,
                           settings::MessageIcon icon) {
  journal_.push_back("message " + std::string(text));
  shown.push_back({std::string(text), std::string(caption), icon});
}

std::vector<std::string> JournalMessages::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& box : shown) texts.push_back(box.text);
  return texts;
}

// The pause is only recorded, never slept, so tests check waits without spending time on them.
void JournalClock::Pause(int milliseconds) {
  journal_.push_back("pause " + std::to_string(milliseconds));
  pauses.push_back(milliseconds);
}

}  // namespace tarvix::testing
