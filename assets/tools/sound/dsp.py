"""Signal building blocks of the sound synthesizer: pitches, envelopes, biquad filters and oscillators.

Everything works on plain Python lists of floats at RATE samples per second, so the
synthesizer needs nothing beyond the standard library and always renders the same samples.
"""
import itertools
import math

RATE = 44100
BLOCK = 32  # samples between updates of a sweeping filter
PHASOR_BLOCK = 512

_NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(text):
    """Frequency in Hz of a note name ("A4", "F#5", "Bb3") or of a plain number."""
    text = text.strip()
    if text[0].isdigit():
        return float(text)
    step = _NOTE_STEPS[text[0].upper()]
    rest = text[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((step + 12 * (int(rest) - 4)) / 12.0)


def breakpoints(points, length):
    """Piecewise-linear curve through (seconds, value) points, sampled for `length` samples;
    it holds the first value before the first point and the last one after the last."""
    if not points:
        return [0.0] * length
    pts = [(int(round(t * RATE)), v) for t, v in points]
    out = [pts[0][1]] * min(length, max(0, pts[0][0]))
    for (n0, v0), (n1, v1) in zip(pts, pts[1:]):
        if n1 > n0:
            slope = (v1 - v0) / (n1 - n0)
            out += [v0 + slope * i for i in range(n1 - n0)]
    out = out[:length]
    return out + [pts[-1][1]] * (length - len(out))


def glide(values, length):
    """Curve moving through `values` at even steps over `length` samples, geometrically
    (cut-offs and pitches move by ratios, so a sweep sounds even)."""
    if len(values) == 1 or length < 2:
        return [values[0]] * length
    edges = [round(i * (length - 1) / (len(values) - 1)) for i in range(len(values))]
    out = []
    for (n0, a), (n1, b) in zip(zip(edges, values), zip(edges[1:], values[1:])):
        if n1 > n0:
            k = math.log(b / a) / (n1 - n0)
            out += [a * math.exp(k * i) for i in range(n1 - n0)]
    return out + [values[-1]] * (length - len(out))


def _coefficients(kind, freq, q, gain_db):
    """Biquad coefficients (b0, b1, b2, a1, a2) from the usual cookbook formulas."""
    freq = min(max(freq, 10.0), RATE * 0.45)
    w = 2.0 * math.pi * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
        a = (1 + alpha, -2 * cw, 1 - alpha)
    elif kind == "hp":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
        a = (1 + alpha, -2 * cw, 1 - alpha)
    elif kind == "bp":
        b = (alpha, 0.0, -alpha)
        a = (1 + alpha, -2 * cw, 1 - alpha)
    elif kind == "peak":
        g = 10 ** (gain_db / 40.0)
        b = (1 + alpha * g, -2 * cw, 1 - alpha * g)
        a = (1 + alpha / g, -2 * cw, 1 - alpha / g)
    elif kind in ("ls", "hs"):
        g = 10 ** (gain_db / 40.0)
        s = 2 * math.sqrt(g) * alpha
        sign = 1 if kind == "ls" else -1
        b = (g * ((g + 1) - sign * (g - 1) * cw + s),
             sign * 2 * g * ((g - 1) - sign * (g + 1) * cw),
             g * ((g + 1) - sign * (g - 1) * cw - s))
        a = ((g + 1) + sign * (g - 1) * cw + s,
             -sign * 2 * ((g - 1) + sign * (g + 1) * cw),
             (g + 1) + sign * (g - 1) * cw - s)
    else:
        raise ValueError(f"unknown filter '{kind}'")
    return b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0]


def biquad(x, kind, freqs, q=0.707, gain_db=0.0):
    """Filters x; `freqs` is one cut-off or a list of them for successive BLOCKs of samples."""
    n = len(x)
    sweep = isinstance(freqs, list)
    y = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    b0, b1, b2, a1, a2 = _coefficients(kind, freqs[0] if sweep else freqs, q, gain_db)
    for k, start in enumerate(range(0, n, BLOCK)):
        if sweep and k:
            b0, b1, b2, a1, a2 = _coefficients(kind, freqs[min(k, len(freqs) - 1)], q, gain_db)
        for i in range(start, min(start + BLOCK, n)):
            xi = x[i]
            yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, xi, y1, yi
            y[i] = yi
    return y


