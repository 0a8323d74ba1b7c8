// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "settings/DetailsView.h"
#include "settings/VolumeView.h"

namespace tarvix::testing {

// The details panel and the volume list as a log of what they were told to
// show, one line a call: "ports LAN1,LAN2 selected 1 enabled", "dhcp on",
// "addresses A N G", "clear details", "volumes NAME ADDRESS", "clear volumes".
// The log may be shared with the operations' log, to see the two in their
// order. No volume row is selected.
class FakeDetailsView final : public settings::DetailsView, public settings::VolumeView {
 public:
  explicit FakeDetailsView(std::vector<std::string>& journal) : log(journal) {}

  void ShowPorts(const settings::PortSelection& ports) override {
    std::string items;
    for (const std::string& item : ports.items) items += (items.empty() ? "" : ",") + item;
    log.push_back("ports " + items + " selected " + std::to_string(ports.selected) +
                  (ports.enabled ? " enabled" : " disabled"));
  }
  void ShowDhcp(bool enabled) override { log.push_back(enabled ? "dhcp on" : "dhcp off"); }
  void ShowAddresses(std::string_view address, std::string_view netmask,
                     std::string_view gateway) override {
    log.push_back("addresses " + std::string(address) + " " + std::string(netmask) + " " +
                  std::string(gateway));
  }
  void ClearDetails() override { log.push_back("clear details"); }

  std::optional<std::string> SelectedVolumeName() const override { return std::nullopt; }
  std::optional<std::string> SelectedVolumeLocation() const override { return std::nullopt; }
  void FillVolumeList(const settings::DeviceRow& row) override {
    log.push_back("volumes " + row.name + " " + row.address);
  }
  void ClearVolumeList() override { log.push_back("clear volumes"); }

  std::vector<std::string>& log;
};

}  // namespace tarvix::testing
