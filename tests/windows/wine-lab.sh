# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run a Windows program under Wine in the lab's host
# namespace (after `set -euo pipefail`, with $prefix set to the lab's own Wine
# prefix): checks that this is the lab and that the simulator is built, makes a
# work folder ($work), and at the end stops the simulators and the prefix's
# wineserver. Wine makes its sockets in the wineserver, so the prefix is one that
# only the lab uses: its wineserver starts here, inside the lab, and is ended
# before the lab goes (a wineserver of the machine's own namespace would open
# the sockets there).
# shellcheck shell=bash disable=SC2154 # $prefix is the sourcing script's
# shellcheck source=scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
lab=${TARVIX_LAB:?run through lab/lab.sh run}
"$TARVIX_LAB_SCRIPT" inside "$lab" || { echo "$0: not in the lab's host namespace" >&2; exit 1; }
[[ -x ${TARVIX_DEVSIM:-} ]] || { echo "SKIPPED: no tarvix-devsim (build the Linux tree first)"; exit 77; }
work=$(mktemp -d)
wine_lab_cleanup() {
  "$TARVIX_LAB_SCRIPT" stop-sims "$lab" >/dev/null 2>&1 || true
  wineserver_stop "$prefix"
  rm -rf "$work"
}
trap wine_lab_cleanup EXIT
wineserver_stop "$prefix"
