#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the Windows programs and their tests with mingw-w64 into
# BUILD_DIR (default: build-windows), statically linked, so each .exe runs on
# Windows, and here under Wine, without extra DLLs. The window is built against
# a static Qt for Windows, which scripts/build-qt-windows.sh makes once (about
# 25 minutes) and keeps outside the checkout. What is ready to ship, the two
# programs, their installer and a zip, goes to BUILD_DIR/dist/.
#   scripts/build-windows.sh [TARGET...]    default: everything
# The lab tests of the Windows build use the simulator of the Linux build
# LINUX_BUILD_DIR (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-windows}
JOBS=${JOBS:-2}

# The cross compilers, Wine to run the tests, GoogleTest's sources to build them.
scripts/install-deps.sh windows

# QT_WINDOWS_PREFIX names a Qt for Windows made elsewhere instead.
qt=${QT_WINDOWS_PREFIX:-$(scripts/build-qt-windows.sh)}

# Qt's toolchain file finds its packages and loads the project's own cross
# toolchain. A build folder made with another toolchain is configured anew.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
cache=$BUILD_DIR/CMakeCache.txt
if [[ -f $cache ]] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$cache"; then
  rm -rf "$cache" "$BUILD_DIR/CMakeFiles"
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/tarvix-windows-toolchain.cmake" \
  -DTARVIX_GUI=ON -DTARVIX_BENCH=ON \
  -DTARVIX_LINUX_BUILD_DIR="$(realpath -m "${LINUX_BUILD_DIR:-build}")" >/dev/null
ninja -C "$BUILD_DIR" -j "$JOBS" "$@"

# The programs to ship, without the tests.
mkdir -p "$BUILD_DIR/dist"
for exe in tools/cli/tarvix.exe app/tarvix-storage-utility.exe; do
  [[ -f $BUILD_DIR/$exe ]] && cp "$BUILD_DIR/$exe" "$BUILD_DIR/dist/"
done
# Once both programs are there: stripped of their debugging data, and packed
# into the setup program and the zip.
if [[ -f $BUILD_DIR/dist/tarvix.exe && -f $BUILD_DIR/dist/tarvix-storage-utility.exe ]]; then
  scripts/package-windows.sh "$BUILD_DIR/dist" \
    "$BUILD_DIR/app/tarvix-storage-utility-resources/tarvix-storage-utility.ico" >/dev/null
fi
exit 0
