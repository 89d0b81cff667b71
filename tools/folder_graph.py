#!/usr/bin/env python3
"""Prints the folder graph of src/: each folder with its size (lines of code, share of the whole)
and the folders it includes (with the number of #include lines), lowest first.

Fails (exit 1) when folders include each other in a cycle, when one folder holds more than
MAX_SHARE of the code, or when a source file is named like a unit test (test_*, *_test).

With --map FILE (ARCHITECTURE.md), also fails when the folder table of that file (rows
"| `name/` | its job | may include |") leaves out a folder, names one that is not there, or does
not allow an include arrow of the code. "may include" lists folders by name, separated by commas,
or says "nothing" or "every folder above".

Usage: tools/folder_graph.py [--map FILE] [SRC_DIR]   (default: src/ beside this script's folder)
"""
import os
import re
import sys

MAX_SHARE = 0.30  # "about a quarter" of the code, with room to grow

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^/"]+)/[^"]+"', re.M)
MAP_ROW = re.compile(r'^\|\s*`([^`/]+)/`\s*\|.*\|\s*([^|]*?)\s*\|\s*$', re.M)


def read_map(path):
    """The folder table of the map: {folder: set of folders it may include}, in table order."""
    allowed = {}
    for name, deps in MAP_ROW.findall(open(path, encoding="utf-8").read()):
        if deps == "every folder above":
            allowed[name] = set(allowed)
        elif deps == "nothing":
            allowed[name] = set()
        else:
            allowed[name] = {d.strip().rstrip("/") for d in deps.split(",")}
    return allowed


def main():
    args = sys.argv[1:]
    map_path = None
    if args[:1] == ["--map"] and len(args) >= 2:
        map_path, args = args[1], args[2:]
    src = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.normpath(src)
    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    lines = {f: 0 for f in folders}
    arrows = {f: {} for f in folders}
    badnames = []
    for f in folders:
        for root, _, files in os.walk(os.path.join(src, f)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                stem = name.rsplit(".", 1)[0]
                if stem.startswith("test_") or stem.endswith("_test"):
                    badnames.append(os.path.join(root, name))
                text = open(os.path.join(root, name), encoding="utf-8", errors="replace").read()
                lines[f] += text.count("\n")
                for target in INCLUDE.findall(text):
                    if target != f and target in arrows:
                        arrows[f][target] = arrows[f].get(target, 0) + 1

    # Strongly connected components (Tarjan): any with two or more folders is a cycle.
    index, low, stack, on, comps = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in arrows[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            comps.append(comp)

    for f in folders:
        if f not in index:
            visit(f)
    cycles = [sorted(c) for c in comps if len(c) > 1]

    # Lowest first: a folder after every folder it includes (components in Tarjan's order).
    order = [f for c in comps for f in sorted(c)]
    total = sum(lines.values()) or 1
    print(f"src/: {total} lines in {len(folders)} folders")
    for f in order:
        deps = ", ".join(f"{t} ({n})" for t, n in sorted(arrows[f].items()))
        print(f"  {f + '/':<14}{lines[f]:>6} lines {100.0 * lines[f] / total:5.1f} %  -> {deps or '-'}")

    ok = True
    for c in cycles:
        print("error: these folders include each other in a cycle: " + ", ".join(c), file=sys.stderr)
        ok = False
    for f in folders:
        if lines[f] > MAX_SHARE * total:
            print(f"error: {f}/ holds {100.0 * lines[f] / total:.0f} % of the code "
                  f"(more than {100 * MAX_SHARE:.0f} %): split it by job", file=sys.stderr)
            ok = False
    for b in badnames:
        print(f"error: {b} is named like a unit test; name it for what it does", file=sys.stderr)
        ok = False
    if map_path:
        allowed = read_map(map_path)
        for f in folders:
            if f not in allowed:
                print(f"error: {f}/ has no row in the folder table of {map_path}: add its job and "
                      "what it may include", file=sys.stderr)
                ok = False
                continue
            for t in sorted(set(arrows[f]) - allowed[f]):
                print(f"error: {f}/ includes {t}/, which its row in {map_path} does not allow: "
                      "add it there if the arrow is meant", file=sys.stderr)
                ok = False
        for f in allowed:
            if f not in lines:
                print(f"error: {map_path} has a row for {f}/, which is not a folder of {src}",
                      file=sys.stderr)
                ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
