# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the Windows test scripts that report a list of checks: `check WHAT
# COMMAND...` runs COMMAND and prints "ok: WHAT" or "FAILED: WHAT"; `checks_end
# NAME` prints NAME and the count, and fails when a check failed.
passed=0 failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
checks_end() {
  echo "$1: $passed passed, $failed failed"
  ((failed == 0))
}
