#!/usr/bin/env python3
"""Checks the built game sounds: every sound the game plays is there, decodes as mono 44.1 kHz,
is neither silent nor clipped, starts at once, lasts as long as its use needs, sits at the
common loudness, and the ambient loops join without a click.

usage: check_sounds.py ASSET_DIR                 check every sound
       check_sounds.py ASSET_DIR --rebuild NAME  render NAME's recipe again and compare
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from master import loudness  # noqa: E402

RATE = 44100
RECIPES = os.path.join(HERE, "..", "..", "sounds")

# What each kind of sound must be: (shortest s, longest s, quietest LUFS, loudest LUFS).
# Effects answer a touch and are over within a second; phrases (harp, bells, chords, a neigh)
# may ring for a few; the ambient loops are a quieter background of several seconds.
KINDS = {
    "blip": (0.005, 0.06, -32, -16.5),
    "effect": (0.1, 1.0, -26, -16.5),
    "phrase": (0.8, 3.6, -26, -16.5),
    "ambient": (3.5, 12.0, -32, -20),
}
SOUNDS = {
    "puntosfinal": "blip",
    **{f"cristal{i}": "effect" for i in range(1, 6)},
    **{n: "effect" for n in ("mov", "tiempo", "snort", "cristalroto", "caidaherradura",
                             "lanzamiento", "bandera", "foto")},
    **{f"arpa{i}": "phrase" for i in range(1, 5)},
    **{n: "phrase" for n in ("2bells", "4bells", "nivelcompletado", "cheer", "horse", "herrero",
                             "colgantecristal", "entrada", "puertas-cielo", "resurreccion",
                             "gameover2", "nubes")},
    **{n: "ambient" for n in ("sea", "gaviotaslejos", "birds2", "birds3")},
}


def db(v):
    return 20 * math.log10(v) if v > 0 else -200.0


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def decode(path):
    """Samples of an MP3 as a gapless player gets them (the encoder's delay and padding cut)."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "d.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, out], check=True)
        with wave.open(out) as w:
            rate, channels = w.getframerate(), w.getnchannels()
            data = array.array("h")
            data.frombytes(w.readframes(w.getnframes()))
    return rate, channels, [v / 32768 for v in data]


def sox_reads(path):
    """Rate and channels as sox (and so the asset gallery) reads the file."""
    out = subprocess.run(["soxi", "-r", path], capture_output=True, text=True, check=True).stdout
    channels = subprocess.run(["soxi", "-c", path], capture_output=True, text=True,
                              check=True).stdout
    return int(out), int(channels)


def seam_problem(x):
    """Why the end of a loop does not lead smoothly into its start, or None."""
    edge = int(0.05 * RATE)
    head, tail = x[:edge], x[-edge:]
    steps = sorted(abs(b - a) for part in (head, tail) for a, b in zip(part, part[1:]))
    typical = steps[int(len(steps) * 0.99)]
    jump = abs(x[0] - x[-1])
    if jump > 2 * typical + 1e-3:
        return f"the loop jumps by {jump:.4f} where the signal moves by {typical:.4f} a sample"
    if abs(db(rms(head)) - db(rms(tail))) > 6:
        return f"the loop's level changes at the seam ({db(rms(tail)):.1f} to {db(rms(head)):.1f} dB)"
    return None


def problems(name, kind, path):
    """Everything wrong with one built sound (an empty list when it is fine)."""
    found = []
    if not os.path.exists(path):
        return ["missing"]
    rate, channels, x = decode(path)
    if (rate, channels) != (RATE, 1) or sox_reads(path) != (RATE, 1):
        found.append(f"{channels} channels at {rate} Hz, not mono 44.1 kHz")
    if not x:
        return found + ["decodes to nothing"]
    shortest, longest, quietest, loudest = KINDS[kind]
    seconds = len(x) / RATE
    if not shortest <= seconds <= longest:
        found.append(f"lasts {seconds:.3f} s, not {shortest} to {longest} s")
    peak = max(abs(v) for v in x)
    if db(peak) > -1.0:
        found.append(f"peaks at {db(peak):.2f} dBFS, above -1 dBFS")
    level = loudness(x)
    if level < -45:
        return found + [f"is silent ({level:.1f} LUFS)"]
    if not quietest <= level <= loudest:
        found.append(f"loudness {level:.1f} LUFS, not {quietest} to {loudest}")
    if kind == "ambient":
        start = db(rms(x[: int(0.05 * RATE)]))
        if start < db(rms(x)) - 20:
            found.append(f"starts nearly silent ({start:.1f} dB)")
        seam = seam_problem(x)
        if seam:
            found.append(seam)
    else:
        onset = next(i for i, v in enumerate(x) if abs(v) > peak * 10 ** (-30 / 20))
        if onset > 0.01 * RATE:
            found.append(f"starts {1000 * onset / RATE:.0f} ms late")
    return found


def check_all(asset_dir):
    failures = 0
    recipes = sorted(f[:-4] for f in os.listdir(RECIPES) if f.endswith(".txt"))
    for name in recipes:
        if name not in SOUNDS:
            print(f"{name}: a recipe for a sound the game does not play")
            failures += 1
    for name, kind in SOUNDS.items():
        path = os.path.join(asset_dir, name + ".mp3")
        found = problems(name, kind, path)
        for p in found:
            print(f"{name}.mp3: {p}")
        failures += bool(found)
    print(f"{len(SOUNDS)} sounds checked, {failures} with problems")
    return failures == 0


def check_rebuild(asset_dir, name):
    """The recipe renders to the very same file again (in a fresh process, so nothing may
    hang on hashing order or on an unseeded random source)."""
    with tempfile.TemporaryDirectory() as tmp:
        again = os.path.join(tmp, name + ".mp3")
        subprocess.run([sys.executable, os.path.join(HERE, "render_sound.py"),
                        os.path.join(RECIPES, name + ".txt"), again], check=True,
                       env={**os.environ, "PYTHONHASHSEED": "random"})
        with open(again, "rb") as a, open(os.path.join(asset_dir, name + ".mp3"), "rb") as b:
            same = a.read() == b.read()
    print(f"{name}: {'the same' if same else 'DIFFERENT'} when rendered again")
    return same


def main(argv):
    if len(argv) == 2:
        ok = check_all(argv[1])
    elif len(argv) == 4 and argv[2] == "--rebuild":
        ok = check_rebuild(argv[1], argv[3])
    else:
        sys.exit(__doc__)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main(sys.argv)
