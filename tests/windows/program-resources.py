#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows programs carry what Windows reads from them.

    program-resources.py OBJDUMP WINDOW.EXE TOOL.EXE ICON.ICO VERSION

The window is a GUI program, the tool a console one. Both carry the version
resource with the project's version and product name, and a manifest that
runs them as the user who starts them, asks for per-monitor density, and names
no supported Windows versions: with that list, Windows 8.1 and later would
report their real version to GetVersionEx, and the program's login and mapping
paths are chosen by the version it reports without it. The window carries
every image of its icon file.
"""
import struct
import subprocess
import sys


def subsystem(objdump, exe):
    out = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith("Subsystem"):
            return line.split("(")[-1].rstrip(")")
    return None


def icon_images(ico):
    count = struct.unpack_from("<H", ico, 4)[0]
    for i in range(count):
        size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        yield ico[offset:offset + size]


def manifests_of(data):
    found, start = [], data.find(b"<assembly")
    while start >= 0:
        end = data.find(b"</assembly>", start)
        if end < 0:
            break
        found.append(data[start:end])
        start = data.find(b"<assembly", end)
    return found


def utf16(text):
    return text.encode("utf-16-le")


def main():
    objdump, window, tool, icon, version = sys.argv[1:6]
    failed = []

    def check(what, ok):
        print(("ok: " if ok else "FAILED: ") + what)
        if not ok:
            failed.append(what)

    check("the window is a GUI program", subsystem(objdump, window) == "Windows GUI")
    check("the tool is a console program", subsystem(objdump, tool) == "Windows CUI")
    for name, exe in (("window", window), ("tool", tool)):
        data = open(exe, "rb").read()
        manifests = manifests_of(data)
        check(f"the {name} has one manifest", len(manifests) == 1)
        manifest = manifests[0] if manifests else b""
        check(f"the {name}'s version resource says {version}",
              utf16("FileVersion") in data and utf16(version) in data)
        check(f"the {name}'s version resource names the product",
              utf16("Tarvix Storage Utility") in data)
        check(f"the {name}'s manifest runs it as the user who starts it",
              b'level="asInvoker"' in manifest)
        check(f"the {name}'s manifest asks for per-monitor density",
              b"PerMonitorV2" in manifest and b"true/pm" in manifest)
        check(f"the {name}'s manifest names no supported Windows versions",
              b"supportedOS" not in manifest and b"compatibility" not in manifest)
    window_data = open(window, "rb").read()
    images = list(icon_images(open(icon, "rb").read()))
    check("the icon file has four images", len(images) == 4)
    check("the window carries every image of its icon", all(i in window_data for i in images))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
