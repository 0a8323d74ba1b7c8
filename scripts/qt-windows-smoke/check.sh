#!/usr/bin/env bash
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
# On Windows the offscreen platform reads fonts from one folder with FreeType,
# not from the system: give it the faces the window is drawn with.
rm -rf "$work/fonts"
mkdir -p "$work/fonts"
for f in /usr/share/wine/fonts/tahoma*.ttf /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf; do
  [[ -f $f ]] && ln -s "$f" "$work/fonts/"
done
# A private Wine prefix, made quietly up front (without wine32, Wine's set-up
# reports the missing 32-bit half, which a 64-bit program does not need).
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck source=scripts/lib/wine.sh
source "$here/../lib/wine.sh"
trap 'wineserver_stop "$WINEPREFIX"' EXIT
[[ -f $WINEPREFIX/system.reg ]] || wineboot --init >/dev/null 2>&1
rm -f "$work/offscreen.png"
# Wine keeps the host's QT_* variables from Windows programs (they belong to
# the host's Qt); WINEQT_* reach them as QT_*. A hang is a failure, not a wait.
WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="Z:$work/fonts" \
  timeout 300 wine "$exe" "Z:$work/offscreen.png" | tee "$work/offscreen.txt"
grep -q 'platform offscreen' "$work/offscreen.txt"
[[ -s $work/offscreen.png ]]
echo "qt-windows-smoke: runs under Wine (offscreen), painted $work/offscreen.png"
