"""Reads a sound recipe and renders its layers (struck partials, tones, noises) into one mix.

A recipe line is either a setting ("length 0.7", "effects reverb 20") or a layer: a kind
followed by key=value pairs, e.g. "modal f=E6 partials=glassbowl ring=0.8". The format is
described in assets/sounds/README.md.
"""
import math
import random
import re

import dsp

# Partials (frequency ratio, amplitude, seconds to fall 60 dB) of the struck things we need.
PRESETS = {
    # a thin glass bar or tile: the ratios of a free beam
    "glassbar": [(1, 1, 1.0), (2.756, 0.5, 0.45), (5.404, 0.25, 0.25), (8.933, 0.12, 0.15)],
    # a glass bowl or wine glass: the ratios of a ringing shell
    "glassbowl": [(1, 1, 1.0), (2.32, 0.45, 0.5), (4.25, 0.25, 0.3), (6.63, 0.12, 0.18), (9.38, 0.06, 0.1)],
    # a church bell, relative to its prime: hum, prime, minor third, fifth, nominal and above
    "bell": [(0.5, 0.35, 3.0), (1.0, 0.5, 2.2), (1.2, 0.45, 1.8), (1.5, 0.2, 1.2), (2.0, 0.7, 1.5),
             (2.5, 0.2, 0.8), (2.66, 0.25, 0.9), (3.01, 0.15, 0.6), (4.1, 0.12, 0.4), (5.2, 0.06, 0.3)],
    # a steel anvil's face: bright and inharmonic
    "anvil": [(1, 1, 1.2), (1.52, 0.6, 0.9), (2.17, 0.5, 0.7), (2.81, 0.35, 0.5), (3.6, 0.3, 0.35),
              (4.43, 0.2, 0.25), (5.3, 0.12, 0.18)],
    # a small block of hard wood
    "wood": [(1, 1, 0.08), (2.57, 0.35, 0.04), (4.2, 0.15, 0.025)],
    # a horseshoe: a bent iron bar
    "iron": [(1, 1, 0.5), (2.9, 0.6, 0.35), (5.6, 0.4, 0.22), (9.1, 0.25, 0.14)],
}


# The keys each kind of layer understands; anything else in a recipe is a typo.
_COMMON = {"at", "amp", "gain", "filter", "cfilter", "f", "notes", "every", "times", "repeat",
           "spread", "skew", "choose", "fjit", "ajit", "tjit", "amps", "fade"}
KEYS = {
    "modal": _COMMON | {"partials", "ring", "beat", "attack", "dur", "pluck"},
    "tone": _COMMON | {"dur", "env", "decay", "am", "vib", "wander", "harm", "tilt", "odd", "vowel",
                       "chorus"},
    "noise": _COMMON | {"dur", "env", "decay", "am", "color", "flutter"},
}


def harp_partials(pluck):
    """A plucked string: harmonics weighted by where it is plucked; the high ones die first."""
    return [(k, abs(math.sin(k * math.pi * pluck)) / k ** 1.5, 1.0 / (1 + 0.35 * (k - 1)))
            for k in range(1, 17)]


def _numbers(text):
    return [float(v) for v in text.split(":")]


def _list(text):
    return [v for v in text.split(",") if v]


def _points(text):
    return [tuple(_numbers(p)) for p in _list(text)]


def parse(text):
    """Settings (a dict) and layers (a list of (kind, params)) of a recipe."""
    settings = {"length": None, "loop": None, "crossfade": 0.5, "effects": "", "loudness": -18.0,
                "fadeout": 0.03, "seed": 1}
    layers = []
    for number, raw in enumerate(text.splitlines(), start=1):
        line = re.sub(r"(^|\s)#.*", "", raw).strip()  # a comment; "F#5" is a note
        if not line:
            continue
        word, _, rest = line.partition(" ")
        if word in ("length", "loop", "crossfade", "loudness", "fadeout", "seed"):
            settings[word] = float(rest)
        elif word == "effects":
            settings["effects"] = rest.strip()
        elif word in ("modal", "tone", "noise"):
            params = {}
            for item in rest.split():
                key, eq, value = item.partition("=")
                if not eq:
                    raise ValueError(f"line {number}: '{item}' is not key=value")
                if key not in KEYS[word]:
                    raise ValueError(f"line {number}: a {word} layer has no '{key}'")
                params[key] = value
            layers.append((word, params))
        else:
            raise ValueError(f"line {number}: unknown word '{word}'")
    return settings, layers


