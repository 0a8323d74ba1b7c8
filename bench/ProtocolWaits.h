// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the protocol's wait benchmarks measure, shared by the Google Benchmark
// program of the Linux build and the plain program that every build makes (a
// cross build has no Google Benchmark): the silent waits of every operation with
// their nominal times, and the simulated devices whose held-back answers show how
// soon an exchange returns once its answer is there.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/Protocol.h"

namespace tarvix::bench {

// A search round: 50 ms, 32 polls of 10 ms, 31 pauses of 20 ms.
inline constexpr double kSearchSeconds = 0.99;

// An operation against a silent device: its flush polls, (miss limit + 1) polls of
// 10 ms and (miss limit) pauses of 100 ms.
double NominalWait(int flushPolls, int missLimit);

struct SilentWait {
  const char* name;
  double nominalSeconds;
  std::function<void(Protocol&)> run;
};

// Every operation's wait for a device that never answers.
const std::vector<SilentWait>& SilentWaits();

// Simulated devices on link 1 whose login answers are held back by a delay fault, so
// that each lands somewhere else in the exchange's steps (poll 0-10 ms, pause 10-110,
// poll 110-120, pause 120-220, ...): in a pause the old design saw it only at the next
// poll, up to 110 ms later.
struct DelayedDevice {
  int delayMs;
  std::uint8_t last;  // address 10.77.1.last; section number = last - 19
};
std::span<const DelayedDevice> DelayedDevices();

// The simulator's configuration of the delayed devices (tarvix-devsim on link 1).
std::string DelayedDevicesConfig();

double SecondsSince(std::chrono::steady_clock::time_point start);

// The protocol on the given sockets, started, with its trace off.
class WaitLab {
 public:
  explicit WaitLab(SocketApi& sockets);
  ~WaitLab();
  WaitLab(const WaitLab&) = delete;
  WaitLab& operator=(const WaitLab&) = delete;

  // Lists the device when it is not listed yet and selects it.
  void Select(const char* name, const char* address, const std::uint8_t* id);
  // A device that is listed but never answers (a search in between empties the list).
  void ListSilentDevice();

  // One silent wait, to its end: its wall time in seconds.
  double TimeSilentWait(const SilentWait& wait);
  // One login against a delayed device: the exchange's time less the delay (the
  // answer's way from the simulator's send to the exchange's return, plus the
  // request's way and the simulator's own timer); none when it did not answer.
  std::optional<double> ReplyLatency(const DelayedDevice& device);

  SystemClock clock;
  Protocol protocol;
};

}  // namespace tarvix::bench
