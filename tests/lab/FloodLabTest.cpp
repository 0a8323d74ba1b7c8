// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Searches and queries of the command-line tool while the device's link carries a
// flood of 50,000 foreign datagrams a second (tarvix-flood: other hosts' requests,
// discovery replies to them, junk; never a reply of type 4 or 6). Every search lists
// the device, every query gets its answer, and every run ends within its nominal
// time + 5 %: the protocol's waits as they are defined (a search 0.99 s; a query at
// most its flush, its polls and its pauses). The tool's own start and stop, which
// the protocol does not time (and which a sanitized build makes slow), are measured
// alongside under the same flood, with a run that starts the network and ends before
// any wait, and added. The flood's rate and the tool's CPU share are printed.
//
// TARVIX_FLOOD_ROUNDS (default 1) repeats the runs; bench/flood_bench.sh runs many.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/lab/LabFixture.h"

namespace tarvix::lab {
namespace {

constexpr int kFloodRate = 50000;
constexpr double kMargin = 1.05;
// Nominal waits: a search is 50 ms, 32 polls of 10 ms and 31 pauses of 20 ms; a query
// with miss limit m is 11 flush polls, m + 1 polls and m pauses of 100 ms.
constexpr double kSearchSeconds = 0.99;
double QuerySeconds(int missLimit) { return 0.11 + (missLimit + 1) * 0.01 + missLimit * 0.1; }

struct ToolRun {
  int status = -1;
  std::string out;
  double wall = 0;
  double cpu = 0;
};

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class FloodLabTest : public LabFixture {
 protected:
  std::string Tool() const { return BuildDir() + "/tools/cli/tarvix"; }
  std::string FloodOut() const { return LogPath(1) + ".flood"; }

  void StartFlood() {
    std::string pidFile = FloodOut() + ".pid";
    // Bounded by itself (at most 120 s); stopped as soon as the runs are over.
    std::string command = "'" + std::string(std::getenv("TARVIX_LAB_SCRIPT")) + "' exec '" +
                          std::getenv("TARVIX_LAB") + "' dev1 -- '" + BuildDir() +
                          "/tools/devsim/tarvix-flood' --interface 10.77.1.2 --rate " +
                          std::to_string(kFloodRate) + " --seconds 120 >'" + FloodOut() +
                          "' 2>&1 & echo $! >'" + pidFile + "'";
    ASSERT_EQ(RunCommand(command), 0);
    for (int step = 0;
         step < 100 && ReadWholeFile(FloodOut()).find("flooding") == std::string::npos; ++step)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(ReadWholeFile(FloodOut()).find("flooding"), std::string::npos)
        << ReadWholeFile(FloodOut());
    floodPid_ = std::atoi(ReadWholeFile(pidFile).c_str());
    ASSERT_GT(floodPid_, 0);
  }

  // Stops the flood and returns its summary line.
  std::string StopFlood() {
    if (floodPid_ > 0) RunCommand("kill -TERM " + std::to_string(floodPid_));
    floodPid_ = 0;
    for (int step = 0; step < 100; ++step) {
      std::string out = ReadWholeFile(FloodOut());
      size_t at = out.find("sent ");
      if (at != std::string::npos && out.find('\n', at) != std::string::npos)
        return out.substr(at, out.find('\n', at) - at);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ReadWholeFile(FloodOut());
  }

  void TearDown() override {
    StopFlood();
    LabFixture::TearDown();
  }

  ToolRun Timed(const std::string& arguments) {
    ToolRun run;
    const double cpuBefore = ChildrenCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    run.status = RunCommand(Tool() + " " + arguments, &run.out);
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpu = ChildrenCpuSeconds() - cpuBefore;
    return run;
  }

  int floodPid_ = 0;
};

TEST_F(FloodLabTest, SearchesAndQueriesHoldUpUnderAFlood) {
  StartSim(1, R"(
[Keeper]
address = 10.77.1.20
reply_type = 8
model = NV-A20
shares = HDD_1:Public
port = LAN1:10.77.1.20:255.255.255.0::0
ssl = 1
domain = WORKGROUP
codepage = 936
ideok = 3
sharename = HDD_1
bt_firmware = 2
)");
  StartFlood();
  const char* roundsText = std::getenv("TARVIX_FLOOD_ROUNDS");
  const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 1;
  // A search, then the eight queries of `info`: its own search, the ports and the
  // shares (miss limit 20), codepage (10), and five more of 20.
  const double infoNominal = kSearchSeconds + 7 * QuerySeconds(20) + QuerySeconds(10);
  double wall = 0, cpu = 0, worstSearch = 0, worstInfo = 0;
  const auto floodStart = std::chrono::steady_clock::now();
  // An unknown option ends `discover` after the network has started, before any wait.
  double startup = 0;
  for (int n = 0; n < 3; ++n) startup = std::max(startup, Timed("discover --no-such-option").wall);
  for (int round = 0; round < rounds; ++round) {
    for (int n = 0; n < 3; ++n) {
      ToolRun search = Timed("discover");
      EXPECT_EQ(search.status, 0);
      EXPECT_EQ(search.out, "Keeper\t10.77.1.20\t255.255.255.0\t\tNV-A20\n") << "round " << round;
      EXPECT_LE(search.wall, startup + kMargin * kSearchSeconds) << "round " << round;
      worstSearch = std::max(worstSearch, (search.wall - startup) / kSearchSeconds);
      wall += search.wall;
      cpu += search.cpu;
    }
    ToolRun info = Timed("info 10.77.1.20 --json");
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out,
              R"({"address": "10.77.1.20", "ports": [{"name": "LAN1", "address": "10.77.1.20", )"
              R"("netmask": "255.255.255.0", "gateway": "", "dhcp": "0"}, {"name": "", )"
              R"("address": "", "netmask": "", "gateway": "", "dhcp": ""}], "shares": )"
              R"(["HDD_1", "Public"], "ssl": "1", "domain": "WORKGROUP", "codepage": "936", )"
              R"("ideok": "3", "sharename": "HDD_1", "bt_firmware": "2"})"
              "\n")
        << "round " << round;
    EXPECT_LE(info.wall, startup + kMargin * infoNominal);
    worstInfo = std::max(worstInfo, info.wall);
    wall += info.wall;
    cpu += info.cpu;
  }
  const double floodSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - floodStart).count();
  const std::string summary = StopFlood();
  std::printf("flood: %s (runs took %.2f s of it)\n", summary.c_str(), floodSeconds);
  std::printf(
      "tool start and stop: %.1f ms; searches: worst %.3f x 0.99 s after it; "
      "info: worst %.2f s (nominal %.2f s)\n",
      1000 * startup, worstSearch, worstInfo, infoNominal);
  std::printf("tool CPU share during the flood: %.1f %%\n", 100 * cpu / wall);
  RecordProperty("cpu_share_percent", std::to_string(100 * cpu / wall));
  // The flood ran through every run: it was stopped only after them.
  EXPECT_NE(summary.find("sent "), std::string::npos) << summary;
}

}  // namespace
}  // namespace tarvix::lab

int main(int argc, char** argv) { return tarvix::lab::LabMain(argc, argv); }
