#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The protocol's waits in figures (protocol_wait_figures), in a fresh network lab
# with the delayed devices of the latency figures simulated on link 1. A Windows
# build's .exe runs under Wine there, in a Wine prefix of the lab's own, whose
# wineserver (which makes Wine's sockets) starts inside the lab.
#   bench/protocol-wait-figures.sh build/bench/protocol_wait_figures
#   bench/protocol-wait-figures.sh build-windows/bench/protocol_wait_figures.exe
#   bench/protocol-wait-figures.sh PROGRAM --latency     the reply latencies alone
# As root. The simulator is TARVIX_DEVSIM (default: the newest tarvix-devsim in the
# tree's build folders). WINEPREFIX for an .exe defaults to the build folder's
# wine-prefix-lab, the lab tests' prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z ${TARVIX_LAB:-} ]]; then
  (($# >= 1)) || { echo "usage: protocol-wait-figures.sh PROGRAM [--latency]" >&2; exit 2; }
  program=$(realpath "$1")
  shift
  exec "$repo/lab/lab.sh" run 2 -- "$0" "$program" "$@"
fi

# Inside the lab from here on.
program=$1
shift
"$TARVIX_LAB_SCRIPT" inside "$TARVIX_LAB" || { echo "not in the lab's host namespace" >&2; exit 1; }
# shellcheck source=scripts/lib/wine.sh
source "$repo/scripts/lib/wine.sh"
run=("$program")
prefix=
if [[ $program == *.exe ]]; then
  prefix=${WINEPREFIX:-$(dirname "$(dirname "$program")")/wine-prefix-lab}
  run=("$repo/scripts/wine-run.sh" "$prefix" "$program")
  # A wineserver of this prefix started outside the lab would make the sockets there.
  wineserver_stop "$prefix"
fi
work=$(mktemp -d)
cleanup() {
  "$TARVIX_LAB_SCRIPT" stop-sims "$TARVIX_LAB" >/dev/null 2>&1 || true
  [[ -z $prefix ]] || wineserver_stop "$prefix"
  rm -rf "$work"
}
trap cleanup EXIT

"${run[@]}" --devices >"$work/delayed.conf"
"$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 1 "$work/delayed.conf" >/dev/null
"${run[@]}" "$@"
