#!/usr/bin/env python3
"""The PO files the build must refuse, each with the reason it names (a table of cases).

usage: po_malos.py PO_A_CPP
"""
import os
import subprocess
import sys
import tempfile

HEADER = 'msgid ""\nmsgstr ""\n"Language: es\\n"\n\n'
CASES = [
    ("no Language", 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\nmsgctxt "1"\nmsgid "Play"\nmsgstr "Jugar"\n',
     "the header has no Language"),
    ("a number out of the table", HEADER + 'msgctxt "118"\nmsgid "Play"\nmsgstr "Jugar"\n', "msgctxt must be the text's number"),
    ("an empty number", HEADER + 'msgctxt ""\nmsgid "Play"\nmsgstr "Jugar"\n', "msgctxt must be the text's number"),
    ("a name for a number", HEADER + 'msgctxt "play"\nmsgid "Play"\nmsgstr "Jugar"\n', "msgctxt must be the text's number"),
    ("one number twice", HEADER + 'msgctxt "1"\nmsgid "Play"\nmsgstr "Jugar"\n\nmsgctxt "1"\nmsgid "Play"\nmsgstr "Juega"\n',
     "text 1 is already at line"),
    ("an unknown escape", HEADER + 'msgctxt "1"\nmsgid "Play"\nmsgstr "Ju\\qgar"\n', "unknown escape"),
    ("an unclosed string", HEADER + 'msgctxt "1"\nmsgid "Play"\nmsgstr "Jugar\n', "a string in double quotes was expected"),
    ("a stray line", HEADER + 'msgctxt "1"\nmsgid "Play"\nmsgstr "Jugar"\nJugar\n', "unknown keyword"),
    ("not UTF-8", HEADER.encode() + b'msgctxt "1"\nmsgid "Play"\nmsgstr "Jug\xe1r"\n', "codec can't decode"),
]


def main(tool):
    failed = 0
    with tempfile.TemporaryDirectory() as d:
        for name, text, reason in CASES:
            po = os.path.join(d, "es.po")
            with open(po, "wb") as f:
                f.write(text if isinstance(text, bytes) else text.encode("utf-8"))
            out = os.path.join(d, "out.cpp")
            r = subprocess.run([sys.executable, tool, out, po], capture_output=True, text=True)
            if r.returncode != 1 or reason not in r.stderr or os.path.exists(out):
                failed += 1
                print(f"{name}: status {r.returncode}, said {r.stderr.strip()!r}, wanted {reason!r}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