def apply_chain(x, chain):
    """Runs x through a chain of (kind, [freq values], q, gain) filters; a filter with
    several values sweeps through them over the whole signal."""
    blocks = len(x) // BLOCK + 1
    for kind, values, q, gain in chain:
        freqs = glide(values, blocks) if len(values) > 1 else values[0]
        x = biquad(x, kind, freqs, q, gain)
    return x


def decaying_partials(freq, partials, length, attack_s=0.001, beat=0.0):
    """Sum of sine partials (ratio, amplitude, seconds to fall 60 dB), as struck glass,
    bells, wood and strings ring; `beat` Hz detunes a quieter twin of each partial,
    the slow beating of a real bell or glass."""
    out = [0.0] * length
    twins = [(r, a, t, 0.0) for r, a, t in partials]
    if beat:
        twins += [(r, a * 0.45, t * 0.9, beat * (1 + 0.3 * k)) for k, (r, a, t) in enumerate(partials)]
    loudest = max(abs(a) for _, a, _, _ in twins)
    for ratio, amp, t60, shift in twins:
        f = freq * ratio + shift
        if f >= RATE * 0.45 or amp <= loudest * 1e-4:
            continue
        decay = math.exp(-6.9078 / (t60 * RATE))
        # A decaying rotating phasor, one block of its powers reused along the whole partial.
        w = complex(math.cos(2 * math.pi * f / RATE), math.sin(2 * math.pi * f / RATE)) * decay
        powers = [w ** i for i in range(PHASOR_BLOCK)]
        step = w ** PHASOR_BLOCK
        z = complex(0.0, amp)
        # stop once the partial is 80 dB under the strongest one: nobody hears it past that
        fall_db = 80 + 20 * math.log10(amp / loudest)
        stop = min(length, int(t60 * RATE * fall_db / 60) + 1)
        for start in range(0, stop, PHASOR_BLOCK):
            end = min(start + PHASOR_BLOCK, stop)
            out[start:end] = [o + (z * p).imag for o, p in zip(out[start:end], powers)]
            z *= step
    ramp = max(1, int(attack_s * RATE))
    for n in range(min(ramp, length)):
        out[n] *= 0.5 - 0.5 * math.cos(math.pi * n / ramp)
    return out


def harmonic_table(amps, size=1024):
    """One period of a wave made of harmonics with the given amplitudes (index 0 = fundamental),
    with the first sample repeated at the end for interpolation."""
    table = [0.0] * size
    for k, a in enumerate(amps, start=1):
        if a:
            w = 2 * math.pi * k / size
            table = [t + a * math.sin(w * i) for i, t in enumerate(table)]
    return table + table[:1]


def oscillate(table, freqs, length):
    """Reads a wave table at a per-sample frequency curve (linear interpolation)."""
    size = len(table) - 1
    scale = size / RATE
    phases = itertools.accumulate((f * scale for f in freqs[:length]), initial=0.0)
    out = []
    for p in itertools.islice(phases, length):
        p %= size
        i = int(p)
        out.append(table[i] + (table[i + 1] - table[i]) * (p - i))
    return out


def formant_gain(freq, vowel):
    """How strongly a vowel-shaped vocal tract passes a harmonic at `freq`: the sum of three
    resonance peaks, which is enough to make a voice say "ah" or "ee"."""
    g = 0.05
    for centre, width, level in vowel:
        g += level / (1.0 + ((freq - centre) / width) ** 2)
    return g


VOWELS = {
    "a": [(800, 110, 1.0), (1200, 130, 0.6), (2800, 200, 0.25)],
    "e": [(550, 90, 1.0), (1800, 150, 0.5), (2600, 200, 0.3)],
    "i": [(300, 60, 0.8), (2300, 180, 0.5), (3000, 220, 0.35)],
    "o": [(450, 80, 1.0), (800, 100, 0.6), (2600, 220, 0.15)],
    "u": [(330, 60, 1.0), (700, 100, 0.4), (2500, 220, 0.1)],
    "nasal": [(500, 150, 1.0), (1500, 300, 0.7), (3200, 400, 0.4)],
}
