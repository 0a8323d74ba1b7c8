# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run Windows programs under Wine.
# shellcheck shell=bash

# wineserver_stop PREFIX [--wait]
# Ends the wineserver of the Wine prefix PREFIX, and every program of the
# prefix with it; nothing to end is no failure. With --wait it ends no program
# but waits until they have all ended by themselves and the wineserver with
# them, so the prefix's registry is written out and a process that outlives
# its first one (an uninstaller's copy) has finished.
# A wineserver makes the sockets of its prefix's programs, in the network
# namespace it started in: the lab's scripts end it before the lab goes, and
# before a program of theirs first runs, so that it starts inside the lab.
wineserver_stop() {
  if [[ ${2:-} == --wait ]]; then
    WINEPREFIX=$1 wineserver -w
  else
    WINEPREFIX=$1 wineserver -k >/dev/null 2>&1 || true
  fi
}
