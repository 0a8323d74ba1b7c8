#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen reader's view of the window: an X display of its own (Xvfb), a
# session bus of its own (dbus-run-session, which starts the accessibility bus on
# demand) and Qt's accessibility bridge switched on, then check-atspi.py.
#
#   run-atspi-test.sh WINDOW_PROGRAM
#
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail
HERE=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
program=$1

skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (xvfb)"
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (dbus)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the accessibility bus is not installed (at-spi2-core)"
# Debian's own Python: pyatspi is installed for it, not for one of a user's own.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"

n=99
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 640x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done

export DISPLAY=":$n" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
status=0
timeout 120 dbus-run-session -- "$python" "$HERE/check-atspi.py" "$program" || status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit "$status"
