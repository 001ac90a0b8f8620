#!/usr/bin/env python3
"""Builds one game sound from its recipe: render, finish, encode to mono 44.1 kHz MP3.

usage: render_sound.py RECIPE OUT.mp3 [--wav OUT.wav]
The optional WAV is the finished signal before encoding (for listening and for the check that
a recipe renders the same samples every time).
"""
import array
import os
import subprocess
import sys
import wave

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layers  # noqa: E402
import master  # noqa: E402
from dsp import RATE  # noqa: E402

# The decoded MP3 may overshoot the finished peak a little; past this it is encoded again softer.
DECODED_CEILING_DB = -1.0
LAME = ["lame", "--quiet", "-m", "m", "-V", "2", "--noreplaygain"]


def finish(settings, mix):
    mix = master.sox_effects(mix, settings["effects"])
    mix = master.remove_dc(mix)
    if settings["loop"]:
        mix = master.fold_loop(mix, settings["loop"], settings["crossfade"])
    else:
        length = settings["length"] or len(mix) / RATE
        mix = master.fade_out(master.fit(mix, length), settings["fadeout"])
    return master.level(mix, settings["loudness"])


def pcm16(x, gain=1.0):
    scale = gain * 32767
    return array.array("h", [max(-32767, min(32767, round(v * scale))) for v in x])


def encode(x, out_path):
    """Encodes to MP3; if the decoded file peaks above the ceiling, encodes again softer."""
    gain = 1.0
    wav = out_path + ".wav"
    for _ in range(4):
        write_wav(x, wav, gain)
        subprocess.run(LAME + [wav, out_path], check=True)
        decoded = subprocess.run(["lame", "--quiet", "--decode", "-t", out_path, "-"],
                                 stdout=subprocess.PIPE, check=True).stdout
        samples = array.array("h")
        samples.frombytes(decoded[: len(decoded) // 2 * 2])
        peak = max((abs(v) for v in samples), default=0) / 32768
        ceiling = 10 ** (DECODED_CEILING_DB / 20) * 0.995
        if peak <= ceiling:
            os.remove(wav)
            return
        gain *= ceiling / peak
    raise RuntimeError(f"{out_path}: decoded peak stays above {DECODED_CEILING_DB} dBFS")


def write_wav(x, path, gain=1.0):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm16(x, gain).tobytes())


def main(argv):
    if len(argv) not in (3, 5) or (len(argv) == 5 and argv[3] != "--wav"):
        sys.exit(__doc__)
    recipe, out = argv[1], argv[2]
    with open(recipe, encoding="utf-8") as f:
        settings, recipe_layers = layers.parse(f.read())
    if not recipe_layers:
        sys.exit(f"{recipe}: no layers")
    x = finish(settings, layers.render(settings, recipe_layers))
    if len(argv) == 5:
        write_wav(x, argv[4])
    tmp = out + ".part"
    encode(x, tmp)
    os.replace(tmp, out)


if __name__ == "__main__":
    main(sys.argv)
