# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# The compiler prefix of the Windows cross-build (x86_64-w64-mingw32). The CMake
# toolchain file names it, once; the scripts read it from there.
mingw_prefix() {
  local toolchain
  toolchain=$(dirname "${BASH_SOURCE[0]}")/../../cmake/mingw-w64-x86_64.cmake
  local prefix
  prefix=$(sed -n 's/^set(TARVIX_MINGW_PREFIX \([^ )]*\))$/\1/p' "$toolchain")
  [[ -n $prefix ]] || { echo "no TARVIX_MINGW_PREFIX in $toolchain" >&2; return 1; }
  printf '%s\n' "$prefix"
}
