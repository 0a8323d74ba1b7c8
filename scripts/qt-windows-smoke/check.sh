#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the smoke program against a static Qt for Windows and, when Wine
# is installed, runs it under Wine with Qt's offscreen platform: it must start,
# find its faces and paint its window into a PNG.
#   scripts/qt-windows-smoke/check.sh PREFIX WORK
# PREFIX: the Qt built by scripts/build-qt-windows.sh; WORK: a folder for the
# build, a private Wine prefix and the picture (WORK/offscreen.png).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=${1:?usage: check.sh PREFIX WORK}
work=${2:?usage: check.sh PREFIX WORK}
mkdir -p "$work"
work=$(cd "$work" && pwd)

cmake -S "$here" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
ninja -C "$work/build" -j "${JOBS:-2}"
exe=$work/build/qt-windows-smoke.exe
echo "qt-windows-smoke: $exe, $(stat -c %s "$exe") bytes"

command -v wine >/dev/null || {
  echo "qt-windows-smoke: linked; Wine is not installed, so not run"
  exit 0
}
# Through the project's own runner: a private Wine prefix, made quietly on
# first use, whose one font folder (all that the offscreen platform reads on
# Windows) holds the faces the window is drawn with.
wine_prefix=$work/wine
# shellcheck source=scripts/lib/wine.sh
source "$here/../lib/wine.sh"
trap 'wineserver_stop "$wine_prefix"' EXIT
rm -f "$work/offscreen.png"
# Wine keeps the host's QT_* variables from Windows programs (they belong to
# the host's Qt); WINEQT_* reach them as QT_*. A hang is a failure, not a wait.
WINEQT_QPA_PLATFORM=offscreen timeout 300 "$here/../wine-run.sh" "$wine_prefix" "$exe" \
  "Z:$work/offscreen.png" | tee "$work/offscreen.txt"
grep -q 'platform offscreen' "$work/offscreen.txt"
[[ -s $work/offscreen.png ]]
echo "qt-windows-smoke: runs under Wine (offscreen), painted $work/offscreen.png"
