#!/usr/bin/env python3
"""Gathers what the browser's page downloads into one folder, packed by the build afterwards.

Usage: pack_data.py ASSETS OUT --faces engine/sdl/ttf_fonts.cpp --po po/

- the pictures at @2x, under their plain names (one variant serves every pixel ratio: the
  engine looks for @2x and falls back to the plain name), and every sound;
- the faces the game looks for, found by fontconfig on this machine as the game finds them
  (the family, bold before regular, upright), with fonts/fonts.txt naming each one's file. The
  calligraphic face is kept whole; the others keep Latin, Greek, Cyrillic and every character
  of the game's texts in all its languages, and so download in a tenth of their size.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys

# What a player may type into a name besides the texts' own characters.
KEPT_RANGES = "U+0020-007E,U+00A0-024F,U+0370-03FF,U+0400-04FF,U+2000-206F,U+20AC,U+2190-21FF,U+25A0-25FF,U+2600-27BF"
WHOLE = {"Berenika"}


def families(ttf_fonts_cpp):
    """The face lists of TtfFonts (each a list of families, the first installed taken), and
    the CJK families its language switch picks, each a list of its own."""
    text = ttf_fonts_cpp.read_text(encoding="utf-8")
    lists = [re.findall(r'"([^"]+)"', m) for m in re.findall(r'^\s*\{\{([^}]*)\}', text, re.M)
             if "cjkFamily" not in m]
    cjk = [[f] for f in re.findall(r'return "(Noto Sans CJK [A-Z]+)"', text)]
    if not cjk or len(lists) < 5:
        sys.exit(f"pack_data: cannot read the faces of {ttf_fonts_cpp}")
    return lists + cjk


def match(family, bold):
    """The file and index of FAMILY in that weight, as engine/sdl/font_lookup.cpp takes it."""
    weight = 200 if bold else 80
    out = subprocess.run(["fc-match", "-f", "%{file}|%{index}|%{family}|%{weight}|%{slant}",
                          f"{family}:weight={weight}:slant=0:width=100"],
                         capture_output=True, text=True).stdout
    parts = out.split("|")
    if len(parts) != 5:
        return None
    file, index, names, got, slant = parts
    if family.lower() not in [n.lower() for n in names.split(",")] or int(slant or 0) != 0:
        return None
    got = int(float(got.split()[0].strip("[]")))
    if (bold and got < 200) or (not bold and got >= 180):
        return None
    return pathlib.Path(file), int(index or 0) & 0xFFFF


def texts_characters(po_dir):
    chars = set()
    for po in sorted(po_dir.glob("*.po")):
        for line in po.read_text(encoding="utf-8").splitlines():
            m = re.match(r'^(?:msgid|msgstr|)\s*"(.*)"\s*$', line)
            if m:
                chars.update(m.group(1))
    return "".join(sorted(c for c in chars if ord(c) >= 0x20))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("assets", type=pathlib.Path)
    ap.add_argument("out", type=pathlib.Path)
    ap.add_argument("--faces", type=pathlib.Path, required=True)
    ap.add_argument("--po", type=pathlib.Path, required=True)
    a = ap.parse_args()

    if a.out.exists():
        shutil.rmtree(a.out)
    a.out.mkdir(parents=True)
    for f in sorted(a.assets.iterdir()):
        if not f.is_file() or "@4x" in f.name:
            continue
        if f.suffix in (".png", ".jpg"):
            double = f.with_name(f.stem + "@2x" + f.suffix)
            if "@2x" in f.name:
                continue
            shutil.copyfile(double if double.exists() else f, a.out / f.name)
        elif f.suffix in (".mp3", ".wav", ".ogg"):
            shutil.copyfile(f, a.out / f.name)

    fonts = a.out / "fonts"
    fonts.mkdir()
    text = texts_characters(a.po)
    (a.out / "fonts" / "texts.txt").write_text(text, encoding="utf-8")
    index_lines, made = [], {}
    for group in families(a.faces):
        found = next(((family, bold, m) for family in group for bold in (True, False)
                      if (m := match(family, bold))), None)
        if not found:
            print(f"pack_data: no face of {', '.join(group)} on this machine", file=sys.stderr)
            continue
        family, bold, (path, index) = found
        if (path, index) not in made:
            name = re.sub(r"[^A-Za-z0-9]+", "-", family) + ("-Bold" if bold else "-Regular")
            name += ".otf" if path.suffix == ".ttc" else path.suffix
            if family in WHOLE:
                shutil.copyfile(path, fonts / name)
            else:
                subprocess.run(["pyftsubset", str(path), f"--font-number={index}", f"--output-file={fonts / name}",
                                f"--unicodes={KEPT_RANGES}", f"--text-file={fonts / 'texts.txt'}",
                                "--layout-features=*", "--no-hinting", "--notdef-outline", "--name-IDs=*"],
                               check=True, capture_output=True)
            made[(path, index)] = name
        index_lines.append(f"{family}\t{'bold' if bold else 'regular'}\t{made[(path, index)]}\t0")
    (fonts / "texts.txt").unlink()
    (fonts / "fonts.txt").write_text("\n".join(index_lines) + "\n", encoding="utf-8")
    print(f"pack_data: {sum(1 for _ in a.out.iterdir())} files, {len(made)} faces")


if __name__ == "__main__":
    main()
