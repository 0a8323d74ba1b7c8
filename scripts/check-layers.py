#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keeps the tree's includes going one way.

Reads every project include ("dir/file.h") of the tree's own sources and fails,
listing the includes at fault, when
  - two folders include each other, directly or round a longer circle;
  - two components (a header and its source, X.h with X.cpp) include each other,
    directly or round a longer circle;
  - a folder includes one that the layer order below puts above it, or beside it.

usage: check-layers.py [SOURCE_ROOT]   (the folder above scripts/ by default)
"""

import os
import re
import sys

# The layer order, lowest first. A folder may include its own files and those of
# the rows below its own; never a row above, nor another folder of its row.
LAYERS = [
    ["common"],
    ["protocol"],
    ["platform"],  # the system services' interfaces
    ["platform/linux", "platform/windows"],  # their backends
    ["settings", "doctor"],
    ["addons"],
    ["addons/payloads"],  # the build-time payload embedder
    ["skin"],  # the controls, the bitmap catalogue, the fonts and the captions
    ["res"],  # the build-time artwork generators, drawing the skin's catalogue
    ["settings/qt"],
    ["addons/qt"],
    ["app", "tools"],
    ["tests", "scripts"],  # the tests and the test programs
    ["bench", "fuzz"],  # they borrow the tests' stand-ins
]

# Folders that only the tests, benchmarks and fuzzers may include, whatever their
# row: the backends are reached through their interfaces alone.
SEALED = {"platform/linux", "platform/windows"}
TESTING = {"tests", "scripts", "bench", "fuzz"}

# Folders of their own inside a top-level folder.
SUBFOLDERS = {row for layer in LAYERS for row in layer if "/" in row}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
SKIPPED_FOLDERS = {".git", "third_party", "thirdparty", "external", "vendor", "_deps"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rank_of():
    return {folder: row for row, layer in enumerate(LAYERS) for folder in layer}


def folder_of(path):
    parts = path.split("/")
    if len(parts) > 2 and "/".join(parts[:2]) in SUBFOLDERS:
        return "/".join(parts[:2])
    return parts[0]


def component_of(path):
    return os.path.splitext(path)[0]


def skipped(name):
    return name in SKIPPED_FOLDERS or name.startswith("build") or name.startswith(".")


def sources(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders if not skipped(name))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes(root, path):
    """(line, included path) for every quoted include of a file of the tree."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            named = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), named)).replace(os.sep, "/")
            if "/" not in named and os.path.isfile(os.path.join(root, beside)):
                named = beside
            yield number, named


class Include:
    def __init__(self, path, line, named):
        self.path, self.line, self.named = path, line, named

    def __str__(self):
        return f'{self.path}:{self.line}: #include "{self.named}"'


def circles(graph):
    """The strongly connected parts of `graph` with more than one member (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(start):
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            advanced = False
            for target in edges:
                if target not in index:
                    index[target] = low[target] = counter[0]
                    counter[0] += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph.get(target, ())))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.add(member)
                    if member == node:
                        break
                if len(part) > 1:
                    found.append(part)

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def layer_faults(edges, rank):
    faults = []
    for include in edges:
        source, target = folder_of(include.path), folder_of(include.named)
        if source == target or target not in rank:
            continue
        if source not in rank:
            faults.append(f"{include}  ({source} has no place in the layer order)")
        elif target in SEALED and source not in TESTING:
            faults.append(f"{include}  ({target} is reached through its interfaces only)")
        elif rank[target] >= rank[source]:
            where = "beside" if rank[target] == rank[source] else "above"
            faults.append(f"{include}  ({target} sits {where} {source})")
    return faults


def circle_faults(edges, key, what):
    graph = {}
    for include in edges:
        source, target = key(include.path), key(include.named)
        if source != target:
            graph.setdefault(source, set()).add(target)
    faults = []
    for part in circles(graph):
        faults.append(f"{what} that include each other: {', '.join(sorted(part))}")
        for include in edges:
            if key(include.path) in part and key(include.named) in part:
                if key(include.path) != key(include.named):
                    faults.append(f"  {include}")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    rank = rank_of()
    files = list(sources(root))
    known = set(files)
    edges = [Include(path, line, named) for path in files for line, named in includes(root, path)]
    project = [include for include in edges if folder_of(include.named) in rank]
    in_tree = [include for include in project if include.named in known]
    faults = (circle_faults(project, folder_of, "folders")
              + circle_faults(in_tree, component_of, "components")
              + layer_faults(project, rank))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} line(s) above break the layer order", file=sys.stderr)
        return 1
    print(f"check-layers: {len(files)} files, {len(project)} project includes, no circle, "
          "no include against the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
