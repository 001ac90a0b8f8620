#!/usr/bin/env python3
"""The picture build's helper: reads assets/manifest and either prints the build plan for CMake
(--plan) or writes the SVG sources of the generated pictures into a folder (--out).

A picture is drawn from assets/pictures/<stem>.svg when that file exists; otherwise one of the
drawing modules below must provide it. Only files whose text changed are rewritten, so a
rebuild renders again only the pictures whose drawing changed.
"""
import argparse
import importlib
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

MODULES = ["squares", "knight", "wood", "scenery", "flora", "badges", "portraits", "help",
           "icons", "lettering", "share", "effects"]


def read_manifest(path):
    entries, seen = [], set()
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            parts = text.split(None, 3)
            if len(parts) < 3:
                sys.exit("%s:%d: expected: file width height usage" % (path, n))
            name, w, h = parts[0], float(parts[1]), float(parts[2])
            if name in seen:
                sys.exit("%s:%d: %s is listed twice" % (path, n, name))
            if not name.endswith((".png", ".jpg")):
                sys.exit("%s:%d: %s is neither .png nor .jpg" % (path, n, name))
            seen.add(name)
            entries.append((name, w, h, parts[3] if len(parts) > 3 else ""))
    return entries


def pixels(v, scale):
    """Whole pixels of a content size at a scale, rounded up (the tests use the same rule)."""
    return max(1, math.ceil(v * scale - 1e-6))


def stem(name):
    return name.rsplit(".", 1)[0]


def drawers():
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    table = {}
    for m in MODULES:
        mod = importlib.import_module(m)
        for k, fn in mod.PICTURES.items():
            if k in table:
                sys.exit("picture %s is drawn by two modules" % k)
            table[k] = fn
    return table


def plan(entries, pictures_dir, gen_dir):
    for name, w, h, _ in entries:
        hand = os.path.join(pictures_dir, stem(name) + ".svg")
        src = hand if os.path.exists(hand) else os.path.join(gen_dir, stem(name) + ".svg")
        sizes = [pixels(v, s) for s in (1, 2, 4) for v in (w, h)]
        print("|".join([name, src, "hand" if src == hand else "gen"] + [str(x) for x in sizes]))


def write(entries, pictures_dir, out):
    os.makedirs(out, exist_ok=True)
    table = drawers()
    missing = []
    for name, w, h, _ in entries:
        s = stem(name)
        if os.path.exists(os.path.join(pictures_dir, s + ".svg")):
            continue
        if s not in table:
            missing.append(name)
            continue
        text = table[s](w, h)
        target = os.path.join(out, s + ".svg")
        old = None
        if os.path.exists(target):
            with open(target, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(target, "w", encoding="utf-8") as fh:
                fh.write(text)
    if missing:
        sys.exit("no drawing for: " + " ".join(missing))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--pictures", required=True, help="folder of the hand-written SVG sources")
    ap.add_argument("--plan", metavar="GEN_DIR")
    ap.add_argument("--out", metavar="GEN_DIR")
    a = ap.parse_args()
    entries = read_manifest(a.manifest)
    if a.plan:
        plan(entries, a.pictures, a.plan)
    if a.out:
        write(entries, a.pictures, a.out)


if __name__ == "__main__":
    main()
