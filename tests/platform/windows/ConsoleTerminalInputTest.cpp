// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The console read on a real console: this test program runs one of its own
// tests as a child, once in a pseudo console that the test types into, and
// once without any console.

// Pseudo consoles came with Windows 10 1809; the headers declare them from there on.
#define NTDDI_VERSION 0x0A000006

#include "platform/windows/ConsoleTerminalInput.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "tests/platform/windows/support/TestFolder.h"

namespace tarvix::platform::windows {
namespace {

constexpr const wchar_t* kChildMode = L"TARVIX_CONSOLE_CHILD";
constexpr const char* kSecret = "s3cret word";

// The child's side: reads as the tool reads a password, and says by its exit
// status whether it got what the parent expects.
TEST(ConsoleTerminalInputChild, ReadsAsTheParentExpects) {
  const char* mode = std::getenv("TARVIX_CONSOLE_CHILD");
  if (mode == nullptr) GTEST_SKIP() << "runs only as a child of the console tests";
  const std::optional<std::string> line = ConsoleTerminalInput().ReadHidden("Password: ");
  if (std::string(mode) == "none")
    EXPECT_FALSE(line);
  else
    EXPECT_EQ(line, std::optional<std::string>(kSecret));
}

// Starts the child test with `mode` and the given creation flags and start-up
// record; its exit status, or -1 when it could not be started or did not end.
class Child {
 public:
  Child(const char* mode, DWORD flags, STARTUPINFOW& startup) {
    SetEnvironmentVariableA("TARVIX_CONSOLE_CHILD", mode);
    std::wstring line = L"\"" + testsupport::OwnProgram() +
                        L"\" --gtest_filter=ConsoleTerminalInputChild.ReadsAsTheParentExpects";
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                              nullptr, &startup, &process_);
    SetEnvironmentVariableW(kChildMode, nullptr);
  }
  ~Child() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool Started() const { return started_; }
  int ExitStatus() {
    DWORD status = 0;
    if (!started_ || WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.hProcess, &status))
      return -1;
    return static_cast<int>(status);
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

// What a pseudo console shows, without its control sequences.
std::string Visible(const std::string& shown) {
  std::string text;
  for (std::size_t at = 0; at < shown.size(); ++at) {
    if (shown[at] != '\x1b') {
      text += shown[at];
    } else if (at + 1 < shown.size() && shown[at + 1] == '[') {
      at += 2;
      while (at < shown.size() && (shown[at] < 0x40 || shown[at] > 0x7E)) ++at;
    } else if (at + 1 < shown.size() && shown[at + 1] == ']') {
      while (at < shown.size() && shown[at] != '\x07') ++at;
    }
  }
  return text;
}

// A pseudo console with the pipes through which the test types and reads.
class PseudoConsole {
 public:
  PseudoConsole() {
    HANDLE inputRead = nullptr;
    HANDLE outputWrite = nullptr;
    CreatePipe(&inputRead, &input_, nullptr, 0);
    CreatePipe(&output_, &outputWrite, nullptr, 0);
    ok_ = SUCCEEDED(CreatePseudoConsole({80, 25}, inputRead, outputWrite, 0, &console_));
    // The console holds its own copies of its ends.
    CloseHandle(inputRead);
    CloseHandle(outputWrite);
    reader_ = std::thread([this] { Drain(); });
  }
  ~PseudoConsole() {
    if (ok_) ClosePseudoConsole(console_);
    CloseHandle(input_);
    reader_.join();
    CloseHandle(output_);
    if (attributes_) DeleteProcThreadAttributeList(attributes_);
  }
  bool Ok() const { return ok_; }

  // A start-up record that puts a child into this console.
  STARTUPINFOEXW& Startup() {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    attributeStorage_.resize(size);
    attributes_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeStorage_.data());
    InitializeProcThreadAttributeList(attributes_, 1, 0, &size);
    UpdateProcThreadAttribute(attributes_, 0, PROC_THREAD_ATTRIBUTE_PSEUDOCONSOLE, console_,
                              sizeof console_, nullptr, nullptr);
    startup_.StartupInfo.cb = sizeof startup_;
    startup_.lpAttributeList = attributes_;
    return startup_;
  }

  void Type(const std::string& keys) {
    DWORD written = 0;
    WriteFile(input_, keys.data(), static_cast<DWORD>(keys.size()), &written, nullptr);
  }

  std::string Shown() {
    std::lock_guard lock(mutex_);
    return Visible(shown_);
  }

  bool WaitUntilShown(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Shown().find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

 private:
  void Drain() {
    char buffer[1024];
    DWORD read = 0;
    while (ReadFile(output_, buffer, sizeof buffer, &read, nullptr) && read > 0) {
      std::lock_guard lock(mutex_);
      shown_.append(buffer, read);
    }
  }

  HPCON console_{};
  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  bool ok_ = false;
  std::vector<char> attributeStorage_;
  LPPROC_THREAD_ATTRIBUTE_LIST attributes_ = nullptr;
  STARTUPINFOEXW startup_{};
  std::mutex mutex_;
  std::string shown_;
  std::thread reader_;
};

// The line comes back whole and never appears on the screen; the prompt does.
TEST(ConsoleTerminalInputTest, ReadsALineWithoutEchoingIt) {
  PseudoConsole console;
  ASSERT_TRUE(console.Ok());
  Child child("line", EXTENDED_STARTUPINFO_PRESENT, console.Startup().StartupInfo);
  ASSERT_TRUE(child.Started());
  // Typed only once the prompt is there, which is after echo went off.
  ASSERT_TRUE(console.WaitUntilShown("Password:")) << console.Shown();
  console.Type(std::string(kSecret) + "\r");
  EXPECT_EQ(child.ExitStatus(), 0) << console.Shown();
  EXPECT_EQ(console.Shown().find("s3cret"), std::string::npos) << console.Shown();
}

TEST(ConsoleTerminalInputTest, AProcessWithoutAConsoleReadsNothing) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  Child child("none", DETACHED_PROCESS, startup);
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.ExitStatus(), 0);
}

}  // namespace
}  // namespace tarvix::platform::windows
