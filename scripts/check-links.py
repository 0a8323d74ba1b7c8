#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keeps the tree's Markdown links pointing somewhere.

Reads every Markdown file git knows of (every *.md of the tree, skipping build
folders, where there is no git) and fails, listing the links at fault, when a
link or image [text](target) with a relative target
  - names a file or folder that does not exist, or
  - names a heading (#anchor) of a Markdown file that has no heading with that
    anchor, as GitHub makes anchors from headings.
Links to web addresses (http, https, mailto, ...) are not followed. Links inside
code spans and code blocks are not links.

usage: check-links.py [SOURCE_ROOT]   (the folder above scripts/ by default)
"""

import os
import re
import subprocess
import sys
import urllib.parse

SKIPPED_FOLDERS = {".git", "third_party", "thirdparty", "external", "vendor", "_deps"}

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)[ \t]*#*[ \t]*$")
SETEXT_UNDERLINE = re.compile(r"^ {0,3}(=+|-+)[ \t]*$")
HTML_ANCHOR = re.compile(r"<a\s+(?:[^>]*\s)?(?:name|id)=[\"']([^\"']+)[\"']", re.I)
CODE_SPAN = re.compile(r"(`+)(?:.+?)\1", re.S)
# [text](target "title") and ![alt](target), the text allowing one level of brackets.
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^>]*>|[^\s)]+)(?:\s+[\"'(][^)]*)?\s*\)")
# [label]: target, a reference definition on a line of its own.
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def markdown_files(root):
    """The tree's Markdown files, relative to root, as git tracks them."""
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "*.md"],
                                capture_output=True, check=True).stdout
        return sorted(name for name in listed.decode("utf-8").split("\0") if name)
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders
                               if name not in SKIPPED_FOLDERS and not name.startswith(("build", ".")))
        for name in sorted(files):
            if name.endswith(".md"):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def prose_lines(text):
    """(line number, line) of every line outside fenced code blocks."""
    fence = None
    for number, line in enumerate(text.splitlines(), 1):
        opening = FENCE.match(line)
        if fence:
            if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                fence = None
            continue
        if opening:
            fence = opening.group(1)
            continue
        yield number, line


def slug(heading):
    """The anchor GitHub gives a heading's text."""
    text = re.sub(r"!\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # images: their alt text
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)  # links: their text
    text = re.sub(r"<[^>]+>", "", text)  # inline HTML
    text = text.replace("`", "").replace("*", "")
    text = text.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(text):
    """Every anchor of a Markdown text: its headings', numbered as GitHub numbers
    repeats, and explicit HTML anchors."""
    found = set()
    seen = {}
    previous = ""
    for _, line in prose_lines(text):
        heading = HEADING.match(line)
        title = heading.group(2) if heading else None
        if title is None and previous.strip() and SETEXT_UNDERLINE.match(line) \
                and not previous.startswith((" " * 4, "\t", "|", "-", "*", ">")):
            title = previous.strip()
        if title is not None:
            base = slug(title)
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
        found.update(HTML_ANCHOR.findall(line))
        previous = line
    return found


def links(text):
    """(line number, target) of every link and image of a Markdown text."""
    for number, line in prose_lines(text):
        reference = REFERENCE.match(line)
        if reference:
            yield number, reference.group(1)
            continue
        for found in INLINE_LINK.finditer(CODE_SPAN.sub(lambda span: " " * len(span.group(0)), line)):
            yield number, found.group(1)


def relative(target):
    return not SCHEME.match(target) and not target.startswith("//")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    texts = {}

    def text_of(path):
        if path not in texts:
            with open(path, encoding="utf-8", errors="replace") as opened:
                texts[path] = opened.read()
        return texts[path]

    files = [name for name in markdown_files(root) if os.path.isfile(os.path.join(root, name))]
    anchor_cache = {}
    checked = 0
    faults = []
    for name in files:
        source = os.path.join(root, name)
        for number, target in links(text_of(source)):
            if target.startswith("<") and target.endswith(">"):
                target = target[1:-1]
            if not target or not relative(target):
                continue
            checked += 1
            path, _, anchor = target.partition("#")
            path = urllib.parse.unquote(path.split("?", 1)[0])
            if not path:
                place = source
            elif path.startswith("/"):
                place = os.path.join(root, path.lstrip("/"))
            else:
                place = os.path.normpath(os.path.join(os.path.dirname(source), path))
            if not os.path.exists(place):
                faults.append(f"{name}:{number}: {target}: no such file")
                continue
            if not anchor or not place.endswith(".md") or not os.path.isfile(place):
                continue
            if place not in anchor_cache:
                anchor_cache[place] = anchors(text_of(place))
            if urllib.parse.unquote(anchor).lower() not in anchor_cache[place]:
                faults.append(f"{name}:{number}: {target}: no heading with the anchor #{anchor}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-links: {len(faults)} of {checked} relative links in {len(files)} files "
              "do not resolve")
        return 1
    print(f"check-links: {len(files)} files, {checked} relative links, all resolve")
    return 0


if __name__ == "__main__":
    sys.exit(main())
