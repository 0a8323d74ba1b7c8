#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The time from starting the window to its first shown window, in a fresh
# network lab with the demonstration devices, on an X display of its own
# (Xvfb). A Windows build's .exe runs under Wine, in a Wine prefix of its own
# that is made (and timed) first; the runs after it start in a warm prefix.
#   bench/first-window-figures.sh PROGRAM [RUNS]
#   bench/first-window-figures.sh build/app/tarvix-storage-utility 5
#   bench/first-window-figures.sh build-windows/app/tarvix-storage-utility.exe 5
# As root. Prints each run's milliseconds, then the least and the median.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${TARVIX_LAB:-} ]]; then
  (($# >= 1)) || { echo "usage: first-window-figures.sh PROGRAM [RUNS]" >&2; exit 2; }
  program=$(realpath "$1")
  exec "$repo/lab/lab.sh" run 2 -- "$0" "$program" "${2:-5}"
fi

# Inside the lab from here on.
program=$1 runs=$2
"$TARVIX_LAB_SCRIPT" inside "$TARVIX_LAB" || { echo "not in the lab's host namespace" >&2; exit 1; }
# shellcheck source=lab/demo/demo-clicks.sh
source "$repo/lab/demo/demo-clicks.sh"
# shellcheck source=scripts/lib/wine.sh
source "$repo/scripts/lib/wine.sh"
work=$(mktemp -d)
run=("$program")
prefix=
if [[ $program == *.exe ]]; then
  prefix=$work/wine-prefix
  run=("$repo/scripts/wine-run.sh" "$prefix" "$program")
fi
"$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 1 "$repo/lab/demo/devices-link1.conf" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 2 "$repo/lab/demo/devices-link2.conf" >/dev/null
xvfb=
cleanup() {
  [[ -z $prefix ]] || wineserver_stop "$prefix"
  "$TARVIX_LAB_SCRIPT" stop-sims "$TARVIX_LAB" >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 640x700x24

# Milliseconds from the start to a visible window with the program's title.
first_window() {
  local start app shown
  start=$(date +%s%N)
  "${run[@]}" </dev/null >/dev/null 2>&1 &
  app=$!
  # xdotool's own --sync looks every half second: too coarse for these figures.
  local end deadline=$((SECONDS + 120))
  while ((SECONDS < deadline)); do
    shown=$(xdotool search --onlyvisible --name '^Tarvix Storage Utility$' 2>/dev/null |
      head -n 1) || true
    [[ -z $shown ]] || break
    sleep 0.01
  done
  end=$(date +%s%N)
  kill "$app" 2>/dev/null || true
  [[ -z $prefix ]] || wineserver_stop "$prefix"
  wait "$app" 2>/dev/null || true
  [[ -n $shown ]] || { echo "no window within 120 s" >&2; return 1; }
  echo $(((end - start) / 1000000))
}

if [[ -n $prefix ]]; then
  echo "first start, making the Wine prefix: $(first_window) ms"
fi
times=()
for ((i = 1; i <= runs; i++)); do
  times+=("$(first_window)")
  echo "run $i: ${times[-1]} ms"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "least $(head -n 1 <<<"$sorted") ms, median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") ms"
