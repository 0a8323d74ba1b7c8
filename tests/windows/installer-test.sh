#!/usr/bin/env bash
# The Windows setup program and zip of a dist folder (scripts/package-windows.sh),
# as a user meets them, under Wine in a fresh Wine prefix:
#   installer-test.sh WINE_RUN PREFIX DIST
# The zip holds exactly the two programs and the README in one folder. A silent
# install (/S) puts the same programs and the uninstaller into Program Files,
# a Start menu entry for all users that opens the window, and the entry of
# Windows' installed programs list; the installed tool tells its version. A
# silent uninstall takes all of that away again.
# The installed programs run only inside the network lab (lab/lab.sh run ...):
# run elsewhere, those checks are skipped. The installed window starts on an X
# display of its own (Xvfb) and shows.
set -euo pipefail
(($# == 3)) || { echo "usage: installer-test.sh WINE_RUN PREFIX DIST" >&2; exit 2; }
wine_run=$1 prefix=$2 dist=$3
root=$(realpath "$(dirname "$0")/../..")
# shellcheck source=app/demo-clicks.sh
source "$root/app/demo-clicks.sh"
for tool in wine wineserver makensis unzip strings; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done

version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
name=tarvix-storage-utility-$version
setup=$dist/$name-setup.exe
zip=$dist/$name-windows-x64.zip
product="Tarvix Storage Utility"
installed=$prefix/drive_c/Program\ Files/$product
shortcut=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$product.lnk
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
windows_dir="C:\\Program Files\\$product"
exes=(tarvix-storage-utility.exe tarvix.exe)

in_lab=false
if [[ -n ${TARVIX_LAB:-} ]]; then
  "$TARVIX_LAB_SCRIPT" inside "$TARVIX_LAB" || { echo "$0: not in the lab's host namespace" >&2; exit 1; }
  in_lab=true
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Wine's desktop process talks to the display its prefix's first program had,
# so the display comes before the prefix.
with_window=false
if $in_lab && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  start_xvfb 640x700x24
  with_window=true
fi
# A fresh prefix, so nothing of an earlier run is taken for this one's work.
WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
rm -rf "$prefix"

# shellcheck source=tests/windows/checks.sh
source "$(dirname "$0")/checks.sh"
wine_in_prefix() { "$wine_run" "$prefix" "$@" </dev/null; }
# Waits until every program of the prefix has ended: an NSIS uninstaller runs
# from a copy in the temporary folder and its first process returns at once.
settle() { WINEPREFIX=$prefix wineserver -w; }

zip_entries() {
  local expected actual
  expected=$(printf '%s\n' "$name/" "$name/README.txt" "${exes[@]/#/$name/}" | sort)
  actual=$(unzip -Z1 "$zip" | sort)
  [[ $actual == "$expected" ]] || { printf 'the zip holds:\n%s\n' "$actual"; return 1; }
}

installed_files() {
  local exe
  for exe in "${exes[@]}" uninstall.exe; do
    [[ -f $installed/$exe ]] || { echo "no $exe installed"; return 1; }
  done
}

# The setup program and the zip ship the same programs.
same_programs_as_zip() {
  local exe
  for exe in "${exes[@]}"; do
    unzip -p "$zip" "$name/$exe" >"$work/$exe"
    cmp -s "$work/$exe" "$installed/$exe" || { echo "$exe differs from the zip's"; return 1; }
  done
}

shortcut_opens_window() {
  [[ -f $shortcut ]] || { echo "no $shortcut"; return 1; }
  strings -a "$shortcut" | grep -qxF "$windows_dir\\tarvix-storage-utility.exe" ||
    { echo "the shortcut does not name the installed window"; return 1; }
}

# `reg query` lines: "    NAME    TYPE    VALUE".
registry_value() {
  wine_in_prefix reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -nE "s/^ +$1 +REG_[A-Z]+ +//p"
}

registry_entry() {
  local field got
  local -A want=(
    [DisplayName]=$product
    [DisplayVersion]=$version
    [Publisher]="Tarvix Storage Utility developers"
    [DisplayIcon]="$windows_dir\\tarvix-storage-utility.exe,0"
    [UninstallString]="\"$windows_dir\\uninstall.exe\""
    [QuietUninstallString]="\"$windows_dir\\uninstall.exe\" /S"
    [InstallLocation]=$windows_dir
    [NoModify]=0x1
    [NoRepair]=0x1
  )
  for field in "${!want[@]}"; do
    got=$(registry_value "$field")
    [[ $got == "${want[$field]}" ]] || { echo "$field is '$got', not '${want[$field]}'"; return 1; }
  done
  got=$(registry_value EstimatedSize)
  if [[ ! $got =~ ^0x[0-9a-f]+$ ]] || ((got == 0)); then
    echo "EstimatedSize is '$got'"
    return 1
  fi
  # Only in the registry's 64-bit view, where Windows lists 64-bit programs.
  ! grep -qF "Wow6432Node\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\$product" \
    "$prefix/system.reg" || { echo "the entry is in the 32-bit view"; return 1; }
}

# The version line, then the licence.
tool_version() {
  local out
  out=$(wine_in_prefix "$windows_dir\\tarvix.exe" --version | tr -d '\r')
  [[ ${out%%$'\n'*} =~ ^"tarvix $version"( \(stand-in payloads\))?$ &&
    $out == *$'\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n'* ]] ||
    { echo "the tool says '$out'"; return 1; }
}

# The installed window shows within two minutes (the first start in a prefix
# is the slow one); then every program of the prefix is ended.
window_starts() {
  local shown window
  "$wine_run" "$prefix" "$windows_dir\\tarvix-storage-utility.exe" </dev/null >/dev/null 2>&1 &
  window=$!
  shown=$(main_window)
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  wait "$window" || true
  [[ -n $shown ]] || { echo "no window showed"; return 1; }
}

all_gone() {
  [[ ! -e $installed ]] || { echo "left behind: $(ls -A "$installed")"; return 1; }
  [[ ! -e $shortcut ]] || { echo "the shortcut is left"; return 1; }
  ! wine_in_prefix reg query "$key" >/dev/null 2>&1 || { echo "the registry entry is left"; return 1; }
}

for file in "$setup" "$zip"; do
  [[ -f $file ]] || { echo "FAILED: no $file (run scripts/package-windows.sh)"; exit 1; }
done
check "the zip holds the programs and the README in $name/" zip_entries

started=$SECONDS
check "silent install" wine_in_prefix "$setup" /S
settle
check "both programs and the uninstaller in Program Files" installed_files
check "the installed programs are the zip's" same_programs_as_zip
check "a Start menu entry for all users opens the window" shortcut_opens_window
check "the installed programs list has the entry" registry_entry
if $in_lab; then
  check "the installed tool says its version" tool_version
else
  echo "skipped: the installed tool's version (the tool runs only in the lab)"
fi
if $with_window; then
  check "the installed window starts" window_starts
else
  echo "skipped: the installed window (only in the lab, with Xvfb and xdotool)"
fi
settle

check "silent uninstall" wine_in_prefix "$windows_dir\\uninstall.exe" /S
settle
check "the uninstall leaves no files, shortcut or entry" all_gone
echo "install and uninstall took $((SECONDS - started)) s"

checks_end installer-test
