# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The toolchain of the project's Windows build (scripts/build-windows.sh loads
# it through Qt's toolchain file): the mingw-w64 compilers, and -static, which
# links the C and C++ runtimes and winpthreads into every .exe, so it runs
# without extra DLLs.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The tests run on this machine through Wine, in a Wine prefix of the build folder.
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
