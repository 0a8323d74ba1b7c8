#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How long `tarvix doctor` takes beside `tarvix discover`: both run one search
# round, so their times should be the same within a few milliseconds.
#   bench/doctor-figures.sh [RUNS] [TOOL...]   (as root; build first)
# TOOL defaults to the Linux build's tarvix; give `scripts/wine-run.sh PREFIX
# build-windows/tools/cli/tarvix.exe` for the Windows one (its prefix's
# wineserver is started inside the lab and ended afterwards).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
shift || true
BUILD_DIR=${BUILD_DIR:-build}
tool=("$@")
((${#tool[@]})) || tool=("$PWD/$BUILD_DIR/tools/cli/tarvix")
export TARVIX_DEVSIM=${TARVIX_DEVSIM:-$PWD/$BUILD_DIR/tools/devsim/tarvix-devsim}

# A Wine prefix's wineserver makes the sockets: it must start here, inside the lab.
# shellcheck source=scripts/lib/wine.sh
source scripts/lib/wine.sh
stop_tools_wineserver() {
  if [[ $1 == */wine-run.sh ]]; then
    wineserver_stop "$2"
  fi
}

inside() {
  local runs=$1 verb config
  shift
  stop_tools_wineserver "$@"
  config=$(mktemp)
  printf '[Keeper]\naddress = 10.77.1.20\n' >"$config"
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 1 "$config" >/dev/null
  printf '[Studio]\naddress = 10.77.2.20\n' >"$config"
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 2 "$config" >/dev/null
  for verb in discover doctor; do
    local times=() k start
    for ((k = 0; k < runs; k++)); do
      start=$(date +%s%N)
      "$@" "$verb" </dev/null >/dev/null || [[ $verb == doctor ]]
      times+=($((($(date +%s%N) - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n |
      awk -v verb="$verb" '{ t[NR] = $1 } END {
        printf "%-8s %d runs: min %d ms, median %d ms, max %d ms\n", verb, NR, t[1], t[int((NR + 1) / 2)], t[NR] }'
  done
  "$TARVIX_LAB_SCRIPT" stop-sims "$TARVIX_LAB" >/dev/null
  stop_tools_wineserver "$@"
  rm -f "$config"
}
export -f inside stop_tools_wineserver wineserver_stop
lab/lab.sh run 2 -- bash -c 'inside "$@"' _ "$runs" "${tool[@]}"
