#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows tool under Wine in the lab's host namespace, against the Linux
# simulator, beside the Linux tool (lab/lab.sh run 2 -- this script):
#   tool-lab.sh WINE_RUN PREFIX TARVIX.EXE LINUX_TARVIX
# discover, discover --json and info must print what the Linux tool prints, byte
# for byte, with the same exit status; set-dhcp and set-static must change the
# simulated devices as the Linux tool would. The prefix is one that
# only the lab uses (see wine-lab.sh).
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3 linux_tool=$4
[[ -x $linux_tool ]] || { echo "SKIPPED: no Linux tarvix (build the Linux tree first)"; exit 77; }
# shellcheck source=tests/windows/wine-lab.sh
source "$(dirname "$0")/wine-lab.sh"

cat >"$work/link1.conf" <<'CONF'
[Office "NAS"]
address = 10.77.1.20
gateway = 10.77.1.1
reply_type = 8
model = NV-A20
shares = HDD_1:Public:Media
port = LAN1:10.77.1.20:255.255.255.0:10.77.1.1:0:LAN2:10.77.2.30:255.255.255.0::1
ssl = 1
domain = WORKGROUP
sharename = HDD_1
admin_password = secret

[Basement]
address = 10.77.1.21
reply_type = 2
shares = HDD_a:Backup
sharename = HDD_a
dhcp_address = 10.77.1.61
CONF
cat >"$work/link2.conf" <<'CONF'
[Studio]
address = 10.77.2.20
reply_type = 7
netmask = 255.255.0.0

[Archiv]
address = 10.77.2.21
gateway = 10.77.2.1
shares = Müsik:音楽:HDD_1
port = LAN1:10.77.2.21:255.255.255.0:10.77.2.1:0
admin_password = pässwörd
CONF
"$TARVIX_LAB_SCRIPT" sim "$lab" 1 "$work/link1.conf" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$work/link2.conf" >/dev/null

# shellcheck source=tests/windows/checks.sh
source "$(dirname "$0")/checks.sh"
windows() { "$wine_run" "$prefix" "$exe" "$@" </dev/null; }

# Both tools, the same arguments: the same standard output and error, byte for
# byte, and the same exit status.
same_as_linux() {
  local linux_status=0 windows_status=0 stream
  "$linux_tool" "$@" </dev/null >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
  windows "$@" >"$work/windows.out" 2>"$work/windows.err" || windows_status=$?
  if [[ $linux_status != "$windows_status" ]]; then
    echo "  exit status: Linux $linux_status, Windows $windows_status"
    return 1
  fi
  [[ -s $work/linux.out || -s $work/linux.err ]] || { echo "  no output"; return 1; }
  for stream in out err; do
    cmp -s "$work/linux.$stream" "$work/windows.$stream" || {
      diff <(od -c "$work/linux.$stream") <(od -c "$work/windows.$stream") | head -n 20
      return 1
    }
  done
}

# The device at ADDRESS is listed (by the Linux tool) with this line prefix.
listed() { "$linux_tool" discover </dev/null | grep -q "^$1"; }

check "discover" same_as_linux discover
check "discover --json" same_as_linux discover --json
check "info" same_as_linux info 10.77.1.20
check "info --json" same_as_linux info 10.77.1.20 --json
check "info of a device that is not listed" same_as_linux info 10.77.1.99
check "set-dhcp" env TARVIX_PASSWORD= "$wine_run" "$prefix" "$exe" set-dhcp 10.77.1.21
check "the device took its DHCP address" listed $'Basement\t10.77.1.61\t'
check "set-static with the password" env TARVIX_PASSWORD=secret "$wine_run" "$prefix" "$exe" \
  set-static 10.77.1.20 10.77.1.40 255.255.255.0 10.77.1.1
check "the device took its new address" listed $'Office "NAS"\t10.77.1.40\t255.255.255.0\t10.77.1.1\t'
check "a wrong password changes nothing" \
  bash -c '! env TARVIX_PASSWORD=wrong "$@" set-static 10.77.1.40 10.77.1.50 255.255.255.0' _ \
  "$wine_run" "$prefix" "$exe"
check "the device kept its address" listed $'Office "NAS"\t10.77.1.40\t'

# Text outside ASCII: volume names as the device sent them, in a pipe; a password
# from the environment reaches the device as the same UTF-8 bytes from both
# tools. Wine reads the environment in the locale's charset, as a user's
# programs would.
check "info of volumes named outside ASCII" same_as_linux info 10.77.2.21
shares_as_sent() { "$linux_tool" info 10.77.2.21 </dev/null | grep -qx "  Shares: Müsik 音楽 HDD_1"; }
check "the names are the device's" shares_as_sent
# The login request's payload (after its 28-byte header) with the password of
# the environment: user, 0x55 0xAA, password.
# Each tool sends it once, after the empty password.
same_login_payloads() {
  local payloads
  payloads=$(grep -o 'rx from=[^ ]* type=3 cmd=4 len=45 data=[0-9a-f]*' "$sim_log" |
    sed 's/.*data=.\{56\}//')
  [[ $(wc -l <<<"$payloads") == 2 && $(sort -u <<<"$payloads") == 61646d696e55aa70c3a4737377c3b67264 ]]
}
sim_log=$work/archiv.log
"$TARVIX_LAB_SCRIPT" stop-sims "$lab" >/dev/null
"$TARVIX_LAB_SCRIPT" sim "$lab" 2 "$work/link2.conf" --log "$sim_log" >/dev/null
check "set-dhcp with a non-ASCII password from the Linux tool" \
  env TARVIX_PASSWORD=pässwörd "$linux_tool" set-dhcp 10.77.2.21
check "set-dhcp with a non-ASCII password from tarvix.exe" \
  env LANG=C.UTF-8 TARVIX_PASSWORD=pässwörd "$wine_run" "$prefix" "$exe" set-dhcp 10.77.2.21
check "both sent the password as the same bytes" same_login_payloads

checks_end tool-lab
