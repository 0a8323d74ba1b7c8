# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows backends of the system services, for a build whose
# CMAKE_SYSTEM_NAME is Windows. They need the pure mappings beside them
# (tarvix_platform_windows) and the shared path parser, platform/ProgramPath.cpp,
# which is listed here too.
set(TARVIX_WINDOWS_SERVICE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../ProgramPath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ConsoleTerminalInput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RegistryBrowserService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WNetConnection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WNetDriveService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WideText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsFileService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsFirewallProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsProcessLauncher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsSystemInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinsockReachabilityChecker.cpp
)
# The program's own resources by type and id (tarvix_platform_resources).
set(TARVIX_WINDOWS_RESOURCE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ResourceData.cpp
)
# The pure mappings, also built and tested on Linux as tarvix_platform_windows.
set(TARVIX_WINDOWS_MAPPING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/WindowsLaunchResults.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsNetErrors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsVersionName.cpp
)
# System libraries the backends call into (advapi32 and kernel32 come by default).
set(TARVIX_WINDOWS_SERVICE_LIBRARIES mpr ws2_32 shell32 ole32 oleaut32)
