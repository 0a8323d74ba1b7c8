// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The protocol's waits in plain figures, for every system the program is built
// for (Google Benchmark is not cross-built): each silent wait against its nominal
// time, a search round against its 990 ms, and how soon a login returns once the
// simulated device's held-back answer is there.
//   protocol_wait_figures --devices   the simulator configuration of the delayed
//                                     devices (link 1), for the script that starts them
//   protocol_wait_figures             the figures; inside the lab only
//   protocol_wait_figures --latency   the reply latencies alone (the waits take 90 s)
// Run it through bench/protocol-wait-figures.sh, which starts the devices in the lab
// (and the Windows build's .exe under Wine there). Exits 0 when every wait is within
// 1.05 of its nominal time and every reply returns within 5 ms, 1 otherwise, 77 when
// it cannot run here.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/ProtocolWaits.h"
#include "platform/StandardStreams.h"
#include "platform/SystemServices.h"

namespace {

using tarvix::bench::WaitLab;

constexpr double kWaitTolerance = 1.05;
constexpr double kLatencyLimitMs = 5;
constexpr int kSearchRounds = 3;
constexpr int kLatencyRounds = 10;

// The lab's host namespace has the lab's links and nothing else: every address of
// the interface table is one of the lab's 10.77.K.1. Anywhere else this program
// would send to the machine's own network, so it refuses before its first datagram.
bool OnlyLabAddresses(tarvix::SocketApi& sockets) {
  const auto addresses = sockets.LocalAddresses();
  return !addresses.empty() && std::all_of(addresses.begin(), addresses.end(), [](auto& a) {
    return std::string_view(a).starts_with("10.77.");
  });
}

bool ReportWait(const char* name, double nominal, double seconds) {
  const double ratio = seconds / nominal;
  const bool ok = ratio <= kWaitTolerance && ratio >= 1 / kWaitTolerance;
  std::printf("%-18s %9.1f %9.1f %7.3f  %s\n", name, 1000 * nominal, 1000 * seconds, ratio,
              ok ? "ok" : "OUT OF BOUNDS");
  return ok;
}

bool SilentWaits(WaitLab& lab) {
  std::printf("%-18s %9s %9s %7s\n", "wait", "nominal", "measured", "ratio");
  bool ok = true;
  double search = 0;
  for (int i = 0; i < kSearchRounds; ++i) {
    lab.ListSilentDevice();
    const auto start = std::chrono::steady_clock::now();
    lab.protocol.Search();
    search += tarvix::bench::SecondsSince(start);
  }
  ok &= ReportWait("DiscoveryRound", tarvix::bench::kSearchSeconds, search / kSearchRounds);
  for (const tarvix::bench::SilentWait& wait : tarvix::bench::SilentWaits()) {
    const int rounds = wait.nominalSeconds > 5 ? 1 : 2;
    double total = 0;
    for (int i = 0; i < rounds; ++i) total += lab.TimeSilentWait(wait);
    ok &= ReportWait(wait.name, wait.nominalSeconds, total / rounds);
  }
  return ok;
}

bool ReplyLatencies(WaitLab& lab) {
  std::printf("\n%-18s %9s %9s %9s\n", "reply latency", "delay", "mean", "worst");
  bool ok = true;
  for (const tarvix::bench::DelayedDevice& device : tarvix::bench::DelayedDevices()) {
    double total = 0, worst = 0;
    for (int i = 0; i < kLatencyRounds; ++i) {
      const auto latency = lab.ReplyLatency(device);
      if (!latency) {
        std::printf("the simulated device 10.77.1.%d did not answer\n", device.last);
        return false;
      }
      total += *latency;
      worst = std::max(worst, *latency);
    }
    const bool within = 1000 * worst < kLatencyLimitMs;
    std::printf("%-18s %9d %9.2f %9.2f  %s\n", ("10.77.1." + std::to_string(device.last)).c_str(),
                device.delayMs, 1000 * total / kLatencyRounds, 1000 * worst,
                within ? "ok" : "OUT OF BOUNDS");
    ok &= within;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  tarvix::platform::UseExactStandardStreams();
  if (argc == 2 && std::string_view(argv[1]) == "--devices") {
    std::fputs(tarvix::bench::DelayedDevicesConfig().c_str(), stdout);
    return 0;
  }
  const bool latencyOnly = argc == 2 && std::string_view(argv[1]) == "--latency";
  if (argc > 2 || (argc == 2 && !latencyOnly)) {
    std::fprintf(stderr, "usage: protocol_wait_figures [--devices | --latency]\n");
    return 2;
  }
  const char* lab = std::getenv("TARVIX_LAB");
  if (!lab || !*lab) {
    std::printf("SKIPPED: run it through bench/protocol-wait-figures.sh in the lab\n");
    return 77;
  }
  const tarvix::platform::SystemBackends backends;
  tarvix::SocketApi& sockets = backends.Services().sockets;
  if (!OnlyLabAddresses(sockets)) {
    std::printf("SKIPPED: this process sees addresses outside the lab\n");
    return 77;
  }
  WaitLab waits(sockets);
  const bool silent = latencyOnly || SilentWaits(waits);
  const bool latency = ReplyLatencies(waits);
  return silent && latency ? 0 : 1;
}
