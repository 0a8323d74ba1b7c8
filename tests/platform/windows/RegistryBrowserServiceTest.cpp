// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's registration read from a real registry: the keys are written
// into the current user's hive for the test and removed afterwards; the
// program's own service is tried against a key in the machine's hive, which
// is put back as it was.
#include "platform/windows/RegistryBrowserService.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "platform/SystemServices.h"
#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

constexpr const wchar_t* kClients = L"Software\\Clients\\StartMenuInternet";

void SetDefault(const std::wstring& key, const void* data, DWORD bytes, DWORD type = REG_SZ,
                HKEY root = HKEY_CURRENT_USER) {
  HKEY handle = nullptr;
  ASSERT_EQ(
      RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr),
      ERROR_SUCCESS);
  RegSetValueExW(handle, nullptr, 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(handle);
}

void SetDefaultText(const std::wstring& key, const std::string& utf8,
                    HKEY root = HKEY_CURRENT_USER) {
  const std::wstring text = WideFromUtf8(utf8);
  SetDefault(key, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), REG_SZ,
             root);
}

// A key's default value as text; none when the key or the value is missing.
std::optional<std::wstring> DefaultText(HKEY root, const std::wstring& key) {
  wchar_t text[1024];
  DWORD bytes = sizeof text;
  if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(text);
}

std::wstring CommandKey(const std::wstring& browser) {
  return std::wstring(kClients) + L"\\" + browser + L"\\shell\\open\\command";
}

class RegistryBrowserServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kClients); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kClients); }

  RegistryBrowserService browsers_{RegistryBrowserService::Root::CurrentUser};
};

TEST_F(RegistryBrowserServiceTest, NameAndCommandComeFromTheStartMenuKeys) {
  const std::string command = R"("C:\Program Files\Mozilla Firefox\firefox.exe" -osint -url)";
  SetDefaultText(kClients, "FIREFOX.EXE");
  SetDefaultText(CommandKey(L"FIREFOX.EXE"), command);
  EXPECT_EQ(browsers_.DefaultBrowserName(), "FIREFOX.EXE");
  EXPECT_EQ(browsers_.BrowserCommand("FIREFOX.EXE"), command);
  EXPECT_EQ(browsers_.BrowserCommand("firefox.exe"), command);  // key names know no case
  EXPECT_EQ(browsers_.BrowserCommand("Chrome"), "");
  EXPECT_EQ(browsers_.BrowserCommand(""), "");
}

TEST_F(RegistryBrowserServiceTest, NothingRegisteredReadsAsEmpty) {
  EXPECT_EQ(browsers_.DefaultBrowserName(), "");
  SetDefault(std::wstring(kClients) + L"\\Opera", nullptr, 0, REG_NONE);
  EXPECT_EQ(browsers_.DefaultBrowserName(), "");
  EXPECT_EQ(browsers_.BrowserCommand("Opera"), "");
}

// The value is read into room for 120 characters with the terminator, so 119
// characters are the most; a longer value is not read in part.
TEST_F(RegistryBrowserServiceTest, AValueTooLongForItsBufferReadsAsEmpty) {
  const std::string longest = "C:\\" + std::string(116, 'b');
  SetDefaultText(CommandKey(L"B"), longest);
  EXPECT_EQ(browsers_.BrowserCommand("B"), longest);
  SetDefaultText(CommandKey(L"B"), longest + "x");
  EXPECT_EQ(browsers_.BrowserCommand("B"), "");
}

TEST_F(RegistryBrowserServiceTest, TheValuesTypeIsNotLookedAt) {
  const std::wstring expandable = L"%ProgramFiles%\\Browser\\b.exe";
  SetDefault(CommandKey(L"B"), expandable.c_str(),
             static_cast<DWORD>(expandable.size() * sizeof(wchar_t)), REG_EXPAND_SZ);
  EXPECT_EQ(browsers_.BrowserCommand("B"), "%ProgramFiles%\\Browser\\b.exe");
  SetDefaultText(kClients, "Caf\xC3\xA9 Browser");
  EXPECT_EQ(browsers_.DefaultBrowserName(), "Caf\xC3\xA9 Browser");
}

// The machine's registration of browsers as a test found it, put back when
// the test ends; the browser the test registers there goes with it.
class SavedMachineRegistration {
 public:
  explicit SavedMachineRegistration(std::wstring testBrowser)
      : testBrowser_(std::move(testBrowser)) {
    HKEY key = nullptr;
    existed_ =
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, kClients, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS;
    if (existed_) RegCloseKey(key);
    name_ = DefaultText(HKEY_LOCAL_MACHINE, kClients);
  }
  ~SavedMachineRegistration() {
    if (!existed_) {
      RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClients);
      return;
    }
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, (std::wstring(kClients) + L"\\" + testBrowser_).c_str());
    if (!name_) {
      RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kClients, nullptr);
      return;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kClients, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
      return;
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(name_->c_str()),
                   static_cast<DWORD>((name_->size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  SavedMachineRegistration(const SavedMachineRegistration&) = delete;
  SavedMachineRegistration& operator=(const SavedMachineRegistration&) = delete;

 private:
  std::wstring testBrowser_;
  bool existed_ = false;
  std::optional<std::wstring> name_;
};

// The program's own browser service, as the composition root makes it, reads
// the machine's registration, which a browser's setup writes for every user.
// Each hive here holds a browser of its own, so the one found tells the hive it
// was read from.
TEST_F(RegistryBrowserServiceTest, TheProgramReadsTheMachinesRegistration) {
  const SavedMachineRegistration saved(L"Tarvix Machine Browser");
  HKEY writable = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kClients, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &writable, nullptr) != ERROR_SUCCESS)
    GTEST_SKIP() << "this user cannot write the machine's hive";
  RegCloseKey(writable);
  const std::string machineCommand = R"("C:\Machine\browser.exe" -url)";
  SetDefaultText(kClients, "Tarvix Machine Browser", HKEY_LOCAL_MACHINE);
  SetDefaultText(CommandKey(L"Tarvix Machine Browser"), machineCommand, HKEY_LOCAL_MACHINE);
  SetDefaultText(kClients, "Tarvix User Browser");
  SetDefaultText(CommandKey(L"Tarvix User Browser"), R"("C:\User\browser.exe" -url)");

  const platform::SystemBackends backends;
  const BrowserService& browsers = backends.Services().browsers;
  EXPECT_EQ(browsers.DefaultBrowserName(), "Tarvix Machine Browser");
  EXPECT_EQ(browsers.BrowserCommand("Tarvix Machine Browser"), machineCommand);
  EXPECT_EQ(browsers.BrowserCommand("Tarvix User Browser"), "");
}

}  // namespace
}  // namespace tarvix::platform::windows
