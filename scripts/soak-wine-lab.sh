#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the lab tests again and again, to show that they pass every time and not
# only most times: each Wine lab test of the Windows build, or with --linux the
# Linux build's `ctest -L lab`. Stops at the first failure and keeps its output.
#
#   scripts/soak-wine-lab.sh [--linux] [--load] N
#
#   N        rounds; each round runs every selected test once
#   --linux  the Linux build's lab tests instead of the Wine ones
#   --load   keeps the other core busy with a build of the tree while it runs
#            (a fresh build folder of its own, built over and over, -j1)
#
# Root, in a tree built by scripts/test.sh (or scripts/build.sh and
# scripts/build-windows.sh). Prints one line a round and a closing count.
# Not part of the test command: it takes minutes a round.
set -euo pipefail
cd "$(dirname "$0")/.."
linux=false load=false
while (($#)); do
  case $1 in
    --linux) linux=true ;;
    --load) load=true ;;
    -*) echo "usage: soak-wine-lab.sh [--linux] [--load] N" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
if (($# != 1)) || ! [[ $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: soak-wine-lab.sh [--linux] [--load] N" >&2
  exit 2
fi
rounds=$1

if $linux; then
  build=${BUILD_DIR:-build}
  selection=(-L lab)
else
  build=${BUILD_DIR:-build-windows}
  selection=(-R '^(winsock_lab_tests|tool_lab_tests|doctor_lab_[0-9]+_links_tests|window_lab_tests|installer_tests)$')
fi
[[ -f $build/CTestTestfile.cmake ]] || { echo "soak: $build is not built" >&2; exit 1; }
tests=$(ctest --test-dir "$build" -N "${selection[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
[[ -n $tests ]] || { echo "soak: no lab test in $build" >&2; exit 1; }

logs=$(mktemp -d)
loader=
stop_load() { [[ -z $loader ]] || kill -- "-$loader" 2>/dev/null || true; }
trap stop_load EXIT
if $load; then
  # A build folder of its own, so the tests' programs are never rebuilt under them.
  load_dir=$logs/load-build
  set -m
  (
    cmake -S . -B "$load_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_GUI=OFF >/dev/null
    while :; do
      ninja -C "$load_dir" -j1 >/dev/null 2>&1 || true
      ninja -C "$load_dir" clean >/dev/null 2>&1 || true
    done
  ) &
  loader=$!
  set +m
  echo "soak: a build runs beside the tests (pid $loader)"
fi

declare -A passed=()
for test in $tests; do passed[$test]=0; done
failed=
started=$SECONDS
for ((round = 1; round <= rounds; round++)); do
  line="round $round/$rounds:"
  for test in $tests; do
    log=$logs/$test.$round.log
    test_started=$SECONDS
    if ctest --test-dir "$build" --output-on-failure --timeout 900 -R "^${test}\$" >"$log" 2>&1 &&
      ! grep -q 'tests passed, 0 tests failed out of 0\|Skipped\|\*\*\*Not Run' "$log"; then
      passed[$test]=$((passed[$test] + 1))
      line+=" $test ok $((SECONDS - test_started))s"
    else
      line+=" $test FAILED"
      failed=$test
      break
    fi
  done
  echo "$line ($((SECONDS - started)) s)"
  [[ -z $failed ]] || break
done

if [[ -n $failed ]]; then
  echo "soak: $failed failed in round $round; its output:"
  sed -n '1,400p' "$logs/$failed.$round.log"
fi
total_passed=0
for test in $tests; do
  echo "  $test: ${passed[$test]} runs passed"
  total_passed=$((total_passed + passed[$test]))
done
rm -rf "$logs"
echo "soak: $total_passed passed, $([[ -n $failed ]] && echo 1 || echo 0) failed"
[[ -z $failed ]]
