#!/usr/bin/env python3
"""Turns the translators' PO files into the C++ table the game reads.

usage: po_a_cpp.py OUT.cpp FILE.po...

Each entry's msgctxt is the text's number in the game's table and its msgid the English text;
an empty or fuzzy msgstr is not a translation yet and is left out, so the English shows. An entry
with no msgctxt is a text of the desktop files (the launcher, the software centre's entry), which
gettext's msgfmt puts into them; the game's table leaves it out. A file
the game could not read right (no Language, a number out of the table, one number twice, a
broken string) stops the build with FILE:LINE: reason.
"""
import os
import re
import sys

TABLE_SIZE = 117
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


class PoError(Exception):
    pass


def unquote(text, where):
    text = text.strip()
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise PoError(f"{where}: a string in double quotes was expected")
    out, i, body = [], 0, text[1:-1]
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body) or body[i + 1] not in ESCAPES:
                raise PoError(f"{where}: unknown escape in {text}")
            out.append(ESCAPES[body[i + 1]])
            i += 2
            continue
        if c == '"':
            raise PoError(f"{where}: a bare double quote inside {text}")
        out.append(c)
        i += 1
    return "".join(out)


def read_po(path, desktop=None):
    """Returns (language, [(line, number, english, text)]); the desktop files' translated texts
    are appended to `desktop` when it is given."""
    entries, cur, field, fuzzy = [], {}, None, False

    def close():
        nonlocal cur, fuzzy
        if "msgid" in cur:
            entries.append((cur["line"], cur.get("msgctxt"), cur["msgid"], cur.get("msgstr", ""), fuzzy))
        cur, fuzzy = {}, False

    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for n, raw in enumerate(lines, 1):
        where = f"{path}:{n}"
        line = raw.strip()
        if not line:
            close()
            field = None
        elif line.startswith("#,"):
            close()
            fuzzy = "fuzzy" in line
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            if field is None:
                raise PoError(f"{where}: a string that continues nothing")
            cur[field] += unquote(line, where)
        else:
            key, _, rest = line.partition(" ")
            if key not in ("msgctxt", "msgid", "msgstr"):
                raise PoError(f"{where}: unknown keyword {key}")
            if key == "msgctxt" and "msgid" in cur:
                close()
            if key in cur:
                raise PoError(f"{where}: {key} twice in one entry")
            cur.setdefault("line", n)
            cur[key] = unquote(rest, where)
            field = key
    close()

    language, texts, seen = None, [], {}
    for line, ctxt, msgid, msgstr, is_fuzzy in entries:
        where = f"{path}:{line}"
        if msgid == "" and ctxt is None:
            m = re.search(r"^Language: *(\S+)$", msgstr, re.M)
            language = m.group(1).replace("_", "-") if m else None
            continue
        if ctxt is None:
            if msgstr and not is_fuzzy and desktop is not None:
                desktop.append(msgstr)
            continue
        if not re.fullmatch(r"[0-9]+", ctxt) or not 1 <= int(ctxt) <= TABLE_SIZE:
            raise PoError(f"{where}: msgctxt must be the text's number, 1 to {TABLE_SIZE}")
        number = int(ctxt)
        if number in seen:
            raise PoError(f"{where}: text {number} is already at line {seen[number]}")
        seen[number] = line
        if msgstr and not is_fuzzy:
            texts.append((line, number, msgid, msgstr))
    if not language:
        raise PoError(f"{path}: the header has no Language")
    return language, texts


def c_string(s):
    out = []
    for b in s.encode("utf-8"):
        ch = chr(b)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= b < 0x7F:
            out.append(ch)
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    out_path, files = argv[0], argv[1:]
    try:
        languages = [read_po(p) for p in sorted(files)]
    except (PoError, UnicodeDecodeError, OSError) as e:
        print(f"po: {e}", file=sys.stderr)
        return 1
    # msgfmt finds the languages of the desktop files in LINGUAS: it must name every file
    folder = os.path.dirname(files[0])
    linguas = os.path.join(folder, "LINGUAS")
    if os.path.exists(linguas):
        with open(linguas, encoding="utf-8") as f:
            listed = sorted(w for line in f for w in line.split("#")[0].split())
        found = sorted(os.path.basename(p)[:-3] for p in files)
        if listed != found:
            print(f"po: {linguas} lists {' '.join(listed)}, the folder has {' '.join(found)}", file=sys.stderr)
            return 1
    codes = [code for code, _ in languages]
    if len(set(codes)) != len(codes):
        print(f"po: one language in two files: {codes}", file=sys.stderr)
        return 1
    body = ["// Made by po/po_a_cpp.py from po/*.po: edit those, not this.",
            '#include "game/i18n/lenguas.hpp"', "", "namespace zelmor {", "namespace {"]
    for i, (code, texts) in enumerate(languages):
        body.append(f"const TextoTraducido k{i}[] = {{  // {code}")
        for _, number, msgid, msgstr in texts:
            body.append(f"    {{{number}, {c_string(msgid)}, {c_string(msgstr)}}},")
        body.append("};")
    body.append("const LenguaTraducida kLenguas[] = {")
    for i, (code, _) in enumerate(languages):
        body.append(f"    {{{c_string(code)}, k{i}}},")
    body += ["};", "}  // namespace", "",
             "std::span<const LenguaTraducida> lenguasTraducidas() { return kLenguas; }", "",
             "}  // namespace zelmor", ""]
    text = "\n".join(body)
    try:
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
