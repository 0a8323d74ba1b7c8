#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the build, the tests, the lab and the packaging
# need. Does nothing when they are all there already.
#   scripts/install-deps.sh            the Linux build's packages
#   scripts/install-deps.sh windows    the Windows cross-build's: mingw-w64, Wine, googletest,
#                                      and what Qt for Windows is built with
set -euo pipefail

if [[ ${1:-} == windows ]]; then
  PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64-posix wine wine64 googletest iproute2 nsis zip unzip
    fonts-wqy-microhei
    # scripts/build-qt-windows.sh: Debian's qt6-base source, cross-built with
    # the host's Qt tools of the same version.
    qt6-base-dev qt6-base-dev-tools dpkg-dev xz-utils)
else
  PACKAGES=(
    cmake ninja-build g++ clang clang-format libclang-rt-14-dev pkg-config
    # scripts/check.sh's checks besides clang-format.
    clang-tidy shellcheck reuse
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev libsmbclient-dev
    samba smbclient iproute2 nftables xvfb xauth xdotool imagemagick python3 procps
    dbus at-spi2-core python3-pyatspi
    fonts-liberation2 fonts-wine fonts-wqy-microhei
    dpkg-dev file lintian man-db desktop-file-utils appstream
    # The firewalls' own readers of the installed profile and service. ufw is
    # installed disabled (ENABLED=no) and changes no rule; python3-firewall is
    # firewalld's library alone, without the daemon.
    ufw python3-firewall
  )
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  [[ $EUID -eq 0 ]] || { echo "install-deps: run as root to install: ${missing[*]}" >&2; exit 1; }
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
