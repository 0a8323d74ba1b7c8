// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/CommandTable.h"

#include <algorithm>
#include <cctype>

#include "tools/cli/Discover.h"
#include "tools/cli/Doctor.h"
#include "tools/cli/Info.h"
#include "tools/cli/InstallBitTorrent.h"
#include "tools/cli/InstallLanguage.h"
#include "tools/cli/SetDhcp.h"
#include "tools/cli/SetStatic.h"

namespace tarvix::cli {

// Fresh instances on every call, so a verb's parsed state never carries over; this order is the
// order of the usage and of the help list.
std::vector<std::unique_ptr<Command>> AllCommands() {
  std::vector<std::unique_ptr<Command>> list;
  list.push_back(std::make_unique<Discover>());
  list.push_back(std::make_unique<Info>());
  list.push_back(std::make_unique<SetStatic>());
  list.push_back(std::make_unique<SetDhcp>());
  list.push_back(std::make_unique<InstallLanguage>());
  list.push_back(std::make_unique<InstallBitTorrent>());
  list.push_back(std::make_unique<Doctor>());
  return list;
}

// Builds every verb, moves the match out of the temporary list and lets the others be destroyed on
// return.
std::unique_ptr<Command> FindCommand(std::string_view name) {
  for (auto& command : AllCommands())
    if (command->Name() == name) return std::move(command);
  return nullptr;
}

// The first line starts with "usage: tarvix " and later lines with seven spaces, the width of
// "usage: ", so every "tarvix" lines up.
std::string UsageText() {
  std::string text;
  for (const auto& command : AllCommands()) {
    text += text.empty() ? "usage: tarvix " : "       tarvix ";
    text.append(command->Name()).append(" ").append(command->Arguments()).append("\n");
  }
  text += "       tarvix VERB --help\n";
  text += "       tarvix --help | --version\n";
  return text;
}

std::string HelpText() {
  std::string text = UsageText();
  text += "\nFinds the network storage devices on the local network and manages them.\n\n";
  // One column for the phrases, two spaces after the longest verb.
  size_t column = 0;
  // For example, if "discover" were the longest name, its 8 characters would make the column 10.
  for (const auto& command : AllCommands()) column = std::max(column, command->Name().size() + 2);
  for (const auto& command : AllCommands()) {
    const std::string help = command->Help();
    std::string name(command->Name());
    // Pads with spaces up to the column and never cuts, since the column is at least every name's
    // length plus two.
    name.resize(column, ' ');
    // Only the first line of each verb's help goes into this list.
    text.append("  ").append(name).append(help.substr(0, help.find('\n'))).append("\n");
  }
  text +=
      "\nThe set verbs try the administrator password empty first, then take it from\n"
      "TARVIX_PASSWORD, or ask for it on the terminal.\n";
  return text;
}

// The first line of the help is a phrase for the verb list; alone it reads as a
// sentence.
std::string HelpText(const Command& command) {
  std::string text("usage: tarvix ");
  text.append(command.Name()).append(" ").append(command.Arguments()).append("\n\n");
  const std::string help = command.Help();
  const size_t end = help.find('\n');
  // "search once and list every device found\n..." becomes "Search once and list every device
  // found." followed by the rest unchanged.
  text += static_cast<char>(std::toupper(static_cast<unsigned char>(help[0])));
  // Takes the rest of the first line after its initial letter, adds the full stop, then appends
  // the help from its first newline onward, so the blank line and the options keep their layout.
  text.append(help.substr(1, end - 1)).append(".").append(help.substr(end));
  return text;
}

}  // namespace tarvix::cli
