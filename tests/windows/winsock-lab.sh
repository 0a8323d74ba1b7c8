#!/usr/bin/env bash
# Runs a cross-built lab test program under Wine in the lab's host namespace,
# with simulated devices on links 1 and 2 (lab/lab.sh run 2 -- this script).
#   winsock-lab.sh WINE_RUN PREFIX PROGRAM.exe [ARGS...]
# The prefix is one that only the lab uses (see wine-lab.sh).
set -euo pipefail
wine_run=$1 prefix=$2
shift 2
# shellcheck source=tests/windows/wine-lab.sh
source "$(dirname "$0")/wine-lab.sh"

cat >"$work/link1.conf" <<'CONF'
[Alpha]
address = 10.77.1.20
gateway = 10.77.1.1
reply_type = 2

[Beta]
address = 10.77.1.21
reply_type = 7

[Twice]
address = 10.77.1.30
reply_type = 8
model = NV-A20
CONF
cat >"$work/link2.conf" <<'CONF'
[Gamma]
address = 10.77.2.20
reply_type = 8
model = NV-B30
sharename = HDD_a

[Twice]
address = 10.77.1.30
reply_type = 2
CONF
"$TARVIX_LAB_SCRIPT" sim "$lab" 1 "$work/link1.conf" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$work/link2.conf" >/dev/null
"$wine_run" "$prefix" "$@"
