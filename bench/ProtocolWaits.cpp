// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/ProtocolWaits.h"

#include <sstream>

#include "protocol/FixedText.h"

namespace tarvix::bench {

double NominalWait(int flushPolls, int missLimit) {
  return (flushPolls + missLimit + 1) * 0.01 + missLimit * 0.1;
}

namespace {

// Runs one operation for its wait alone: against a silent device it fails, as
// it should.
template <auto operation>
void Silently(Protocol& p) {
  // Calls the member-function pointer on the protocol's commands and discards its result, since
  // failure is the expected outcome here.
  static_cast<void>((p.commands.*operation)());
}

}  // namespace

const std::vector<SilentWait>& SilentWaits() {
  // Built once, on the first call; later calls return the same vector, so references to its
  // entries stay valid.
  static const std::vector<SilentWait> waits = {
      {"QueryCodepage", NominalWait(11, 10), Silently<&DeviceCommands::QueryCodepage>},
      {"QueryIdeOk", NominalWait(11, 20), Silently<&DeviceCommands::QueryIdeOk>},
      {"QueryShareName", NominalWait(11, 20), Silently<&DeviceCommands::QueryShareName>},
      {"QueryBtFirmware", NominalWait(11, 20), Silently<&DeviceCommands::QueryBtFirmware>},
      {"QueryDomain", NominalWait(11, 20), Silently<&DeviceCommands::QueryDomain>},
      {"QuerySsl", NominalWait(11, 20), Silently<&DeviceCommands::QuerySsl>},
      {"QueryShareList", NominalWait(11, 20), Silently<&DeviceCommands::QueryShareList>},
      {"QueryLanInfo", NominalWait(11, 20), Silently<&DeviceCommands::QueryLanInfo>},
      {"VerifyLogin", NominalWait(0, 10), Silently<&DeviceCommands::VerifyLogin>},
      {"SetDhcp", NominalWait(0, 100), Silently<&DeviceCommands::SetDhcp>},
      {"SetStaticAddress", NominalWait(0, 300),
       [](Protocol& p) {
         // The operation is given a pending address inside the lab's link 1 before it runs.
         CopyField(p.session.pendingAddress, "10.77.1.251");
         static_cast<void>(p.commands.SetStaticAddress());
       }},
      {"SendTextCommand", NominalWait(0, 10),
       [](Protocol& p) { static_cast<void>(p.commands.SendTextCommand(10, "rw")); }},
  };
  return waits;
}

std::span<const DelayedDevice> DelayedDevices() {
  static constexpr DelayedDevice kDelayed[] = {{15, 20}, {64, 21}, {105, 22}, {230, 23}};
  return kDelayed;
}

std::string DelayedDevicesConfig() {
  std::ostringstream out;
  for (const DelayedDevice& d : DelayedDevices())
    out << "[Delayed" << d.delayMs << "]\naddress = 10.77.1." << int{d.last}
        << "\nadmin_user = admin\nfault.4 = delay:" << d.delayMs << "\n";
  return out.str();
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  // duration<double> counts in seconds by default.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The clock is declared before the protocol, so it is built first and can be handed to it.
WaitLab::WaitLab(SocketApi& sockets) : protocol(sockets, clock) {
  protocol.network.StartNetwork();
  protocol.commands.SetTraceSink(nullptr);
}

WaitLab::~WaitLab() { protocol.network.StopNetwork(); }

void WaitLab::Select(const char* name, const char* address, const std::uint8_t* id) {
  // Each iteration calls this again; the address check keeps repeated calls from listing the same
  // device twice.
  if (!protocol.devices.ContainsAddress(address))
    protocol.devices.AppendDevice(name, address, "255.255.255.0", "", id, "", "0", 0);
  CopyField(protocol.session.selectedAddress, address);
}

void WaitLab::ListSilentDevice() {
  const std::uint8_t id[10] = {2, 0, 0, 0, 0, 1, 10, 77, 1, 250};
  Select("silent", "10.77.1.250", id);
}

double WaitLab::TimeSilentWait(const SilentWait& wait) {
  ListSilentDevice();
  const auto start = std::chrono::steady_clock::now();
  wait.run(protocol);
  return SecondsSince(start);
}

std::optional<double> WaitLab::ReplyLatency(const DelayedDevice& device) {
  const std::uint8_t id[10] = {
      0x02, 0x54, 0x56, 0x00,       0x00, static_cast<std::uint8_t>(device.last - 19),
      10,   77,   1,    device.last};
  const std::string address = "10.77.1." + std::to_string(device.last);
  Select("Delayed", address.c_str(), id);
  CopyField(protocol.session.loginUser, "admin");
  const auto start = std::chrono::steady_clock::now();
  const LoginVerdict verdict = protocol.commands.VerifyLogin();
  // For example, a 64 ms delay and a 65.2 ms exchange give 1.2 ms.
  const double latency = SecondsSince(start) - device.delayMs / 1000.0;
  // Only a verdict of 1 counts as an answer; any other verdict gives none.
  if (verdict.value != 1) return std::nullopt;
  return latency;
}

}  // namespace tarvix::bench
