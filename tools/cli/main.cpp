#include <iostream>

#include "platform/StandardStreams.h"
#include "platform/SystemServices.h"
#include "protocol/Clock.h"
#include "tools/cli/Tool.h"

int main(int argc, char** argv) {
  tarvix::platform::UseExactStandardStreams();
  const tarvix::platform::SystemBackends backends;
  tarvix::SystemClock clock;
  return tarvix::cli::RunTool(
      tarvix::cli::CliArgs(argv + 1, argv + argc),
      {std::cout, std::cerr, backends.Services(), clock, tarvix::cli::ProcessEnvironment()});
}