def _copies(p, rng):
    """(start seconds, frequency or None, pitch shift, amplitude) of every copy a layer plays."""
    at = float(p.get("at", 0))
    notes = [dsp.pitch(n) for n in _list(p["notes"])] if "notes" in p else None
    every = float(p.get("every", 0))
    if "times" in p:
        times = [at + float(t) for t in _list(p["times"])]
    elif "repeat" in p:
        count = int(p["repeat"])
        if "spread" in p:
            # random moments; skew above 1 crowds them towards the start
            spread, skew = float(p["spread"]), float(p.get("skew", 1))
            times = sorted(at + spread * rng.random() ** skew for _ in range(count))
        else:
            times = [at + i * every for i in range(count)]
    elif notes:
        times = [at + i * every for i in range(len(notes))]
    else:
        times = [at]
    amp = float(p.get("amp", 1))
    amps = [float(a) for a in _list(p["amps"])] if "amps" in p else [1.0]
    fade, ajit = float(p.get("fade", 0)), float(p.get("ajit", 0))
    fjit, tjit = float(p.get("fjit", 0)), float(p.get("tjit", 0))
    fixed = dsp.pitch(p["f"]) if "f" in p and ">" not in p["f"] and ":" not in p["f"] else None
    choose = p.get("choose") == "1"
    out = []
    for i, t in enumerate(times):
        if notes:
            f = rng.choice(notes) if choose else notes[i % len(notes)]
        else:
            f = fixed
        # a copy's pitch: its note, or the layer's glide moved by the same random shift
        shift = 2 ** (rng.uniform(-fjit, fjit) / 12) if fjit else 1.0
        a = amp * amps[i % len(amps)] * 10 ** ((fade * i - rng.uniform(0, ajit)) / 20)
        out.append((t + rng.uniform(0, tjit), f * shift if f else None, shift, a))
    return out


def _envelope(p, length):
    """The amplitude curve of a tone or noise copy: `env` points, then an optional `decay`."""
    dur = length / dsp.RATE
    if "env" in p:
        env = dsp.breakpoints(_points(p["env"]), length)
    else:
        edge = min(0.01, dur / 4)
        env = dsp.breakpoints([(0, 0), (edge, 1), (dur - edge, 1), (dur, 0)], length)
    if "decay" in p:
        k = math.exp(-6.9078 / (float(p["decay"]) * dsp.RATE))
        g = 1.0
        for n in range(length):
            env[n] *= g
            g *= k
    if "am" in p:
        rate, depth = _numbers(p["am"])
        for n in range(length):
            env[n] *= 1 - depth * (0.5 + 0.5 * math.cos(2 * math.pi * rate * n / dsp.RATE))
    return env


def _duration(p):
    if "dur" in p:
        return float(p["dur"])
    if "env" in p:
        return _points(p["env"])[-1][0]
    raise ValueError("a tone or noise layer needs dur= or env=")


