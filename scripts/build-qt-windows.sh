#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a static Qt for 64-bit Windows (mingw-w64) from Debian's own qt6-base
# source, once, into a cache folder outside the checkout.
#
#   scripts/build-qt-windows.sh     build when needed; prints the prefix on standard
#                                   output, everything else on standard error
#
# The prefix is ${XDG_CACHE_HOME:-$HOME/.cache}/tarvix/qt-6.4.2-mingw-static.
# A program uses it with -DCMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Qt6/qt.toolchain.cmake.
#
# A later run reuses the prefix when it was made by the same recipe: the hash of
# this script and of the options below, stored in the prefix as its last step,
# so a build that stopped half-way never counts as done. An interrupted build
# resumes in its work folder (beside the prefix) instead of starting over.
#
# Root only installs missing packages; the source comes through a private apt
# configuration in the work folder, so the machine's apt sources never change.
set -euo pipefail

QT_VERSION=6.4.2
JOBS=${JOBS:-2}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib/mingw.sh
source "$here/lib/mingw.sh"
TARGET=$(mingw_prefix)
self=$here/$(basename "${BASH_SOURCE[0]}")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarvix
prefix=$cache/qt-$QT_VERSION-mingw-static
work=$cache/qt-$QT_VERSION-mingw-static.work
stamp=$prefix/.tarvix-recipe
toolchain=$(dirname "$here")/cmake/mingw-w64-x86_64.cmake

# Only what the program uses: Core, Gui, Widgets and the windows and offscreen
# platform plugins, and Test (offscreen and Test are for the tests).
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
  # Host libraries are no use to a Windows build; Qt's bundled copies are.
  -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  # The offscreen plugin is built only with FreeType.
  -DFEATURE_freetype=ON
  # Found by trying: Debian's source leaves out the Wintab headers.
  -DFEATURE_tabletevent=OFF
  # Found by trying: 6.4.2 builds its DirectWrite font database only with
  # direct2d, yet the windows plugin asks for it with directwrite3 alone, and
  # the link fails. GDI fonts are the classic Windows look anyway. (OpenGL
  # stays on: the windows plugin of 6.4.2 does not compile without it.)
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
)

say() { printf 'build-qt-windows: %s\n' "$*" >&2; }
die() {
  say "$*"
  exit 1
}

# Upstream part of a Debian version: 6.4.2+dfsg-10 -> 6.4.2.
upstream() { sed -E 's/^[0-9]+://; s/-[^-]*$//; s/[+~].*$//' <<<"$1"; }

recipe_hash() {
  {
    cat "$self" "$toolchain"
    printf '%s\n' "$QT_VERSION" "$TARGET" "${QT_OPTIONS[@]}"
    "$TARGET-g++-posix" -dumpfullversion
  } | sha256sum | cut -d' ' -f1
}

# The mirror this machine's own apt uses for bookworm, else Debian's.
debian_mirror() {
  local uri
  # shellcheck disable=SC2016 # apt's own $(FIELD) placeholders
  uri=$(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    2>/dev/null | awk '$2 == "bookworm" && $3 == "main" { print $1; exit }')
  printf '%s\n' "${uri:-http://deb.debian.org/debian/}"
}

# Fetches and unpacks qt6-base into $work/src; prints the source folder.
fetch_source() {
  local apt=$work/apt dsc version
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$work/src"
  # A tree half unpacked by an earlier, interrupted run is unpacked again.
  rm -rf "$work"/src/qt6-base-*/
  printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s bookworm main\n' \
    "$(debian_mirror)" >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  # Root's apt hands downloads to the _apt user, who cannot enter a home
  # folder; it would fall back to root with a warning, so say so up front.
  [[ $EUID -ne 0 ]] || opts+=(-o APT::Sandbox::User=root)
  apt-get "${opts[@]}" -q update >&2
  (cd "$work/src" && apt-get "${opts[@]}" -q source qt6-base >&2)
  dsc=$(printf '%s\n' "$work"/src/qt6-base_*.dsc | sort -V | tail -n1)
  version=$(sed -n 's/^Version: //p' "$dsc")
  [[ $(upstream "$version") == "$QT_VERSION" ]] ||
    die "the archive's qt6-base is $version, this script builds $QT_VERSION"
  version=${version#*:}
  printf '%s\n' "$work/src/qt6-base-${version%-*}"
}

# The cross toolchain Qt is configured with: the project's own. A copy lives
# in the prefix because the installed qt.toolchain.cmake loads it by this path
# for every program. Copied only when it differs, so a resumed build is not
# configured again.
write_toolchain() {
  local file=$prefix/lib/cmake/$TARGET.toolchain.cmake
  cmp -s "$toolchain" "$file" && return
  mkdir -p "$(dirname "$file")"
  cp "$toolchain" "$file"
}

build() {
  local hash=$1 src host_version start=$SECONDS
  host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  [[ $(upstream "$host_version") == "$QT_VERSION" ]] ||
    die "the host's Qt tools are $host_version; a cross build needs the same version, $QT_VERSION"
  if [[ $(cat "$work/recipe" 2>/dev/null) != "$hash" ]]; then
    say "new recipe: building from scratch in $work"
    rm -rf "$work" "$prefix"
    mkdir -p "$work"
    printf '%s\n' "$hash" >"$work/recipe"
  else
    say "resuming the build in $work"
  fi
  if [[ ! -f $work/source ]]; then
    src=$(fetch_source)
    printf '%s\n' "$src" >"$work/source"
  fi
  src=$(cat "$work/source")
  write_toolchain
  if [[ ! -f $work/build/build.ninja ]]; then
    cmake -S "$src" -B "$work/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/$TARGET.toolchain.cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      "${QT_OPTIONS[@]}"
  fi
  ninja -C "$work/build" -j "$JOBS"
  cmake --install "$work/build"
  # Proof that it is usable: a Widgets program links against it (and runs
  # under Wine when Wine is there).
  "$here/qt-windows-smoke/check.sh" "$prefix" "$work/smoke"
  printf '%s\n' "$hash" >"$stamp.new"
  mv "$stamp.new" "$stamp"
  rm -rf "$work"
  say "built $prefix (this run: $(((SECONDS - start) / 60)) min); it holds $(du -sh "$prefix" | cut -f1)"
}

"$here/install-deps.sh" windows >&2
hash=$(recipe_hash)
mkdir -p "$cache"
exec 9>"$cache/qt-$QT_VERSION-mingw-static.lock"
# One build at a time; a second run waits and then finds the stamp.
flock 9
if [[ $(cat "$stamp" 2>/dev/null) == "$hash" ]]; then
  say "reusing $prefix"
else
  build "$hash" >&2
fi
printf '%s\n' "$prefix"
