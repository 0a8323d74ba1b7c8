// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How closely the protocol's waits follow their nominal times on real sockets, how
// little CPU they burn while waiting, how a search's time depends on the number of
// interfaces, and how soon an exchange returns once its answer has left the device.
// Runs only inside the network lab, best with four links:
//   lab/lab.sh run 4 -- build/bench/protocol_wait_bench
// Waits against a silent device (listed at 10.77.1.250, which nothing plays) run to
// their ends; the latency benchmarks use a simulated device at 10.77.1.20 whose login
// answer is held back by a delay fault.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/ProtocolWaits.h"
#include "tests/mock/FirstAddresses.h"
#include "tests/support/LabGuard.h"

namespace {

using tarvix::bench::DelayedDevice;
using tarvix::bench::DelayedDevices;
using tarvix::bench::SecondsSince;
using tarvix::bench::SilentWait;
using tarvix::bench::SilentWaits;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Lab {
  explicit Lab(size_t interfaces = 8) : sockets(interfaces) {}
  tarvix::testing::FirstAddresses sockets;
  tarvix::bench::WaitLab waits{sockets};
};

Lab& TheLab() {
  static Lab lab;
  return lab;
}

void MeasureWait(benchmark::State& state, double nominalSeconds,
                 const std::function<double(tarvix::bench::WaitLab&)>& timed) {
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    double cpuStart = CpuSeconds();
    wall += timed(TheLab().waits);
    cpu += CpuSeconds() - cpuStart;
  }
  double n = static_cast<double>(state.iterations());
  state.counters["wall_ratio"] = wall / n / nominalSeconds;
  state.counters["cpu_share"] = cpu / wall;
}

void DiscoveryRound(benchmark::State& s) {
  MeasureWait(s, tarvix::bench::kSearchSeconds, [](tarvix::bench::WaitLab& lab) {
    lab.ListSilentDevice();
    const auto start = std::chrono::steady_clock::now();
    lab.protocol.Search();
    return SecondsSince(start);
  });
}

// A search over the first N interfaces: one round, whatever N is.
void SearchInterfaces(benchmark::State& state) {
  Lab lab(static_cast<size_t>(state.range(0)));
  if (lab.waits.protocol.network.Interfaces().count != state.range(0)) {
    state.SkipWithError("the lab has fewer links (run it with lab/lab.sh run 4)");
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    lab.waits.protocol.Search();
    wall += SecondsSince(start);
  }
  state.counters["interfaces"] = static_cast<double>(state.range(0));
  state.counters["wall_ratio"] =
      wall / static_cast<double>(state.iterations()) / tarvix::bench::kSearchSeconds;
}

// The exchange should return as soon as the answer is there (latency_ms: see
// WaitLab::ReplyLatency).
void ReplyLatency(benchmark::State& state) {
  const DelayedDevice& device = DelayedDevices()[static_cast<size_t>(state.range(0))];
  double worst = 0, total = 0;
  for (auto _ : state) {
    const auto latency = TheLab().waits.ReplyLatency(device);
    if (!latency) {
      state.SkipWithError("the simulated device did not answer");
      return;
    }
    total += *latency;
    worst = std::max(worst, *latency);
  }
  state.counters["delay_ms"] = device.delayMs;
  state.counters["latency_ms"] = 1000 * total / static_cast<double>(state.iterations());
  state.counters["worst_latency_ms"] = 1000 * worst;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The delayed devices on link 1, for the latency benchmarks; false when they cannot run.
bool StartDelayedDevices() {
  const std::string config = "/run/tarvix-lab/" + Env("TARVIX_LAB") + "/bench-delayed.conf";
  std::ofstream out(config);
  out << tarvix::bench::DelayedDevicesConfig();
  out.close();
  return std::system(("'" + Env("TARVIX_LAB_SCRIPT") + "' sim '" + Env("TARVIX_LAB") + "' 1 '" +
                      config + "' >/dev/null")
                         .c_str()) == 0;
}

void StopDevices() {
  std::system(("'" + Env("TARVIX_LAB_SCRIPT") + "' stop-sims '" + Env("TARVIX_LAB") + "'").c_str());
}

void RegisterBenchmarks(bool delayedDevice) {
  benchmark::RegisterBenchmark("DiscoveryRound", DiscoveryRound)
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("SearchInterfaces", SearchInterfaces)
      ->Arg(1)
      ->Arg(2)
      ->Arg(4)
      ->Iterations(5)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  for (const SilentWait& wait : SilentWaits()) {
    benchmark::RegisterBenchmark(
        ("Silent/" + std::string(wait.name)).c_str(),
        [&wait](benchmark::State& s) {
          MeasureWait(s, wait.nominalSeconds,
                      [&wait](tarvix::bench::WaitLab& lab) { return lab.TimeSilentWait(wait); });
        })
        ->Iterations(wait.nominalSeconds > 5 ? 1 : 2)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  if (delayedDevice)
    benchmark::RegisterBenchmark("ReplyLatency", ReplyLatency)
        ->DenseRange(0, static_cast<int>(DelayedDevices().size()) - 1)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  std::string why;
  if (!tarvix::lab::InsideLab(&why)) {
    std::printf("SKIPPED: %s (run it through lab/lab.sh run 4 -- %s)\n", why.c_str(),
                "protocol_wait_bench");
    return 77;
  }
  const bool delayed = StartDelayedDevices();
  if (!delayed) std::printf("no simulated device: the latency benchmark is left out\n");
  benchmark::Initialize(&argc, argv);
  RegisterBenchmarks(delayed);
  benchmark::RunSpecifiedBenchmarks();
  if (delayed) StopDevices();
  return 0;
}
