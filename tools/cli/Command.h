// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvix {
struct Protocol;
}
namespace tarvix::platform {
struct SystemServices;
}

namespace tarvix::cli {

// A variable of the process environment by name; none when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// What every verb of the command-line tool works with; the network is started.
struct CliContext {
  Protocol& protocol;
  std::ostream& out;
  std::ostream& err;
  const platform::SystemServices& system;
  const EnvironmentLookup& environment;
};

using CliArgs = std::vector<std::string>;

// Exit statuses shared by the verbs.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;

// One verb of the tool: its name, its usage line and what it does. A run reads
// the arguments first and starts the network only when they are sound, so a
// mistake in them never opens a socket.
class Command {
 public:
  virtual ~Command() = default;
  // "discover", "set-static", ...
  virtual std::string_view Name() const = 0;
  // The arguments after the name, as the usage shows them: "ADDRESS [--json]".
  virtual std::string_view Arguments() const = 0;
  // What the verb does in one line, then its arguments and options, one a line.
  virtual std::string Help() const = 0;
  // Takes the arguments after the name; prints what is wrong to `err` and returns
  // false on a usage error.
  virtual bool Parse(const CliArgs& args, std::ostream& err) = 0;
  // Does the work on the arguments Parse took.
  virtual int Run(CliContext& context) = 0;
};

}  // namespace tarvix::cli
