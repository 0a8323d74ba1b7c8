// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/InstallLanguage.h"

#include <optional>
#include <ostream>

#include "addons/LanguageRows.h"
#include "tools/cli/AddonTool.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {
namespace {

// "one of 950 936 ...": the code pages the verb takes, in the dialog's order.
std::string CodepageChoice() {
  // Each row's code page is appended after a space, in kLanguageRows order.
  std::string text = "one of";
  for (const addons::LanguageRow& language : addons::kLanguageRows)
    text.append(" ").append(language.codepage);
  return text;
}

}  // namespace

// The help is built at run time, so the code pages it names come from the same table that Parse
// accepts.
std::string InstallLanguage::Help() const {
  return "install language support for a code page; the device restarts\n\n"
         "  ADDRESS   the device's address as discover lists it\n"
         "  CODEPAGE  " +
         CodepageChoice() + "\n  --wait    wait out the device's restart, with a progress line\n";
}

bool InstallLanguage::Parse(const CliArgs& args, std::ostream& err) {
  std::vector<std::string> values;
  for (const std::string& arg : args) {
    // --wait may appear anywhere among the arguments.
    if (arg == "--wait")
      wait_ = true;
    else if (arg.empty() || arg[0] != '-')
      values.push_back(arg);
    else {
      err << "tarvix install-language: unexpected argument '" << arg << "'\n";
      return false;
    }
  }
  // Exactly two values are needed: ADDRESS first, then CODEPAGE.
  if (values.size() != 2) {
    err << "tarvix install-language: an ADDRESS and a CODEPAGE are needed\n";
    return false;
  }
  if (!CheckDottedAddress(values[0], Name(), "ADDRESS", err) ||
      !CheckGiven(values[1], Name(), "CODEPAGE", err))
    return false;
  // RowOfCodepage maps the code page text to its row in the table. An unknown code page is refused
  // with the full list of choices.
  const std::optional<int> row = addons::RowOfCodepage(values[1]);
  if (!row) {
    err << "tarvix install-language: CODEPAGE is " << CodepageChoice() << "\n";
    return false;
  }
  address_ = values[0];
  // The row index, not the code page text, is what AddonTool receives, together with wait_.
  row_ = *row;
  return true;
}

int InstallLanguage::Run(CliContext& context) {
  if (StandInsRefused(context) || !SelectListedDevice(context, address_)) return kFailure;
  AddonTool tool(context, address_, {row_, wait_});
  return ExitStatusOf(tool.InstallLanguage());
}

}  // namespace tarvix::cli
