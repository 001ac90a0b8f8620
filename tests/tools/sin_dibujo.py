"""With --strict-assets a picture the screen names but the data folder lacks fails the run, even
when no shot is taken: the menu without its rainbow.

    sin_dibujo.py ZELMOR_SIM ASSET_DIR
"""
import os
import subprocess
import sys
import tempfile

sim, assets = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as d:
    for name in os.listdir(assets):
        if not name.startswith("arcoiris"):
            os.symlink(os.path.join(assets, name), os.path.join(d, name))
    run = subprocess.run([sim, "--strict-assets", "--assets", d], input="start\nadvance 100\nquit\n",
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 1 or "missing asset: arcoiris" not in run.stderr:
        sys.exit(f"expected a failed run for the missing rainbow, got status {run.returncode}:\n{run.stderr}")
