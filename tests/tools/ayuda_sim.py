#!/usr/bin/env python3
"""zelmor-sim's --help and --version end with status 0, and the README shows the very tables
that --help prints (the command table lives in the simulator's code, one row a command).

    ayuda_sim.py ZELMOR_SIM README [--write]

--write puts the tables of --help into the README in place of the ones it shows.
"""
import subprocess
import sys


def main():
    sim, readme = sys.argv[1], sys.argv[2]
    ayuda = subprocess.run([sim, "--help"], capture_output=True, text=True, timeout=30)
    if ayuda.returncode != 0 or ayuda.stderr:
        sys.exit(f"--help: status {ayuda.returncode}, errors {ayuda.stderr!r}")
    tablas = ayuda.stdout[ayuda.stdout.index("\n| command |") + 1:]
    with open(readme, encoding="utf-8") as f:
        texto = f.read()
    if sys.argv[3:] == ["--write"]:
        inicio = texto.index("| command | when | meaning |")
        fin = texto.index("\n\n", texto.index("| `get` name | value |", inicio)) + 1
        with open(readme, "w", encoding="utf-8") as f:
            f.write(texto[:inicio] + tablas + texto[fin:])
        return
    if tablas not in texto:
        falta = [l for l in tablas.splitlines() if l not in texto.splitlines()]
        sys.exit("the README's simulator tables are not those of --help; rows that differ:\n" + "\n".join(falta))
    version = subprocess.run([sim, "--version"], capture_output=True, text=True, timeout=30)
    if version.returncode != 0 or not version.stdout.startswith("zelmor-sim "):
        sys.exit(f"--version: status {version.returncode}, output {version.stdout!r}")


if __name__ == "__main__":
    main()
