// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/Doctor.h"

#include <ostream>

#include "doctor/Diagnose.h"
#include "platform/SystemServices.h"
#include "protocol/Protocol.h"
#include "tools/cli/DoctorReport.h"
#include "tools/cli/Utils.h"

namespace tarvix::cli {

// The parse is handed to ParseJsonOption with this verb's name, and that call is what sets json_.
bool Doctor::Parse(const CliArgs& args, std::ostream& err) {
  return ParseJsonOption(args, Name(), json_, err);
}

int Doctor::Run(CliContext& context) {
  // Diagnose runs the one search round from the protocol, the sockets and the firewall facts. The
  // hints are then derived from the finished diagnosis, so this call has to come first.
  const doctor::Diagnosis diagnosis =
      doctor::Diagnose(context.protocol, context.system.sockets, context.system.firewall);
  const std::vector<doctor::Hint> hints = doctor::HintsFor(diagnosis);
  if (json_)
    PrintDoctorJson(context.out, diagnosis, hints);
  else
    PrintDoctorText(context.out, diagnosis, hints);
  // The exit status depends on the listed devices alone: if any device is listed the result is
  // kSuccess, even when interfaces failed.
  return diagnosis.devices.empty() ? kFailure : kSuccess;
}

}  // namespace tarvix::cli
