#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packs the Windows programs of a dist folder for shipping, into that folder:
#   tarvix-storage-utility-VERSION-setup.exe        the setup program (NSIS)
#   tarvix-storage-utility-VERSION-windows-x64.zip  the same programs to run
#                                                   without installing
#   tarvix-storage-utility-VERSION-source.tar.gz    their complete source
# Both the setup program and the zip carry the licence (LICENSE.txt) and the
# notices of the libraries inside the programs (THIRD-PARTY-NOTICES.txt); the
# programs are passed on with the source archive. The programs in the folder
# are stripped of their debug information first, so they are the ones that
# ship. The version is the project's (the top-level CMakeLists.txt).
#   scripts/package-windows.sh DIST [ICON]    ICON: the setup program's .ico
set -euo pipefail
(($# == 1 || $# == 2)) || { echo "usage: package-windows.sh DIST [ICON]" >&2; exit 2; }
dist=$(realpath "$1")
icon=${2:+$(realpath "$2")}
root=$(realpath "$(dirname "$0")/..")
# shellcheck source=scripts/lib/mingw.sh
source "$root/scripts/lib/mingw.sh"

"$root/scripts/install-deps.sh" windows

version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  { echo "package-windows: no four-part version in CMakeLists.txt's project()" >&2; exit 1; }
exes=(tarvix-storage-utility.exe tarvix.exe)
for exe in "${exes[@]}"; do
  [[ -f $dist/$exe ]] || { echo "package-windows: $dist/$exe is missing (build it first)" >&2; exit 1; }
done
[[ -z $icon || -f $icon ]] || { echo "package-windows: no icon $2" >&2; exit 1; }

name=tarvix-storage-utility-$version
setup=$dist/$name-setup.exe
zip=$dist/$name-windows-x64.zip
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The programs as shipped: stripped, with one fixed time (the last commit's)
# in their headers and on the files, so the same programs give the same zip
# and setup program. Stripping a stripped program changes nothing.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 1767225600)}
mkdir "$stage/$name"
for exe in "${exes[@]}"; do
  SOURCE_DATE_EPOCH=$epoch "$(mingw_prefix)-strip" "$dist/$exe"
  cp "$dist/$exe" "$stage/$name/"
done
# Texts as Windows reads them: CRLF line ends, the version filled in.
texts=(README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
windows_text() { sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1" >"$stage/$name/$2"; }
windows_text "$root/packaging/windows/README.txt" README.txt
windows_text "$root/LICENSE" LICENSE.txt
windows_text "$root/packaging/windows/THIRD-PARTY-NOTICES.txt" THIRD-PARTY-NOTICES.txt
find "$stage/$name" -exec touch -d "@$epoch" {} +

defines=(-DVERSION="$version" -DDIST="$stage/$name" -DOUTFILE="$setup")
[[ -n $icon ]] && defines+=(-DICON="$icon")
makensis -V2 -NOCD "${defines[@]}" "$root/packaging/windows/installer.nsi"

rm -f "$zip"
(cd "$stage" && TZ=UTC zip -X -q -9 "$zip" "$name/" "${texts[@]/#/$name/}" "${exes[@]/#/$name/}")

# The corresponding source: what `git archive` gives of the tree the programs
# were built from. Changes to tracked files that are not committed yet go in
# too (`git stash create` makes a commit of them and changes nothing else);
# files git does not track cannot, and are named.
source=$dist/$name-source.tar.gz
rm -f "$source"
if git -C "$root" rev-parse --verify -q HEAD >/dev/null; then
  tree=$(git -C "$root" stash create 2>/dev/null) ||
    echo "package-windows: the work tree's changes could not be taken; the source is the last commit's" >&2
  untracked=$(git -C "$root" ls-files --others --exclude-standard)
  [[ -z $untracked ]] ||
    printf 'package-windows: not in the source archive, as git does not track them:\n%s\n' "$untracked" >&2
  git -C "$root" archive --format=tar.gz --prefix="$name/" -o "$source" "${tree:-HEAD}"
else
  echo "package-windows: $root is no git checkout, so there is no source archive to pass on" >&2
fi
echo "$setup"
echo "$zip"
[[ ! -f $source ]] || echo "$source"
