// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/DeviceSession.h"
#include "protocol/FixedText.h"
#include "settings/DeviceOperations.h"

namespace tarvix::testing {

// A device that accepts the administrator with `adminPassword`; every call is
// logged with the credentials it saw.
class FakeOperations final : public settings::DeviceOperations {
 public:
  explicit FakeOperations(DeviceSession& session) : session_(session) {}

  LoginVerdict VerifyLogin() override {
    const std::string user(FieldText(session_.loginUser));
    const std::string password(FieldText(session_.loginPassword));
    log.push_back("VerifyLogin " + user + "/" + password);
    return {static_cast<std::int8_t>(answers && user == "admin" && password == adminPassword)};
  }
  bool QueryDomain() override {
    log.push_back("QueryDomain");
    if (domain) CopyField(session_.domain, *domain);
    return domain.has_value();
  }
  bool QueryLanInfo() override {
    log.push_back("QueryLanInfo");
    if (!lanInfoAnswered) return false;
    if (lanInfo) session_.lanInfo = *lanInfo;
    return true;
  }
  bool QueryShareList() override {
    log.push_back("QueryShareList");
    return sharesAnswer;
  }
  bool QuerySsl() override {
    log.push_back("QuerySsl");
    if (ssl) CopyField(session_.ssl, *ssl);
    return ssl.has_value();
  }
  bool SetDhcp() override {
    log.push_back("SetDhcp");
    return dhcpResult;
  }
  bool SetStaticAddress() override {
    log.push_back("SetStaticAddress");
    return staticResult;
  }

  bool answers = true;
  std::string adminPassword;
  std::optional<std::string> domain;  // none: the query is not answered
  // Answers of the details panel's queries; none: not answered.
  bool lanInfoAnswered = true;
  std::optional<LanInfo> lanInfo;  // what an answer stores; none: the record stays

  bool sharesAnswer = true;
  std::optional<std::string> ssl = "";
  bool dhcpResult = true;
  bool staticResult = true;
  std::vector<std::string> log;

 private:
  DeviceSession& session_;
};

}  // namespace tarvix::testing
