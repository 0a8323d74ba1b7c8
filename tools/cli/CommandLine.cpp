// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/CommandLine.h"

#include <algorithm>
#include <ostream>

#include "addons/StandInPayloads.h"
#include "tools/cli/CommandTable.h"

namespace tarvix::cli {
namespace {

// The licence as GNU programs state it, after the version line.
constexpr const char* kLicenceText =
    "Copyright (C) 2026 The Tarvix Storage Utility developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Serves both `tarvix -h` and the scan of a verb's arguments, so "-h" or "--help" anywhere after a
// verb means help, even where it might have been meant as an argument value.
bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }

// A request without a command: the status is the whole answer and the caller has nothing to run,
// so no socket is opened.
Request Answer(int status) { return Request{nullptr, status}; }

// --help and --version stand alone; anything after them is a mistake rather
// than something silently dropped.
Request ReadToolOption(const CliArgs& args, std::ostream& out, std::ostream& err) {
  // The caller passes this only non-empty arguments whose first one starts with "-"; a lone "-" or
  // "-x" lands in the unknown-option branch.
  const std::string& option = args[0];
  if (!IsHelp(option) && option != "--version") {
    err << "tarvix: unknown option '" << option << "'\n" << UsageText();
    return Answer(kUsageError);
  }
  // "tarvix --version extra" exits with status 2 and prints no version at all.
  if (args.size() > 1) {
    err << "tarvix: unexpected argument '" << args[1] << "' after " << option << "\n";
    return Answer(kUsageError);
  }
  out << (IsHelp(option) ? HelpText() : VersionText());
  return Answer(kSuccess);
}

}  // namespace

std::string VersionText() {
  return std::string("tarvix ") + TARVIX_VERSION + addons::BuildKindSuffix() + "\n" + kLicenceText;
}

// Tried in order: no arguments, then a leading dash as a tool option, then a verb name; only the
// last can yield a command.
Request ReadCommandLine(const CliArgs& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << UsageText();
    return Answer(kUsageError);
  }
  if (args[0].starts_with("-")) return ReadToolOption(args, out, err);
  std::unique_ptr<Command> command = FindCommand(args[0]);
  if (!command) {
    err << "tarvix: unknown command '" << args[0] << "'\n" << UsageText();
    return Answer(kUsageError);
  }
  const CliArgs rest(args.begin() + 1, args.end());
  // Help is checked before Parse, so "tarvix discover bogus --help" prints the verb's help and
  // exits 0 instead of reporting "bogus".
  if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
    out << HelpText(*command);
    return Answer(kSuccess);
  }
  // Parse has already written what is wrong to err; the usage line of this verb follows it.
  if (!command->Parse(rest, err)) {
    err << "usage: tarvix " << command->Name() << " " << command->Arguments() << "\n";
    return Answer(kUsageError);
  }
  return Request{std::move(command), kSuccess};
}

}  // namespace tarvix::cli
