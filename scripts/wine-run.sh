#!/usr/bin/env bash
# Runs a cross-built Windows program under Wine in a Wine prefix of its own, with
# Wine's debug output off. The Windows build's ctest runs every test program
# through it.
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGS...]
# The prefix is made on first use; concurrent first runs wait for one another.
set -euo pipefail
(($# >= 2)) || { echo "usage: wine-run.sh PREFIX PROGRAM.exe [ARGS...]" >&2; exit 2; }
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
# No offers to install Mono or Gecko: the programs use neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [[ -f $WINEPREFIX/system.reg ]] || wineboot --init >/dev/null 2>&1
    wineserver -w
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
