#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window through AT-SPI from outside its process, as a screen reader does.

    check-atspi.py WINDOW_PROGRAM

Runs inside a session bus (dbus-run-session) on an X display, with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Starts WINDOW_PROGRAM (the main window with
three devices and the login dialog), finds it on the accessibility bus by its
process id and checks that every button, list, field and drop-down that shows has
a name, that the buttons are named by their captions with the push-button role,
and that the lists show their rows and columns as a table.
"""
import subprocess
import sys
import time

import pyatspi

MAIN_TITLE = "Tarvix Storage Utility"
MAIN_BUTTONS = ["Refresh", "Configuration", "Apply", "Connect", "Disconnect", "About",
                "Exit", "Close", "Minimize"]
# Present but never shown: the add-on buttons of the main window.
HIDDEN_BUTTONS = ["Language", "Bit Torrent"]
LOGIN_BUTTONS = ["Ok", "Cancel"]
MAIN_NAMED = {
    "Network Storage Device": "list",
    "Drive Mapping": "list",
    "IP : octet 1": pyatspi.ROLE_TEXT,
    "IP : octet 4": pyatspi.ROLE_TEXT,
    "Netmask : octet 2": pyatspi.ROLE_TEXT,
    "Gateway : octet 3": pyatspi.ROLE_TEXT,
    "Receive DHCP :": pyatspi.ROLE_COMBO_BOX,
    "Available Drive Letters :": pyatspi.ROLE_COMBO_BOX,
}
LOGIN_NAMED = {"User name :": pyatspi.ROLE_TEXT, "Password :": pyatspi.ROLE_PASSWORD_TEXT}

LIST_ROLES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST}
# The controls a user works with; each must say what it is.
CONTROL_ROLES = LIST_ROLES | {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT,
                              pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY,
                              pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def find_application(pid, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away while we looked
                continue
        time.sleep(0.2)
    return None


def find_window(app, title, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.name == title:
                return window
        time.sleep(0.2)
    return None


def controls(node):
    """Every control below `node`, with whether it shows."""
    found = []
    for child in node:
        if child is None:
            continue
        if child.getRole() in CONTROL_ROLES:
            found.append((child, child.getState().contains(pyatspi.STATE_SHOWING)))
        # A list's cells and a drop-down's items are the control's own content.
        if child.getRole() not in LIST_ROLES | {pyatspi.ROLE_COMBO_BOX}:
            found.extend(controls(child))
    return found


def check_window(window, title, buttons, hidden_buttons, named):
    items = controls(window)
    print("%s: %d controls" % (title, len(items)))
    for control, showing in items:
        print("  %-12s %-28r %s" % (control.getRoleName(), control.name,
                                    "" if showing else "(hidden)"))
        if showing and not control.name.strip():
            fail("%s: a %s that shows has no name" % (title, control.getRoleName()))
    by_name = {}
    for control, showing in items:
        by_name.setdefault(control.name, []).append((control, showing))
    for name in buttons + hidden_buttons:
        matches = [c for c, showing in by_name.get(name, [])
                   if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                   (showing or name in hidden_buttons)]
        if len(matches) != 1:
            fail("%s: %d push buttons named %r" % (title, len(matches), name))
    for name, role in named.items():
        matches = [c for c, showing in by_name.get(name, []) if showing]
        if len(matches) != 1:
            fail("%s: %d controls named %r" % (title, len(matches), name))
            continue
        control = matches[0]
        if role == "list":
            if control.getRole() not in LIST_ROLES:
                fail("%s: %r is a %s" % (title, name, control.getRoleName()))
        elif control.getRole() != role:
            fail("%s: %r is a %s" % (title, name, control.getRoleName()))
    return by_name


def check_table(by_name, name, rows, columns, first_cells):
    lists = [c for c, _ in by_name.get(name, [])]
    if not lists:
        return
    try:
        table = lists[0].queryTable()
    except NotImplementedError:
        fail("%r does not show its rows and columns as a table" % name)
        return
    if (table.nRows, table.nColumns) != (rows, columns):
        fail("%r: %d rows and %d columns, not %d and %d" %
             (name, table.nRows, table.nColumns, rows, columns))
    headers = [table.getColumnDescription(c) or
               (table.getColumnHeader(c).name if table.getColumnHeader(c) else "")
               for c in range(table.nColumns)]
    print("%s: columns %r" % (name, headers))
    if rows:
        cells = [table.getAccessibleAt(0, c).name for c in range(len(first_cells))]
        if cells != first_cells:
            fail("%r: first row reads %r, not %r" % (name, cells, first_cells))


def main():
    program = sys.argv[1]
    window_process = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      text=True)
    try:
        if window_process.stdout.readline().strip() != "ready":
            print("the window program did not start")
            return 1
        app = find_application(window_process.pid)
        if app is None:
            print("the window program never showed on the accessibility bus")
            return 1
        main_window = find_window(app, MAIN_TITLE)
        login = find_window(app, "Login")
        if main_window is None or login is None:
            fail("windows found: %r" % [w.name for w in app if w is not None])
        else:
            by_name = check_window(main_window, MAIN_TITLE, MAIN_BUTTONS, HIDDEN_BUTTONS,
                                   MAIN_NAMED)
            check_table(by_name, "Network Storage Device", 3, 4,
                        ["Office-NAS", "10.77.1.20", "255.255.255.0", "10.77.1.1"])
            check_table(by_name, "Drive Mapping", 0, 2, [])
            check_window(login, "Login", LOGIN_BUTTONS, [], LOGIN_NAMED)
    finally:
        window_process.stdin.close()
        try:
            window_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            window_process.kill()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
