#!/usr/bin/env python3
"""The include directions of the code, checked over every #include.

Usage: capas.py ROOT

Each rule names the files it covers (a folder or a file, relative to ROOT) and what they may
not include; includes are read as written (the project's own are relative to ROOT). Prints
every include that breaks a rule ("FILE:LINE: includes X: why") and exits 1 when there is any.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def core_allows(target):
    return target.startswith("game/core/") or target == "engine/files.hpp"


def includes_sdl(target):
    return target.startswith("SDL") or target.startswith("engine/sdl/")


# The screens: each takes a context (game/shell/contexto.hpp), never the whole game.
SCREENS = ("game/ui/", "game/board/", "game/players/", "game/ranking/", "game/logros/", "game/settings/",
           "game/promociones/", "game/timeattack/", "game/compartir/",
           "game/shell/menu.", "game/shell/statusbar.", "game/shell/marcobugambilias.", "game/rules/marcador.")

# (the files covered, the test an include must fail, the reason shown)
RULES = [
    ("engine/", lambda t: t.startswith("game/") or t.startswith("app/"),
     "the engine knows nothing of the game"),
    ("game/", includes_sdl,
     "the game never includes SDL, so it runs the same in the window, the simulator and the tests"),
    ("game/", lambda t: t.startswith("engine/headless/") or t.startswith("engine/desktop/"),
     "the game sees the services through their interfaces, never one platform's"),
    ("game/core/", lambda t: t.startswith(("game/", "engine/")) and not core_allows(t),
     "the core is values in, values out: nothing of the engine but its file helpers, nothing of the other game folders"),
    ("game/sesion/", lambda t: t.startswith("game/") and not t.startswith(("game/core/", "game/sesion/")),
     "the run knows the rules, never the screens that show it"),
] + [(screen, lambda t: t == "game/shell/juego.hpp",
      "a screen sees the game through its context; only the composition root knows Juego") for screen in SCREENS]


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = []
    for path in sorted(root.glob("**/*")):
        if path.suffix not in (".cpp", ".hpp", ".h") or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        if rel.startswith(("build", ".git")):
            continue
        rules = [r for r in RULES if rel.startswith(r[0])]
        if not rules:
            continue
        for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            for _, breaks, why in rules:
                if breaks(target):
                    faults.append(f"{rel}:{n}: includes {m.group(1)}: {why}")
    for f in faults:
        print(f)
    if not any(root.glob("game/core/*.hpp")):
        print("capas.py: no game/core/ under", root)
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
