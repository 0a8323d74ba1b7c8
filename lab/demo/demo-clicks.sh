# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that run the window on an X display of their own and
# click through it as a new user would (lab/demo/run-demo.sh, and for the Windows
# window under Wine tests/windows/window-lab.sh and installer-test.sh, and
# bench/first-window-figures.sh), with a screenshot of each step. Needs Xvfb,
# xdotool and ImageMagick's import.
SEARCH_SECONDS=${TARVIX_DEMO_WAIT:-5}   # two links: about one second of search each

free_display() {
  local n=99
  while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
  echo ":$n"
}

# Starts Xvfb on a free display with one screen of GEOMETRY (WIDTHxHEIGHTxDEPTH),
# waits until it takes connections and exports DISPLAY; its pid goes to $xvfb.
start_xvfb() {
  local display
  display=$(free_display)
  Xvfb "$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  # shellcheck disable=SC2034 # for the caller, which ends it
  xvfb=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
  export DISPLAY=$display
}

# The program's main window, once it shows and stays, within two minutes;
# nothing when it does not. Under Wine a first X window with the title can
# vanish while the window is set up: a search that meets it mid-walk ends with
# BadWindow, and an id found too early is gone a moment later (soaks saw both).
# So the same window must be found twice, half a second apart.
main_window() {
  local deadline=$((SECONDS + 120)) first second
  while ((SECONDS < deadline)); do
    first=$(xdotool search --onlyvisible --name '^Tarvix Storage Utility$' 2>/dev/null | head -n 1)
    if [[ -z $first ]]; then
      sleep 0.2
      continue
    fi
    sleep 0.5
    second=$(xdotool search --onlyvisible --name '^Tarvix Storage Utility$' 2>/dev/null | head -n 1)
    if [[ $second == "$first" ]]; then
      echo "$first"
      return 0
    fi
  done
  return 0
}

# Clicks through the window as a new user would, with a screenshot of each step:
# the list after the first search, the details of the first device, mapping its
# first volume to the first drive letter, which is in use (the question, OK, then the login
# that the refused connection asks for, Cancel, the failure message), Apply (the
# login for the administrator password, Cancel), a new search, then Exit. Positions are window-relative pixels of the template layout.
as_a_user() {
  local app=$1 screenshot=$2 window x y base=${2%.png} dialog
  window=$(main_window)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$X y=$Y
  import -window root "$base-1-list.png"
  click "$((x + 60))" "$((y + 104))"   # the first row of the device list
  sleep 3
  import -window root "$screenshot"
  click "$((x + 60))" "$((y + 412))"   # the first row of the volume list
  click "$((x + 355))" "$((y + 418))"  # the drive letters, then the first (the one in use)
  xdotool key Home Return
  click "$((x + 366))" "$((y + 451))"  # Connect
  if dialog=$(other_window "$app" "$window"); then
    import -window root "$base-3-drive-in-use.png"
    click_in "$dialog" 68 91             # OK: take the letter over
  fi
  # The device serves no shares in this lab, so the connection is refused and the
  # login dialog asks for a share user (after up to the connection time-out);
  # a system that asks in its own way instead reports the failure at once.
  dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^(Login|Error)$' | head -n 1) ||
    true
  if [[ -n $dialog && $(xdotool getwindowname "$dialog") == Login ]]; then
    sleep 1
    import -window root "$base-4-login.png"
    click_in "$dialog" 248 94            # Cancel
    dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) || true
  fi
  if [[ -n $dialog ]]; then
    sleep 1
    import -window root "$base-5-map-failed.png"
    xdotool windowfocus --sync "$dialog" key Return
  fi
  sleep 1
  # Apply asks for the device's administrator password first; Cancel is a wrong
  # password and changes nothing.
  click "$((x + 366))" "$((y + 299))"  # Apply
  if dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Login$' | head -n 1) &&
    [[ -n $dialog ]]; then
    sleep 1
    import -window root "$base-7-apply-login.png"
    click_in "$dialog" 248 94            # Cancel
    if dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) &&
      [[ -n $dialog ]]; then
      sleep 1
      xdotool windowfocus --sync "$dialog" key Return
    fi
  fi
  sleep 1
  click "$((x + 366))" "$((y + 89))"   # Search
  sleep "$SEARCH_SECONDS"
  import -window root "$base-6-searched.png"
  click "$((x + 366))" "$((y + 552))"  # Exit
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  kill "$app" 2>/dev/null && echo "Exit did not end the program."
  echo "Screenshots: $base-1-list.png (devices found), $screenshot (first device clicked),"
  echo "             $base-3-drive-in-use.png, $base-4-login.png, $base-5-map-failed.png"
  echo "             (mapping to a letter in use), $base-7-apply-login.png (Apply),"
  echo "             $base-6-searched.png (after Search)"
}

# The program's visible window other than `main`, once one shows (a modal dialog).
# Under Wine the program is a child of scripts/wine-run.sh, whose pid the caller
# holds: its windows carry the child's pid.
other_window() {
  local app=$1 main=$2 id pid
  for _ in $(seq 50); do
    for pid in "$app" $(pgrep -P "$app"); do
      for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [[ $id != "$main" ]] && { echo "$id"; return 0; }
      done
    done
    sleep 0.1
  done
  return 1
}

# Clicks at window-relative pixels of a dialog.
click_in() {
  # shellcheck disable=SC2034 # all of getwindowgeometry's names, so none leaks out
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click "$((X + $2))" "$((Y + $3))"
}

click() {
  xdotool mousemove "$1" "$2" click 1
}
