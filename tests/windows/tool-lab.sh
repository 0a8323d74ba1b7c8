#!/usr/bin/env bash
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

checks_end tool-lab
