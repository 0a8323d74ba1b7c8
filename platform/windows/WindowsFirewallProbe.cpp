// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/windows/WindowsFirewallProbe.h"

// clang-format off
#include <windows.h>
#include <oleauto.h>
#include <netfw.h>
// clang-format on

#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

using Answer = FirewallFacts::Answer;

constexpr const char* kFirewallName = "Windows Defender Firewall";
constexpr const char* kHowToOpen =
    "run the setup program again, which adds an inbound rule for UDP port 13579 for each "
    "program, or have an administrator add them as the zip's README.txt shows";

// CLSID_NetFwPolicy2 and IID_INetFwPolicy2, spelt out so that no GUID library
// needs to define them.
constexpr GUID kPolicyClass = {
    0xe2b3c97f, 0x6ae1, 0x41ac, {0x81, 0x7a, 0xf6, 0xf9, 0x21, 0x66, 0xd7, 0xdd}};
constexpr GUID kPolicyInterface = {
    0x98325047, 0xc671, 0x4174, {0x8d, 0x81, 0xde, 0xfc, 0xd3, 0xf0, 0x31, 0x86}};

template <typename T>
struct Released {
  T* p = nullptr;
  ~Released() {
    if (p) p->Release();
  }
};

// COM for this thread while the probe reads, left as it was found afterwards.
struct ComScope {
  // Any success, including the answer that the thread already had COM in this mode, needs its
  // matching CoUninitialize. A thread already in another mode fails here and is left untouched.
  HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ~ComScope() {
    if (SUCCEEDED(result)) CoUninitialize();
  }
};

// Yes once either rule reads as enabled. No when at least one rule was found missing or read as
// disabled. Unknown when every lookup failed. For example, the window rule missing and the tool
// rule disabled gives No.
Answer RulePresent(INetFwPolicy2* policy) {
  Released<INetFwRules> rules;
  if (FAILED(policy->get_Rules(&rules.p)) || !rules.p) return Answer::Unknown;
  bool anyRead = false;
  for (const wchar_t* name : {kWindowRuleName, kToolRuleName}) {
    // Item takes a BSTR, so the name is copied into one and freed straight after the call.
    BSTR text = SysAllocString(name);
    Released<INetFwRule> rule;
    const HRESULT found = rules.p->Item(text, &rule.p);
    SysFreeString(text);
    // A missing rule is an error of its own; anything else says nothing.
    if (found == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) {
      anyRead = true;
      continue;
    }
    VARIANT_BOOL enabled = VARIANT_FALSE;
    if (FAILED(found) || !rule.p || FAILED(rule.p->get_Enabled(&enabled))) continue;
    anyRead = true;
    if (enabled == VARIANT_TRUE) return Answer::Yes;
  }
  return anyRead ? Answer::No : Answer::Unknown;
}

}  // namespace

FirewallFacts WindowsFirewallProbe::Read() const {
  FirewallFacts facts;
  // The names are filled in first, so an answer without COM access still says what was looked for.
  facts.lookedFor = {kFirewallName};
  facts.allowRuleName = Utf8FromWide(kWindowRuleName);
  // Declared before policy so that the policy is released before COM is uninitialised, since
  // destructors run in reverse order.
  ComScope com;
  Released<INetFwPolicy2> policy;
  if (FAILED(CoCreateInstance(kPolicyClass, nullptr, CLSCTX_INPROC_SERVER, kPolicyInterface,
                              reinterpret_cast<void**>(&policy.p))) ||
      !policy.p)
    return facts;
  LONG profiles = 0;
  // The current profiles form a bit mask, and the firewall counts as active if it is on in any of
  // them, added once. For example, with private and public current and the firewall on only in
  // public, there is one entry and publicNetwork is Yes.
  if (SUCCEEDED(policy.p->get_CurrentProfileTypes(&profiles))) {
    facts.stateKnown = true;
    facts.publicNetwork = (profiles & NET_FW_PROFILE2_PUBLIC) ? Answer::Yes : Answer::No;
    for (NET_FW_PROFILE_TYPE2 profile :
         {NET_FW_PROFILE2_DOMAIN, NET_FW_PROFILE2_PRIVATE, NET_FW_PROFILE2_PUBLIC}) {
      VARIANT_BOOL on = VARIANT_FALSE;
      if (!(profiles & profile) || FAILED(policy.p->get_FirewallEnabled(profile, &on))) continue;
      if (on == VARIANT_TRUE) {
        facts.active.push_back({kFirewallName, kHowToOpen});
        break;
      }
    }
  }
  // The rules are read even when the profiles could not be.
  facts.allowRule = RulePresent(policy.p);
  return facts;
}

}  // namespace tarvix::platform::windows
