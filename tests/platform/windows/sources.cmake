# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The tests of the Windows service backends, cross-built and run under Wine
# (or on Windows). Link them with the backends, TARVIX_WINDOWS_SERVICE_LIBRARIES
# and GoogleTest's gtest_main.
set(TARVIX_WINDOWS_SERVICE_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ConsoleTerminalInputTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../ProgramPathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistryBrowserServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WNetDriveServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsFileServiceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsProcessLauncherTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsSystemInfoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinsockReachabilityCheckerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/TestFolder.cpp
)