def _frequency_curve(p, f, shift, length, rng):
    """Per-sample pitch of a tone: the note, a glide "a>b>c" or points "t:Hz,...", with
    vibrato `vib=rate:semitones[:semitones at the end]` and a slow random `wander=semitones`."""
    notes = p.get("f", "")
    if f is not None:
        curve = [f] * length
    elif ":" in notes:
        curve = [v * shift for v in dsp.breakpoints(_points(notes), length)]
    else:
        curve = [v * shift for v in dsp.glide([dsp.pitch(v) for v in notes.split(">")], length)]
    # vibrato and wander are worked out every STEP samples: far finer than the ear follows
    step = 16
    bend = [0.0] * (length // step + 1)
    if "vib" in p:
        rate, *depths = _numbers(p["vib"])
        first, last = depths[0], depths[-1]
        phase = rng.uniform(0, 2 * math.pi)
        w = 2 * math.pi * rate * step / dsp.RATE
        for k in range(len(bend)):
            depth = first + (last - first) * k / len(bend)
            bend[k] += depth * math.sin(phase + w * k)
    if "wander" in p:
        depth = float(p["wander"])
        every = 2205 // step  # a new random target every 50 ms, reached smoothly
        targets = [rng.uniform(-depth, depth) for _ in range(len(bend) // every + 2)]
        for k in range(len(bend)):
            j, x = divmod(k / every, 1)
            a, b = targets[int(j)], targets[int(j) + 1]
            bend[k] += a + (b - a) * (0.5 - 0.5 * math.cos(math.pi * x))
    if "vib" in p or "wander" in p:
        factors = [2 ** (b / 12) for b in bend]
        curve = [v * factors[n // step] for n, v in enumerate(curve)]
    return curve


def _tone(p, f, shift, length, rng):
    freqs = _frequency_curve(p, f, shift, length, rng)
    top = max(freqs)
    mid = sorted(freqs)[length // 2]
    count = int(p.get("harm", 1))
    tilt = float(p.get("tilt", 1))
    odd = p.get("odd") == "1"
    vowel = dsp.VOWELS.get(p.get("vowel", ""))
    amps = []
    for k in range(1, count + 1):
        if k * top >= dsp.RATE * 0.45 or (odd and k % 2 == 0):
            amps.append(0.0)
            continue
        a = k ** -tilt
        if vowel:
            a *= dsp.formant_gain(k * mid, vowel)
        amps.append(a)
    table = dsp.harmonic_table(amps)
    peak = max(abs(v) for v in table) or 1.0
    wave = dsp.oscillate(table, freqs, length)
    if "chorus" in p:
        cents = float(p["chorus"])
        for sign in (-1, 1):
            shift = 2 ** (sign * cents / 1200)
            other = dsp.oscillate(table, [v * shift for v in freqs], length)
            wave = [a + 0.7 * b for a, b in zip(wave, other)]
        peak *= 2.4
    return [v / peak for v in wave]


def _noise(p, length, rng):
    color = p.get("color", "white")
    out = [0.0] * length
    draw = rng.random
    if color == "white":
        out = [2 * draw() - 1 for _ in range(length)]
    elif color == "pink":
        # Paul Kellet's economy filter: near -3 dB per octave from white noise.
        b0 = b1 = b2 = 0.0
        for n in range(length):
            w = 2 * draw() - 1
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            out[n] = (b0 + b1 + b2 + w * 0.1848) * 0.25
    elif color == "brown":
        v = 0.0
        for n in range(length):
            v = 0.995 * v + (2 * draw() - 1) * 0.1
            out[n] = v
    else:
        raise ValueError(f"unknown noise colour '{color}'")
    if "flutter" in p:
        # an uneven rattle, as lips or nostrils or cloth beat in a rush of air
        rate, depth = _numbers(p["flutter"])
        n = 0
        while n < length:
            period = int(dsp.RATE / (rate * rng.uniform(0.75, 1.3)))
            for i in range(min(period, length - n)):
                x = i / period
                out[n + i] *= 1 - depth * (1 - math.sin(math.pi * x) ** 2)
            n += period
    return out


def _filter_chain(text):
    """Parses "hp:200,bp:1200:4,lp:3000>500,peak:800:6:2" into (kind, values, q, gain) steps."""
    chain = []
    for item in _list(text):
        parts = item.split(":")
        kind = parts[0]
        values = [dsp.pitch(v) for v in parts[1].split(">")]
        if kind in ("peak", "ls", "hs"):
            gain = float(parts[2])
            q = float(parts[3]) if len(parts) > 3 else 0.707
        else:
            gain = 0.0
            q = float(parts[2]) if len(parts) > 2 else 0.707
        chain.append((kind, values, q, gain))
    return chain


def render_layer(kind, p, rng):
    """(start sample, samples) of one layer: all its copies summed, then its filter."""
    copies = _copies(p, rng)
    own_filter = _filter_chain(p["cfilter"]) if "cfilter" in p else None
    pieces = []
    for t, f, shift, a in copies:
        if kind == "modal":
            preset = p.get("partials", "glassbar")
            if preset == "harp":
                partials = harp_partials(float(p.get("pluck", 0.3)))
            elif preset in PRESETS:
                partials = PRESETS[preset]
            else:
                partials = [tuple(_numbers(v)) for v in _list(preset)]
            ring = float(p.get("ring", 1))
            partials = [(r, am, t60 * ring) for r, am, t60 in partials]
            dur = float(p["dur"]) if "dur" in p else max(t60 for _, _, t60 in partials) * 1.2
            length = int(dur * dsp.RATE)
            wave = dsp.decaying_partials(f, partials, length, float(p.get("attack", 1)) / 1000,
                                         float(p.get("beat", 0)))
        else:
            length = int(_duration(p) * dsp.RATE)
            env = _envelope(p, length)
            src = _tone(p, f, shift, length, rng) if kind == "tone" else _noise(p, length, rng)
            wave = [s * e for s, e in zip(src, env)]
        if own_filter:
            wave = dsp.apply_chain(wave, own_filter)
        pieces.append((int(t * dsp.RATE), a, wave))
    start = min(s for s, _, _ in pieces)
    end = max(s + len(w) for s, _, w in pieces)
    out = [0.0] * (end - start)
    for s, a, wave in pieces:
        o = s - start
        for i, v in enumerate(wave):
            out[o + i] += a * v
    if "filter" in p:
        out = dsp.apply_chain(out, _filter_chain(p["filter"]))
    if "gain" in p:
        g = 10 ** (float(p["gain"]) / 20)
        out = [v * g for v in out]
    return start, out


def render(settings, layers):
    """The dry mix of every layer; each layer draws its randomness from its own seeded stream,
    so editing one layer leaves the others' samples alone."""
    parts = []
    for index, (kind, p) in enumerate(layers):
        rng = random.Random(int(settings["seed"]) * 1000 + index)
        parts.append(render_layer(kind, p, rng))
    end = max(s + len(w) for s, w in parts)
    mix = [0.0] * end
    for s, wave in parts:
        for i, v in enumerate(wave):
            mix[s + i] += v
    return mix
