#!/usr/bin/env bash
# Cross-builds the Windows programs and their tests with mingw-w64 into
# BUILD_DIR (default: build-windows), statically linked, so each .exe runs on
# Windows, and here under Wine, without extra DLLs. What is ready to ship is
# copied to BUILD_DIR/dist/. The window is not part of the Windows build yet.
#   scripts/build-windows.sh [TARGET...]    default: everything
# The lab tests of the Windows build use the simulator of the Linux build
# LINUX_BUILD_DIR (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-windows}
JOBS=${JOBS:-2}

# The cross compilers, Wine to run the tests, GoogleTest's sources to build them.
scripts/install-deps.sh windows

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DTARVIX_GUI=OFF -DTARVIX_BENCH=ON \
  -DTARVIX_LINUX_BUILD_DIR="$(realpath -m "${LINUX_BUILD_DIR:-build}")" >/dev/null
ninja -C "$BUILD_DIR" -j "$JOBS" "$@"

# The programs to ship, without the tests.
mkdir -p "$BUILD_DIR/dist"
for exe in tools/cli/tarvix.exe; do
  [[ -f $BUILD_DIR/$exe ]] && cp "$BUILD_DIR/$exe" "$BUILD_DIR/dist/"
done
exit 0
