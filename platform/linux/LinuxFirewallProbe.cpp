// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/linux/LinuxFirewallProbe.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace tarvix::platform {
namespace {

// The profile and service the package installs for the group port.
constexpr const char* kUfwOpen = "sudo ufw allow \"Tarvix Storage Utility\"";
constexpr const char* kFirewalldOpen =
    "sudo firewall-cmd --permanent --add-service=tarvix-storage-utility && "
    "sudo firewall-cmd --reload";

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

bool IsDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// ufw reads ENABLED=yes from its configuration at boot; `ufw status` itself needs
// root, but the file is world-readable.
bool LinuxFirewallProbe::UfwEnabled() const {
  std::ifstream in(root_ + "/etc/ufw/ufw.conf");
  std::string line;
  while (std::getline(in, line)) {
    line = Trimmed(line);
    if (line.rfind("ENABLED=", 0) != 0) continue;
    std::string value = Trimmed(line.substr(8));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
      value = value.substr(1, value.size() - 2);
    return value == "yes";
  }
  return false;
}

// firewalld is a Python program started by its script, so the process's name is
// the script's.
bool LinuxFirewallProbe::FirewalldRunning() const {
  std::error_code error;
  std::filesystem::directory_iterator it(root_ + "/proc", error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!IsDigits(it->path().filename().string())) continue;
    std::ifstream comm(it->path() / "comm");
    std::string name;
    if (std::getline(comm, name) && Trimmed(name) == "firewalld") return true;
  }
  return false;
}

FirewallFacts LinuxFirewallProbe::Read() const {
  FirewallFacts facts;
  facts.lookedFor = {"ufw", "firewalld"};
  facts.stateKnown = true;
  if (UfwEnabled()) facts.active.push_back({"ufw", kUfwOpen});
  if (FirewalldRunning()) facts.active.push_back({"firewalld", kFirewalldOpen});
  return facts;
}

}  // namespace tarvix::platform
