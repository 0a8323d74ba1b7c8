#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a cross-built lab test program under Wine in the lab's host namespace,
# with simulated devices on links 1 and 2 (lab/lab.sh run 2 -- this script).
#   winsock-lab.sh WINE_RUN PREFIX PROGRAM.exe [ARGS...]
# The prefix is one that only the lab uses (see wine-lab.sh).
set -euo pipefail
wine_run=$1 prefix=$2
shift 2
# shellcheck source=tests/windows/wine-lab.sh
source "$(dirname "$0")/wine-lab.sh"

# The devices of the POSIX backend's discovery lab test.
devices=$(dirname "$0")/../lab/devices
"$TARVIX_LAB_SCRIPT" sim "$lab" 1 "$devices/discovery-link1.conf" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$devices/discovery-link2.conf" >/dev/null
"$wine_run" "$prefix" "$@"
