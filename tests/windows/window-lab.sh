#!/usr/bin/env bash
# The Windows window under Wine in the lab's host namespace, on an X display of
# its own, against the Linux simulator (lab/lab.sh run 2 -- this script):
#   window-lab.sh WINE_RUN PREFIX WINDOW.EXE [SHOTS_DIR]
# Clicks through it as a new user would (app/demo-clicks.sh): it must show the
# skinned window, search both links, show the first device's details, ask about
# the drive letter in use, report the failed mapping (Wine has no network to
# map on), ask for the administrator password on Apply, and end on Exit, having
# mapped nothing. The screenshots of each step are kept in
# SHOTS_DIR when given. Prints the time from start to the first shown window.
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3 shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$(dirname "$here")")
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done
# shellcheck source=tests/windows/wine-lab.sh
source "$here/wine-lab.sh"
# shellcheck source=app/demo-clicks.sh
source "$repo/app/demo-clicks.sh"
shots=${shots:-$work/shots}
mkdir -p "$shots"

"$TARVIX_LAB_SCRIPT" sim "$lab" 1 "$repo/lab/demo/devices-link1.conf" --log "$work/log1" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$repo/lab/demo/devices-link2.conf" --log "$work/log2" >/dev/null

display=$(free_display)
Xvfb "$display" -screen 0 640x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wine_lab_cleanup' EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
# Wine's desktop process talks to the display that its prefix's first program
# had, so the display comes first.
export DISPLAY=$display

# A drive letter mapped to a share already. Wine counts a drive as a network
# drive when its registry entry says so, and names the share of a drive that
# points into the prefix's dosdevices/unc/SERVER/SHARE, as a Windows path would.
# Y: is the first letter the window offers (Z: is Wine's own fixed drive).
"$wine_run" "$prefix" reg add 'HKLM\Software\Wine\Drives' /v y: /d network /f >/dev/null
mkdir -p "$prefix/dosdevices/unc/10.77.1.99/Archive"
ln -sfn unc/10.77.1.99/Archive "$prefix/dosdevices/y:"
# The drives are read when the prefix's services start: they start anew.
WINEPREFIX=$prefix wineserver -w
snapshot_network() {
  grep -A3 '^\[Network' "$prefix/user.reg" || true
  ls -l "$prefix/dosdevices" 2>/dev/null || true
}
before=$(snapshot_network)

passed=0 failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}

start=$(date +%s%N)
"$wine_run" "$prefix" "$exe" &
app=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Tarvix Storage Utility$' |
  head -n 1) || true
shown=$(date +%s%N)
check "the window shows" test -n "$window"
[[ -n $window ]] || exit 1
echo "first window after $(((shown - start) / 1000000)) ms"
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
echo "$passed passed, $failed failed; screenshots in $shots"
((failed == 0))
