#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows window under Wine in the lab's host namespace, on an X display of
# its own, against the Linux simulator (lab/lab.sh run 2 -- this script):
#   window-lab.sh WINE_RUN PREFIX WINDOW.EXE [SHOTS_DIR]
# Clicks through it as a new user would (lab/demo/demo-clicks.sh): it must show the
# skinned window, search both links, show the first device's details, ask about
# the drive letter in use, report the failed mapping (Wine has no network to
# map on), ask for the administrator password on Apply, and end on Exit, having
# mapped nothing. Then, on a screen of twice the density, it must start twice
# as large. The screenshots of each step are kept in
# SHOTS_DIR when given. Prints the time from start to the shown, settled window.
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3 shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$(dirname "$here")")
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done
# shellcheck source=tests/windows/wine-lab.sh
source "$here/wine-lab.sh"
# shellcheck source=lab/demo/demo-clicks.sh
source "$repo/lab/demo/demo-clicks.sh"
shots=${shots:-$work/shots}
mkdir -p "$shots"

"$TARVIX_LAB_SCRIPT" sim "$lab" 1 "$repo/lab/demo/devices-link1.conf" --log "$work/log1" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$repo/lab/demo/devices-link2.conf" --log "$work/log2" >/dev/null

# Wine's desktop process talks to the display that its prefix's first program
# had, so the display comes first.
xvfb=
trap 'kill "$xvfb" 2>/dev/null || true; wine_lab_cleanup' EXIT
start_xvfb 640x700x24

# A drive letter mapped to a share already. Wine counts a drive as a network
# drive when its registry entry says so, and names the share of a drive that
# points into the prefix's dosdevices/unc/SERVER/SHARE, as a Windows path would.
# Y: is the first letter the window offers (Z: is Wine's own fixed drive).
"$wine_run" "$prefix" reg add 'HKLM\Software\Wine\Drives' /v y: /d network /f >/dev/null
mkdir -p "$prefix/dosdevices/unc/10.77.1.99/Archive"
ln -sfn unc/10.77.1.99/Archive "$prefix/dosdevices/y:"
# The drives are read when the prefix's services start: they start anew.
wineserver_stop "$prefix" --wait
# Names and targets only: Wine's mount manager makes the serial ports' links
# (com1 -> /dev/ttyS0) anew each time the prefix's services start, so their
# times change between two snapshots, and on a minute's turn `ls -l` shows it.
# The registry keys' write times are dropped for the same reason.
snapshot_network() {
  grep -A3 '^\[Network' "$prefix/user.reg" | sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' || true
  find "$prefix/dosdevices" -mindepth 1 -maxdepth 1 -printf '%f -> %l\n' 2>/dev/null | sort || true
}
before=$(snapshot_network)

# shellcheck source=tests/windows/checks.sh
source "$(dirname "$0")/checks.sh"

start=$(date +%s%N)
"$wine_run" "$prefix" "$exe" &
app=$!
window=$(main_window)
shown=$(date +%s%N)
check "the window shows" test -n "$window"
[[ -n $window ]] || exit 1
echo "window shown and settled after $(((shown - start) / 1000000)) ms"
sleep "$SEARCH_SECONDS"

as_a_user "$app" "$shots/main.png" >"$work/clicks" 2>&1 || true
cat "$work/clicks"
status=0
wait "$app" 2>/dev/null || status=$?

searched() { grep -q " rx from=10.77.$1.1:[0-9]* type=1 " "$work/log$1"; }
check "the first link is searched" searched 1
check "the second link is searched" searched 2
check "the first device is asked for its details" \
  grep -q " rx from=10.77.1.1:[0-9]* type=3 " "$work/log1"
check "the window shows the first device's details" test -s "$shots/main.png"
check "the question about the drive letter in use" test -s "$shots/main-3-drive-in-use.png"
check "the login for the administrator password" test -s "$shots/main-7-apply-login.png"
check "Exit ends the program" test "$status" -eq 0
check "nothing is mapped" test "$(snapshot_network)" == "$before"

# On a dense screen (192 dots per inch, twice the usual) the window draws
# itself twice as large, from the 2x artwork. (Qt declares per-monitor density
# at start-up as the manifest does, so this shows the window's scaling, not the
# manifest; program_resources_tests reads the manifest.) The display is made
# anew with the prefix's programs, as above.
dense_window() {
  # shellcheck disable=SC2034 # all of getwindowgeometry's names, so none leaks out
  local window WIDTH=0 HEIGHT=0 X Y SCREEN WINDOW
  "$wine_run" "$prefix" "$exe" &
  app=$!
  window=$(main_window)
  if [[ -n $window ]]; then
    sleep 2
    # Looked up again after the wait, in case Wine has replaced its X window
    # since (see main_window).
    window=$(main_window)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root "$shots/main-dense.png"
  fi
  wineserver_stop "$prefix"
  wait "$app" 2>/dev/null || true
  [[ ${WIDTH}x$HEIGHT == 860x1148 ]] || { echo "the window is ${WIDTH}x$HEIGHT"; return 1; }
}
wineserver_stop "$prefix"
kill "$xvfb" 2>/dev/null || true
start_xvfb 1280x1400x24
"$wine_run" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f \
  >/dev/null
wineserver_stop "$prefix" --wait
check "on a dense screen the window is twice as large (860 x 1148)" dense_window
"$wine_run" "$prefix" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
wineserver_stop "$prefix" --wait
echo "screenshots in $shots"
checks_end window-lab
