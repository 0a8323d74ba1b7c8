#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tarvix.exe doctor under Wine in the lab's host namespace, through the same
# table of cases as the Linux tool (tests/lab/doctor_lab.py):
#   doctor-lab.sh LINKS WINE_RUN PREFIX TARVIX.EXE DOCTOR_PAGE
# (DOCTOR_PAGE: docs/doctor.md, whose example of the JSON form is checked)
# Wine has no firewall of its own: the report says its state could not be read,
# and the firewall's hints are checked on recorded facts (tests/doctor).
set -euo pipefail
links=$1 wine_run=$2 prefix=$3 exe=$4 page=$5
# shellcheck source=tests/windows/wine-lab.sh
source "$(dirname "$0")/wine-lab.sh"
status=0
/usr/bin/python3 "$(dirname "$0")/../lab/doctor_lab.py" --links "$links" --doc "$page" \
  -- "$wine_run" "$prefix" "$exe" || status=$?
exit "$status"
