#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix as a user would (`cmake --install`) and
# checks one side of what lands there:
#   files       the two programs, the menu entry, the icon at each size, the
#               AppStream metadata, the manual pages, the bash completion, the
#               firewall definitions and the package's documents, and nothing
#               else (no simulator, no lab)
#   texts       the installed tool's version; the manual pages read without
#               warnings and the completion offers every verb and option of the
#               tool's own usage
#   validators  desktop-file-validate and appstreamcli accept the entry and the
#               metadata
#   firewalls   the ufw profile and the firewalld service, read by the
#               firewalls' own code, open UDP port 13579
# The tool runs with a preloaded socket() that ends it, so nothing touches the
# network; nothing touches the machine's firewall either.
set -euo pipefail
build=$1 no_sockets=$2 version=$3 check=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

prefix=$(mktemp -d)
work=
trap 'rm -rf "$prefix" ${work:+"$work"}' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
tool() { LD_PRELOAD=$no_sockets "$prefix/bin/tarvix" "$@"; }

check_files() {
  local expected=(
    bin/tarvix
    bin/tarvix-storage-utility
    etc/ufw/applications.d/tarvix-storage-utility
    lib/firewalld/services/tarvix-storage-utility.xml
    share/applications/tarvix-storage-utility.desktop
    share/bash-completion/completions/tarvix
    share/doc/tarvix-storage-utility/changelog.gz
    share/doc/tarvix-storage-utility/copyright
    share/man/man1/tarvix-storage-utility.1.gz
    share/man/man1/tarvix.1.gz
    share/metainfo/example.tarvix.StorageUtility.metainfo.xml
  )
  local size
  for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/tarvix-storage-utility.png")
  done
  diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) ||
    fail "the installed files differ from the list (< expected, > installed)"
  [[ -x $prefix/bin/tarvix && -x $prefix/bin/tarvix-storage-utility ]] || fail "programs not executable"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  local png width height
  for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/tarvix-storage-utility.png
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
      awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x${height}"
  done
  grep -qx 'Icon=tarvix-storage-utility' "$share/applications/tarvix-storage-utility.desktop" ||
    fail "the desktop entry names another icon"
}

# Completion words for the command line "tarvix WORD..." with the cursor on the
# last word.
complete_words() {
  (
    # shellcheck source=/dev/null
    source "$share/bash-completion/completions/tarvix"
    COMP_WORDS=(tarvix "$@")
    COMP_CWORD=$#
    _tarvix
    printf '%s\n' "${COMPREPLY[@]}"
  )
}

check_texts() {
  # A build with stand-in add-on payloads says so after the version; the
  # licence follows, as GNU programs state theirs.
  local said
  said=$(tool --version)
  [[ ${said%%$'\n'*} =~ ^"tarvix $version"( \(stand-in payloads\))?$ &&
    $said == *$'\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n'* ]] ||
    fail "installed tool says '$said'"
  local page warnings
  for page in tarvix tarvix-storage-utility; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man page $page: $warnings"
    grep -q "$version" <<<"$(MANWIDTH=200 man -l "$share/man/man1/$page.1.gz" 2>/dev/null)" ||
      fail "man page $page does not name version $version"
  done
  local usage verbs verb words option offers manual
  usage=$(tool --help)
  # "usage: tarvix VERB ARGS" and "       tarvix VERB ARGS"; not the lines for --help.
  verbs=$(sed -nE 's/^(usage:| +) tarvix ([a-z][a-z-]*) .*/\2/p' <<<"$usage")
  [[ -n $verbs ]] || fail "no verbs in the usage"
  words=$(complete_words "")
  # Texts are read whole before they are searched: `grep -q` at the end of a
  # pipe may stop reading after the first match, and with pipefail the writer's
  # broken pipe would count as a failure.
  manual=$(MANWIDTH=200 man -l "$share/man/man1/tarvix.1.gz" 2>/dev/null)
  for verb in $verbs; do
    grep -qx -- "$verb" <<<"$words" || fail "completion does not offer the verb $verb"
    grep -q "tarvix $verb" <<<"$manual" ||
      fail "the man page has no synopsis for $verb"
    offers=$(complete_words "$verb" -)
    for option in --help $(grep -oE -- "--[a-z]+" <<<"$(tool "$verb" --help | sed -n 1p)"); do
      grep -qx -- "$option" <<<"$offers" || fail "completion does not offer $option after $verb"
    done
  done
  grep -qx -- "--version" <<<"$words" || fail "completion does not offer --version"
}

check_validators() {
  desktop-file-validate "$share/applications/tarvix-storage-utility.desktop" ||
    fail "desktop-file-validate refused the entry"
  appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli refused the metadata"
  grep -q "<release version=\"$version\"" "$share"/metainfo/*.metainfo.xml ||
    fail "the metadata has no release $version"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$share"/metainfo/*.metainfo.xml ||
    fail "the metadata names another licence"
}

# ufw's profile reader (as `ufw app info` and `ufw allow` read
# /etc/ufw/applications.d) and firewalld's service reader (as firewalld loads
# /usr/lib/firewalld/services), from the ufw and python3-firewall packages.
check_firewalls() {
  local python=/usr/bin/python3 ufw_dir=$prefix/etc/ufw/applications.d
  "$python" -c 'import ufw.applications, firewall.core.io.service' 2>/dev/null ||
    fail "the firewalls' readers are missing: install ufw and python3-firewall (scripts/install-deps.sh)"
  "$python" - "$ufw_dir" "$prefix/lib/firewalld/services" <<'PYTHON' || fail "a firewall reads its definition otherwise"
import gettext
import sys

gettext.install("ufw")  # ufw's messages use the _() its program installs
import ufw.applications
from firewall.core.io.service import service_reader

name = "Tarvix Storage Utility"
profiles = ufw.applications.get_profiles(sys.argv[1])
ufw.applications.verify_profile(name, profiles[name])
ports = ufw.applications.get_ports(profiles[name])
if list(profiles) != [name] or ports != ["13579/udp"]:
    sys.exit(f"ufw: profiles {list(profiles)}, ports {ports}")

service = service_reader("tarvix-storage-utility.xml", sys.argv[2])
service.check_config_dict(service.export_config_dict(), {"services": {}})
if service.ports != [("13579", "udp")] or "224.0.0.1" not in service.description:
    sys.exit(f"firewalld: ports {service.ports}, description {service.description!r}")
PYTHON
  # ufw itself, as a user would ask it, needs root. It reads a data folder of
  # the test's own: ufw's default settings (disabled), a copy of the machine's
  # /etc/default/ufw, and the installed profile alone; `app info` changes no
  # rule. Not under /tmp, which ufw warns about as world-writable.
  if [[ $EUID -ne 0 ]] || ! command -v ufw >/dev/null; then
    echo "install firewalls: ufw app info not run (needs root and ufw)"
    return
  fi
  work=$(mktemp -d -p "$build")
  mkdir -p "$work/etc/ufw" "$work/etc/default" "$work/lib/ufw"
  cp /usr/share/ufw/ufw.conf /usr/share/ufw/iptables/*.rules "$work/etc/ufw/"
  cp /etc/default/ufw "$work/etc/default/"
  cp -r "$ufw_dir" "$work/etc/ufw/"
  local info
  info=$(ufw --datadir="$work" app info "Tarvix Storage Utility")
  [[ $info == "Profile: Tarvix Storage Utility"$'\n'* && $info == *$'\nPort:\n  13579/udp' ]] ||
    fail "ufw app info says: $info"
}

"check_$check"
echo "install $check: passed"
