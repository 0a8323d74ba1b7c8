// The browser's registration read from a real registry: the keys are written
// into the current user's hive for the test and removed afterwards.
#include "platform/windows/RegistryBrowserService.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/windows/WideText.h"

namespace tarvix::platform::windows {
namespace {

constexpr const wchar_t* kClients = L"Software\\Clients\\StartMenuInternet";

void SetDefault(const std::wstring& key, const void* data, DWORD bytes, DWORD type = REG_SZ) {
  HKEY handle = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &handle, nullptr),
            ERROR_SUCCESS);
  RegSetValueExW(handle, nullptr, 0, type, static_cast<const BYTE*>(data), bytes);
  RegCloseKey(handle);
}

void SetDefaultText(const std::wstring& key, const std::string& utf8) {
  const std::wstring text = WideFromUtf8(utf8);
  SetDefault(key, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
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

}  // namespace
}  // namespace tarvix::platform::windows
