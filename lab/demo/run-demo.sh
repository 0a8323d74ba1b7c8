#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens the Tarvix Storage Utility in a fresh network lab with simulated devices.
#
#   lab/demo/run-demo.sh BUILD_DIR [SCREENSHOT]
#
# Builds nothing: BUILD_DIR must hold app/tarvix-storage-utility and
# tools/devsim/tarvix-devsim. The lab has two links; link 1 carries two devices
# (one of them with two ports and several shares), link 2 one more.
# With DISPLAY set the window opens there and the demo ends when it is closed.
# Without a display it runs under Xvfb, saves a screenshot once the first
# search is over (default: tarvix-demo.png in the current folder), clicks the
# first device, tries to map a volume to a drive letter that is already in use
# (the question, then the login the failed connection asks for), searches again
# and exits, with a screenshot of each step.
set -euo pipefail

REPO_DIR=$(dirname "$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")")
LAB=$REPO_DIR/lab/lab.sh
# shellcheck source=lab/demo/demo-clicks.sh
source "$REPO_DIR/lab/demo/demo-clicks.sh"

usage() { echo "usage: $0 BUILD_DIR [SCREENSHOT]" >&2; exit 2; }

# Runs inside the lab's host namespace (TARVIX_LAB and TARVIX_LAB_SCRIPT are set).
inside_lab() {
  local program=$1 screenshot=$2
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 1 "$REPO_DIR/lab/demo/devices-link1.conf" >/dev/null
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 2 "$REPO_DIR/lab/demo/devices-link2.conf" >/dev/null
  if [[ -n ${DISPLAY:-} ]]; then
    echo "Opening the window on $DISPLAY; close it to end the demo."
    "$program" || true
    return
  fi
  on_xvfb "$program" "$screenshot"
}

on_xvfb() {
  local program=$1 screenshot=$2 xvfb app status
  # A drive letter that is already mapped, in a bookmarks file of the demo's own.
  XDG_CONFIG_HOME=$(mktemp -d)
  export XDG_CONFIG_HOME
  mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
  echo "smb://10.77.1.99/Archive Z: Archive on 10.77.1.99" >"$XDG_CONFIG_HOME/gtk-3.0/bookmarks"
  start_xvfb 640x700x24
  "$program" &
  app=$!
  sleep "$SEARCH_SECONDS"
  if command -v xdotool >/dev/null 2>&1; then
    as_a_user "$app" "$screenshot"
  else
    import -window root "$screenshot"
    echo "Screenshot saved to $screenshot (xdotool is missing: no clicks)"
    kill "$app" 2>/dev/null || true
  fi
  status=0
  wait "$app" 2>/dev/null || status=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$XDG_CONFIG_HOME"
  echo "The program ended with status $status."
}

main() {
  (($# >= 1 && $# <= 2)) || usage
  local build program devsim screenshot
  build=$(readlink -f "$1")
  program=$build/app/tarvix-storage-utility
  devsim=$build/tools/devsim/tarvix-devsim
  screenshot=$(readlink -f "${2:-tarvix-demo.png}")
  [[ -x $program ]] || { echo "missing $program (build target tarvix-storage-utility)" >&2; exit 1; }
  [[ -x $devsim ]] || { echo "missing $devsim (build target tarvix-devsim)" >&2; exit 1; }
  export TARVIX_DEVSIM=$devsim
  "$LAB" run 2 -- "$0" --inside-lab "$program" "$screenshot"
}

if [[ ${1:-} == --inside-lab ]]; then
  inside_lab "$2" "$3"
else
  main "$@"
fi
