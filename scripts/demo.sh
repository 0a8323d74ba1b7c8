#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's main job against simulated devices: builds, starts the network lab
# with three simulated devices (one of each discovery reply type, on two links),
# searches for them with the command-line tool, then opens the window in the lab's
# host namespace: on your display when DISPLAY is set, otherwise under Xvfb, saving a
# screenshot (SCREENSHOT, default tarvix-demo.png) and printing where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_log=$(mktemp)
if ! BUILD_DIR=${BUILD_DIR:-build} scripts/build.sh >"$build_log" 2>&1; then
  tail -n 40 "$build_log"
  echo "demo: the build failed (full log: $build_log)" >&2
  exit 1
fi
rm -f "$build_log"
BUILD=$(readlink -f "${BUILD_DIR:-build}")
export TARVIX_DEVSIM="$BUILD/tools/devsim/tarvix-devsim"
# The demo's devices are simulated: a build with stand-in add-on payloads may
# install to them.
export TARVIX_ALLOW_STAND_IN_PAYLOADS=1

# The inner shell expands the lab's variables; only the build folder is spliced in.
# shellcheck disable=SC2016
lab/lab.sh run 2 -- bash -c '
  set -e
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 1 lab/demo/devices-link1.conf >/dev/null
  "$TARVIX_LAB_SCRIPT" sim "$TARVIX_LAB" 2 lab/demo/devices-link2.conf >/dev/null
  echo "== tarvix discover (name, address, netmask, gateway, model)"
  "'"$BUILD"'/tools/cli/tarvix" discover
  echo "== tarvix discover --json"
  "'"$BUILD"'/tools/cli/tarvix" discover --json
  echo "== tarvix info 10.77.1.20"
  "'"$BUILD"'/tools/cli/tarvix" info 10.77.1.20
'

echo "== the window"
"$(dirname "$0")/../lab/demo/run-demo.sh" "$BUILD" "${SCREENSHOT:-tarvix-demo.png}"
