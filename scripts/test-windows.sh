#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build's tests, under Wine: the unit tests of protocol/, settings/,
# addons/, platform/windows/, the tool's library, the window and the skin, each a
# cross-built .exe run in the build's own Wine prefix, then the lab tests, which
# run their .exe under Wine inside the network lab against the Linux simulator:
# the sockets, the tool, the window on Xvfb, the setup program (root; SKIPPED
# elsewhere). The simulator is that of the Linux build LINUX_BUILD_DIR (default:
# build), which scripts/test.sh builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build-windows}
export LINUX_BUILD_DIR=${LINUX_BUILD_DIR:-build}
BUILD_DIR=$BUILD_DIR scripts/build-windows.sh
prefix=$PWD/$BUILD_DIR/wine-prefix
# shellcheck source=scripts/lib/wine.sh
source scripts/lib/wine.sh
# No wineserver is left behind, whatever the outcome.
trap 'wineserver_stop "$prefix"' EXIT
cd "$BUILD_DIR"
# One program at a time: two Wine programs starting together in one prefix have
# been seen to hang at start now and then.
ctest --output-on-failure -j "${JOBS:-1}" --timeout 600
wineserver_stop "$prefix" --wait
