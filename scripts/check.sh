#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The checks to run before a commit, on a built tree, as any user: the format, the
# layers, the Markdown links, clang-tidy, shellcheck and reuse. Each reports on one
# line; the run fails when one of them does.
#   scripts/check.sh          clang-tidy reads the C++ files changed since the branch
#                             left main (origin/main, else main), committed or not
#   scripts/check.sh --all    clang-tidy reads every C++ file of the build
# BUILD_DIR names the build folder whose compile_commands.json clang-tidy reads
# (default: build). CHECK_JOBS: how many clang-tidy processes at once (default: nproc).
set -uo pipefail
cd "$(dirname "$0")/.." || exit
# Every check finds its files through git. Git refuses a tree that another user
# owns (its "dubious ownership" check), and the checks would then pass on no file
# at all: stop instead.
if ! git_error=$(git rev-parse --show-toplevel 2>&1 >/dev/null); then
  echo "check: git cannot read this tree as $(id -un): ${git_error%%$'\n'*}" >&2
  echo "check: (for a tree of another user: git config --global --add safe.directory $PWD)" >&2
  exit 1
fi

all=false
case ${1:-} in
  --all) all=true ;;
  '') ;;
  *) echo "usage: scripts/check.sh [--all]" >&2; exit 2 ;;
esac
BUILD_DIR=${BUILD_DIR:-build}
jobs=${CHECK_JOBS:-$(nproc)}

# The tree's own files, tracked or new, as scripts/format.sh finds them: a build
# folder that .gitignore does not name (cmake -B anything) holds generated files.
mapfile -t builds < <(git ls-files -o --exclude-standard '*CMakeCache.txt' | xargs -r -n1 dirname)
own_files() {
  git ls-files -co --exclude-standard "$@" |
    while read -r f; do
      for b in "${builds[@]}"; do [[ $f == "$b"/* ]] && continue 2; done
      [[ -e $f ]] && printf '%s\n' "$f"
    done
}

check_format() {
  scripts/format.sh --check
}

check_layers() {
  python3 scripts/check-layers.py .
}

check_links() {
  python3 scripts/check-links.py .
}

# The C++ files changed since the merge base with main, and the uncommitted ones. A
# clone without main (CI's, on a branch of its own) has no merge base: then only the
# uncommitted changes count.
changed_files() {
  local ref base=HEAD
  for ref in origin/main main; do
    if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$ref") || base=HEAD
      break
    fi
  done
  {
    git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
    git ls-files -o --exclude-standard '*.cpp' '*.h'
  } | sort -u
}

check_tidy() {
  command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed"; return 1; }
  local db=$BUILD_DIR/compile_commands.json
  if [[ ! -f $db ]]; then
    echo "no compile database: $db is missing; build first (scripts/build.sh) or set BUILD_DIR"
    return 1
  fi
  # The database names the sources of the tree the build was configured from.
  local root
  root=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null)
  root=${root:-$PWD}
  local -a wanted=() files=() skipped=()
  if $all; then
    mapfile -t wanted < <(own_files '*.cpp')
  else
    # A changed header is read through its own source file, X.h through X.cpp, and
    # through any changed source that includes it.
    mapfile -t wanted < <(changed_files | while read -r f; do
      for b in "${builds[@]}"; do [[ $f == "$b"/* ]] && continue 2; done
      case $f in
        *.h) [[ -f ${f%.h}.cpp ]] && printf '%s\n' "${f%.h}.cpp" ;;
        *) [[ -f $f ]] && printf '%s\n' "$f" ;;
      esac
    done | sort -u)
  fi
  if ((${#wanted[@]} == 0)); then
    note="no changed C++ file (scripts/check.sh --all reads them all)"
    return 0
  fi
  local compiled
  compiled=$(python3 -c 'import json, os, sys
for e in json.load(open(sys.argv[1])):
    print(os.path.normpath(os.path.join(e["directory"], e["file"])))' "$db") || return 1
  local f
  for f in "${wanted[@]}"; do
    if grep -qxF "$root/$f" <<<"$compiled"; then files+=("$root/$f"); else skipped+=("$f"); fi
  done
  if ((${#skipped[@]} > 5)); then
    note="${#skipped[@]} files not compiled by this build, not read"
  elif ((${#skipped[@]})); then
    note="not compiled by this build, not read: ${skipped[*]}"
  fi
  ((${#files[@]})) || return 0
  note="read ${#files[@]} file(s)${note:+; $note}"
  local logs i running=0
  logs=$(mktemp -d)
  # One log a file, printed in order afterwards: parallel runs would interleave.
  for i in "${!files[@]}"; do
    (clang-tidy -p "$BUILD_DIR" --config-file=.clang-tidy --quiet "${files[i]}" \
      >"$logs/$i.log" 2>&1 || : >"$logs/$i.failed") &
    if ((++running >= jobs)); then
      wait -n
      ((running--))
    fi
  done
  wait
  local failed=0
  for i in "${!files[@]}"; do
    [[ -e $logs/$i.failed ]] || continue
    failed=1
    grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' "$logs/$i.log"
  done
  rm -rf "$logs"
  return "$failed"
}

shell_scripts() {
  local f name
  own_files | while read -r f; do
    name=${f##*/}
    case $name in
      *.sh) printf '%s\n' "$f" ;;
      *.*) ;;
      *) head -n1 "$f" | grep -qE '^#!.*[/ ](ba)?sh( |$)' && printf '%s\n' "$f" ;;
    esac
  done
}

check_shell() {
  command -v shellcheck >/dev/null || { echo "shellcheck is not installed"; return 1; }
  local -a scripts
  mapfile -t scripts < <(shell_scripts)
  ((${#scripts[@]})) || return 0
  shellcheck -x "${scripts[@]}"
}

# reuse reads every file that is not ignored; it reads a copy of the tree's own
# files, so that an unnamed build folder's generated files are left out here too.
check_reuse() {
  command -v reuse >/dev/null || { echo "reuse is not installed"; return 1; }
  local copy status
  copy=$(mktemp -d)
  own_files | tar -cf - -T - | tar -xf - -C "$copy"
  (cd "$copy" && reuse lint) | sed "s|$copy/||"
  status=${PIPESTATUS[0]}
  rm -rf "$copy"
  return "$status"
}

# Each check's output is shown when it fails; a passing check prints one line, with
# its note if it left one.
failures=()
note=
run() {
  local name=$1 start status out
  shift
  note=
  start=$SECONDS
  out=$(mktemp)
  "$@" >"$out" 2>&1
  status=$?
  if ((status == 0)); then
    printf 'check: %-10s passed (%ss)%s\n' "$name" $((SECONDS - start)) "${note:+: $note}"
  else
    [[ -n $note ]] && echo "$note" >>"$out"
    sed "s/^/  $name: /" "$out"
    printf 'check: %-10s FAILED (%ss)\n' "$name" $((SECONDS - start))
    failures+=("$name")
  fi
  rm -f "$out"
}

run format check_format
run layers check_layers
run links check_links
run clang-tidy check_tidy
run shellcheck check_shell
run reuse check_reuse

if ((${#failures[@]})); then
  echo "check: failed: ${failures[*]}" >&2
  exit 1
fi
echo "check: all passed"
