#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows setup program, zip and source archive of a dist folder
# (scripts/package-windows.sh), as a user meets them, under Wine in a fresh
# Wine prefix:
#   installer-test.sh WINE_RUN PREFIX DIST NETSH
# The zip holds exactly the two programs, the README, the licence and the
# third-party notices in one folder; the source archive holds the scripts that
# build Qt and the programs. A silent install (/S) puts the same programs, the
# licence, the notices and the uninstaller into Program Files, a Start menu
# entry for all users that opens the window, the entry of Windows' installed
# programs list, and asks the firewall for an inbound rule per program; the
# installed tool tells its version. A silent uninstall takes all of that away
# again. Then an older version installed into a folder of the user's choice is
# upgraded there by a silent install that names no folder, leaving one entry;
# while the window runs, a silent setup program refuses and changes nothing.
# Wine has no firewall: NETSH, a program that records its command line in
# C:\netsh.log, takes the place of the prefix's netsh.exe.
# The installed programs run only inside the network lab (lab/lab.sh run ...):
# run elsewhere, those checks are skipped. The installed window starts on an X
# display of its own (Xvfb) and shows.
set -euo pipefail
(($# == 4)) || { echo "usage: installer-test.sh WINE_RUN PREFIX DIST NETSH" >&2; exit 2; }
wine_run=$1 prefix=$2 dist=$3 netsh=$4
root=$(realpath "$(dirname "$0")/../..")
# shellcheck source=lab/demo/demo-clicks.sh
source "$root/lab/demo/demo-clicks.sh"
# shellcheck source=scripts/lib/wine.sh
source "$root/scripts/lib/wine.sh"
for tool in wine wineserver makensis unzip strings; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done

version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
name=tarvix-storage-utility-$version
setup=$dist/$name-setup.exe
zip=$dist/$name-windows-x64.zip
source_archive=$dist/$name-source.tar.gz
product="Tarvix Storage Utility"
installed=$prefix/drive_c/Program\ Files/$product
shortcut=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/$product.lnk
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
windows_dir="C:\\Program Files\\$product"
# The folder of the user's choice the upgrade goes to.
custom=$prefix/drive_c/Tools/Tarvix
custom_dir="C:\\Tools\\Tarvix"
netsh_log=$prefix/drive_c/netsh.log
exes=(tarvix-storage-utility.exe tarvix.exe)
texts=(LICENSE.txt THIRD-PARTY-NOTICES.txt)

in_lab=false
if [[ -n ${TARVIX_LAB:-} ]]; then
  "$TARVIX_LAB_SCRIPT" inside "$TARVIX_LAB" || { echo "$0: not in the lab's host namespace" >&2; exit 1; }
  in_lab=true
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  wineserver_stop "$prefix"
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
wineserver_stop "$prefix"
rm -rf "$prefix"
[[ -f $netsh ]] || { echo "FAILED: no $netsh (build tarvix_recording_netsh)"; exit 1; }

# shellcheck source=tests/windows/checks.sh
source "$(dirname "$0")/checks.sh"
wine_in_prefix() { "$wine_run" "$prefix" "$@" </dev/null; }
# Waits until every program of the prefix has ended: an NSIS uninstaller runs
# from a copy in the temporary folder and its first process returns at once.
settle() { wineserver_stop "$prefix" --wait; }

zip_entries() {
  local expected actual
  expected=$(printf '%s\n' "$name/" "$name/README.txt" "${texts[@]/#/$name/}" "${exes[@]/#/$name/}" |
    sort)
  actual=$(unzip -Z1 "$zip" | sort)
  [[ $actual == "$expected" ]] || { printf 'the zip holds:\n%s\n' "$actual"; return 1; }
  # The licence is the project's, with Windows' line ends.
  unzip -p "$zip" "$name/LICENSE.txt" | tr -d '\r' | cmp -s - "$root/LICENSE" ||
    { echo "LICENSE.txt is not the project's LICENSE"; return 1; }
}

# What is needed to build the programs again, Qt included.
source_archive_entries() {
  local listed file
  listed=$(tar -tzf "$source_archive")
  for file in LICENSE scripts/build-qt-windows.sh scripts/build-windows.sh \
    scripts/package-windows.sh scripts/install-deps.sh scripts/wine-run.sh scripts/lib/wine.sh \
    cmake/mingw-w64-x86_64.cmake cmake/tarvix-windows-toolchain.cmake \
    packaging/windows/installer.nsi CMakeLists.txt; do
    grep -qxF "$name/$file" <<<"$listed" || { echo "the source archive has no $file"; return 1; }
  done
}

installed_files() {
  local file
  for file in "${exes[@]}" "${texts[@]}" uninstall.exe; do
    [[ -f $installed/$file ]] || { echo "no $file installed"; return 1; }
  done
}

# The setup program and the zip ship the same programs and texts.
same_as_zip() {
  local folder=$1 file
  for file in "${exes[@]}" "${texts[@]}"; do
    unzip -p "$zip" "$name/$file" >"$work/$file"
    cmp -s "$work/$file" "$folder/$file" || { echo "$file differs from the zip's"; return 1; }
  done
}

# netsh.exe of the prefix records instead of changing a firewall. Wine runs its
# own netsh for the system folder's placeholder unless told to take the file.
record_netsh() {
  wine_in_prefix cmd /c exit 0 >/dev/null 2>&1
  cp "$netsh" "$prefix/drive_c/windows/system32/netsh.exe"
  wine_in_prefix reg add 'HKCU\Software\Wine\DllOverrides' /v netsh.exe /d native /f >/dev/null
  settle
}

# The netsh command lines for the rules of both programs in the folder
# WINDOWS_FOLDER: "delete" (the program's rule of that name) or "add" (first
# the delete, so an install over an earlier one leaves one rule, then an
# inbound rule that lets UDP port 13579 in from the local subnet to that
# program, in every profile).
firewall_commands() {
  local what=$1 folder=$2 rule program
  local -A rules=([tarvix-storage-utility.exe]="$product" [tarvix.exe]="$product command-line tool")
  for program in "${exes[@]}"; do
    rule="name=\"${rules[$program]}\" dir=in"
    echo "advfirewall firewall delete rule $rule program=\"$folder\\$program\""
    [[ $what == delete ]] ||
      echo "advfirewall firewall add rule $rule action=allow program=\"$folder\\$program\"" \
        "protocol=UDP localport=13579 remoteip=localsubnet profile=any enable=yes"
  done
}

# netsh was asked exactly for these command lines since the last look.
firewall_asked() {
  local expected asked
  expected=$(firewall_commands "$@")
  asked=$(tr -d '\r' <"$netsh_log" 2>/dev/null || true)
  rm -f "$netsh_log"
  [[ $asked == "$expected" ]] || { printf 'netsh was asked:\n%s\nnot:\n%s\n' "$asked" "$expected"; return 1; }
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

# The installed window of WINDOWS_FOLDER shows within two minutes (the first
# start in a prefix is the slow one); it runs on until stop_programs.
window=
start_window() {
  "$wine_run" "$prefix" "$1\\tarvix-storage-utility.exe" </dev/null >/dev/null 2>&1 &
  window=$!
  [[ -n $(main_window) ]] || { echo "no window showed"; return 1; }
}

stop_programs() {
  wineserver_stop "$prefix"
  [[ -z $window ]] || wait "$window" || true
  window=
}

all_gone() {
  local folder=$1
  [[ ! -e $folder ]] || { echo "left behind: $(ls -A "$folder")"; return 1; }
  [[ ! -e $shortcut ]] || { echo "the shortcut is left"; return 1; }
  ! wine_in_prefix reg query "$key" >/dev/null 2>&1 || { echo "the registry entry is left"; return 1; }
}

fails() { ! "$@"; }

# An older version's setup program: this one, with an older version and
# programs that differ from this version's (a byte added to each). Packed
# quickly: the test unpacks it once.
older_version=$((${version%%.*} - 1)).0.0.0
older_setup=$work/older-setup.exe
older=$work/older
make_older_setup() {
  local file
  mkdir -p "$older"
  for file in "${exes[@]}" "${texts[@]}"; do unzip -p "$zip" "$name/$file" >"$older/$file"; done
  for file in "${exes[@]}"; do printf '\0' >>"$older/$file"; done
  makensis -V1 -NOCD -X"SetCompressor /FINAL zlib" -DVERSION="$older_version" -DDIST="$older" -DOUTFILE="$older_setup" \
    "$root/packaging/windows/installer.nsi"
}

older_installed() {
  local file
  for file in "${exes[@]}"; do
    cmp -s "$older/$file" "$custom/$file" || { echo "$file is not the older one"; return 1; }
  done
}

# One entry of the installed programs list, whichever registry view: this
# version's, in FOLDER. The prefix's registry is on disk once its programs end.
one_entry() {
  local folder=$1 count
  count=$(grep -c "^\"DisplayName\"=\"$product\"\$" "$prefix/system.reg" || true)
  ((count == 1)) || { echo "$count entries"; return 1; }
  [[ $(registry_value InstallLocation) == "$folder" && $(registry_value DisplayVersion) == "$version" ]] ||
    { echo "the entry names $(registry_value DisplayVersion) in $(registry_value InstallLocation)"; return 1; }
}

for file in "$setup" "$zip" "$source_archive"; do
  [[ -f $file ]] || { echo "FAILED: no $file (run scripts/package-windows.sh)"; exit 1; }
done
check "the zip holds the programs, the README, the licence and the notices in $name/" zip_entries
check "the source archive holds the scripts that build Qt and the programs" source_archive_entries

started=$SECONDS
record_netsh
check "silent install" wine_in_prefix "$setup" /S
settle
check "both programs, the licence, the notices and the uninstaller in Program Files" installed_files
check "the installed programs and texts are the zip's" same_as_zip "$installed"
check "a Start menu entry for all users opens the window" shortcut_opens_window
check "the installed programs list has the entry" registry_entry
check "the setup program asks for an inbound rule for each program" firewall_asked add "$windows_dir"
if $in_lab; then
  check "the installed tool says its version" tool_version
else
  echo "skipped: the installed tool's version (the tool runs only in the lab)"
fi
if $with_window; then
  check "the installed window starts" start_window "$windows_dir"
  stop_programs
else
  echo "skipped: the installed window (only in the lab, with Xvfb and xdotool)"
fi
settle

check "silent uninstall" wine_in_prefix "$windows_dir\\uninstall.exe" /S
settle
check "the uninstall leaves no files, shortcut or entry" all_gone "$installed"
check "the uninstaller deletes the rules of both programs" firewall_asked delete "$windows_dir"
echo "install and uninstall took $((SECONDS - started)) s"

started=$SECONDS
make_older_setup
check "version $older_version installs into $custom_dir" wine_in_prefix "$older_setup" /S "/D=$custom_dir"
settle
check "its programs are there" older_installed
rm -f "$netsh_log"
check "a silent install of $version over it" wine_in_prefix "$setup" /S
settle
check "replaces the programs in $custom_dir" same_as_zip "$custom"
check "and puts nothing into Program Files" test ! -e "$installed"
check "one entry in the installed programs list, for $version in $custom_dir" one_entry "$custom_dir"
check "the rules name the programs in $custom_dir" firewall_asked add "$custom_dir"
if $with_window; then
  if check "the upgraded window starts" start_window "$custom_dir"; then
    check "while it runs, a silent setup program fails" fails wine_in_prefix "$older_setup" /S
    check "and replaces no program" same_as_zip "$custom"
    check "nor asks anything of the firewall" test ! -e "$netsh_log"
  fi
  stop_programs
  settle
  check "the entry is still the one of $version" one_entry "$custom_dir"
else
  echo "skipped: a setup program while the window runs (only in the lab, with Xvfb and xdotool)"
fi
check "silent uninstall" wine_in_prefix "$custom_dir\\uninstall.exe" /S
settle
check "the uninstall leaves no files, shortcut or entry" all_gone "$custom"
echo "upgrade and uninstall took $((SECONDS - started)) s"

checks_end installer-test
