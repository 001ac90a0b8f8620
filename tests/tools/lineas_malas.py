#!/usr/bin/env python3
"""Runs the cases of a table of scripts that must fail: each ends in a line zelmor-sim cannot run.

A case is the lines of a script and then "=> REASON"; cases are separated by blank lines and
"#" at the start of a line outside a case is a comment. "<< FILE" among a case's lines stands
for the lines of FILE (a scenario, relative to the table's folder), and a first line "!crlf"
writes the script with CRLF line ends. Each case must end with
status 1, print nothing on standard output and exactly "error: N: REASON" on standard error,
N being the number of the script's last line.

    lineas_malas.py ZELMOR_SIM TABLE
"""
import os
import subprocess
import sys
import tempfile


def cases(table):
    folder = os.path.dirname(os.path.abspath(table))
    lines, number = [], 0
    with open(table, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            raw = raw.rstrip("\n")
            if not lines and (not raw.strip() or raw.startswith("#")):
                continue
            if raw.startswith("=> "):
                yield number, lines, raw[3:]
                lines = []
            elif raw.startswith("<< "):
                if not lines:
                    number = n
                with open(os.path.join(folder, raw[3:]), encoding="utf-8") as g:
                    lines += g.read().split("\n")[:-1]
            else:
                if not lines:
                    number = n
                lines.append(raw)
    if lines:
        sys.exit(f"{table}:{number}: a case without '=> REASON'")


def main():
    sim, table = os.path.abspath(sys.argv[1]), sys.argv[2]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    failed = 0
    with tempfile.TemporaryDirectory() as work:
        for number, lines, reason in cases(table):
            end = "\n"
            if lines[0] == "!crlf":
                lines, end = lines[1:], "\r\n"
            script = os.path.join(work, "case.sim")
            with open(script, "w", encoding="utf-8", newline="") as f:
                f.write(end.join(lines) + end)
            want = f"error: {len(lines)}: {reason}\n"
            try:
                run = subprocess.run([sim, "--strict-assets", script], cwd=work, env=env, capture_output=True,
                                     text=True, errors="replace", timeout=30)
                got = (run.returncode, run.stdout, run.stderr)
            except subprocess.TimeoutExpired:
                got = ("still running after 30 s", "", "")
            if got != (1, "", want):
                failed += 1
                print(f"{table}:{number}: {lines[-1]!r}\n  want status 1, no output and {want!r}\n"
                      f"  got status {got[0]}, output {got[1][-200:]!r}, errors {got[2][-300:]!r}")
    if failed:
        sys.exit(f"{failed} case(s) failed")


if __name__ == "__main__":
    main()
