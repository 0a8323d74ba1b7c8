#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a cross-built Windows program under Wine in a Wine prefix of its own, with
# Wine's debug output off. The Windows build's ctest runs every test program
# through it.
#   scripts/wine-run.sh PREFIX PROGRAM.exe [ARGS...]
# The prefix is made on first use; concurrent first runs wait for one another.
set -euo pipefail
(($# >= 2)) || { echo "usage: wine-run.sh PREFIX PROGRAM.exe [ARGS...]" >&2; exit 2; }
# shellcheck source=scripts/lib/wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
# No offers to install Mono or Gecko: the programs use neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
fonts=$WINEPREFIX/tarvix-fonts

# The faces a Windows system has and the windows are drawn in. Debian's Wine
# keeps its own Tahoma where Wine does not look, and has no Arial: Tahoma goes
# into the prefix's font folder, and Arial is answered with the metric-compatible
# Liberation Sans. Qt's offscreen platform reads faces from one folder only
# (WINEQT_QPA_FONTDIR), which gets both.
give_faces() {
  local f
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts" "$fonts"
  for f in /usr/share/wine/fonts/tahoma*.ttf; do
    [[ -f $f ]] || continue
    ln -sf "$f" "$WINEPREFIX/drive_c/windows/Fonts/"
    ln -sf "$f" "$fonts/"
  done
  for f in /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf; do
    [[ -f $f ]] && ln -sf "$f" "$fonts/"
  done
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f \
    >/dev/null 2>&1
}

if [[ ! -f $WINEPREFIX/system.reg || ! -d $fonts ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [[ -f $WINEPREFIX/system.reg ]] || wineboot --init >/dev/null 2>&1
    [[ -d $fonts ]] || give_faces
    wineserver_stop "$WINEPREFIX" --wait
  ) 9>"$WINEPREFIX.lock"
fi
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-Z:$fonts}

# Debian's wineserver (its wrapper passes -p0) starts to end the moment the last
# program of its prefix has ended: it closes its socket at once, tells Wine's own
# service programs to end, and exits when they have. A program that connects in
# that moment is let in by the kernel but never by the server, and dies with
# "wine client error:0: recvmsg: Connection reset by peer". The moment is not
# always a program's end: a service program counts as a user's program until it
# has started, so the server may begin to end later, when that one is ready.
# So a program starts only while the prefix's server serves another program run
# through this script, or once it has ended: each program holds a shared lock on
# the prefix's .running file while it runs, and one that starts while none does
# first waits for any server of the prefix to end. Starts go one at a time.
exec 7>>"$WINEPREFIX.starting" 8>>"$WINEPREFIX.running"
flock 7
if flock -n -x 8; then
  wineserver_stop "$WINEPREFIX" --wait
fi
flock -s 8
flock -u 7
status=0
wine "$@" 7>&- 8>&- || status=$?
exit "$status"
