#!/usr/bin/env python3
"""Spells each translated text with the distribution's hunspell dictionary of its language.

usage: ortografia.py PO_DIR

A word the dictionary does not know fails, unless the file's "# spelling:" comment lists it
(the game's name and its inflections, loanwords a dictionary lacks). Languages without a
dictionary in the distribution (Japanese, Chinese) are not spelled.
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "po"))
import po_a_cpp  # noqa: E402

DICTIONARIES = {"es": "es_ES", "fr": "fr_FR", "de": "de_DE", "it": "it_IT", "pt": "pt_PT,pt_BR",
                "nl": "nl_NL", "pl": "pl_PL", "el": "el_GR", "tr": "tr_TR", "ru": "ru_RU",
                "ko": "ko_KR", "ar": "ar"}


def words(text):
    text = text.replace("%s", " ")
    text = re.sub(r"[;:]-?\)", " ", text)  # the winks
    # a letter standing alone names the L shape
    return [w for w in re.findall(r"[\w'’-]+", text) if len(w) > 1 and not w.isdigit()]


def main(po_dir):
    if shutil.which("hunspell") is None:
        print("hunspell is not installed: scripts/setup.sh test installs it and the dictionaries")
        return 1
    failed = False
    for name in sorted(os.listdir(po_dir)):
        if not name.endswith(".po"):
            continue
        path = os.path.join(po_dir, name)
        desktop = []
        code, texts = po_a_cpp.read_po(path, desktop)
        if code not in DICTIONARIES:
            continue
        with open(path, encoding="utf-8") as f:
            accepted = set(" ".join(m.group(1) for m in re.finditer(r"^# spelling:(.*)$", f.read(), re.M)).split())
        every = [t for _, _, _, t in texts] + desktop
        wanted = sorted({w.strip("'’-") for t in every for w in words(t)} - {""})
        run = subprocess.run(["hunspell", "-d", DICTIONARIES[code], "-l"], input="\n".join(wanted),
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{name}: hunspell failed: {run.stderr.strip()}")
            failed = True
            continue
        unknown = sorted(set(run.stdout.split()) - accepted)
        if unknown:
            failed = True
            print(f"{name}: not in the {DICTIONARIES[code]} dictionary: {' '.join(unknown)}")
        else:
            print(f"{name}: {len(wanted)} words spelled with {DICTIONARIES[code]}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
