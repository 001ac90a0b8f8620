"""Finishing of a rendered mix: sox effects, length or seamless loop, even loudness, peak limit.

Loudness is measured the way broadcasters do (K-weighted, 400 ms windows) and every sound is
brought to the same loudest-moment level, so no effect jumps out of the others; a look-ahead
limiter then keeps the peaks under the ceiling without touching the body of the sound.
"""
import array
import math
import subprocess
from collections import deque

from dsp import RATE

CEILING_DB = -1.5


def sox_effects(x, effects):
    """Runs x through a sox effect chain (reverb, equalizer, chorus...); sox's own noise and
    dither are made repeatable with -R so the same recipe always gives the same samples."""
    if not effects or not x:
        return x
    peak = max(abs(v) for v in x) or 1.0
    scale = 0.25 / peak  # headroom: sox works in fixed point inside and would clip a loud reverb
    data = array.array("f", (v * scale for v in x)).tobytes()
    raw = ["-t", "raw", "-e", "floating-point", "-b", "32", "-r", str(RATE), "-c", "1"]
    cmd = ["sox", "-R", "-V1", *raw, "-", *raw, "-", *effects.split()]
    done = subprocess.run(cmd, input=data, stdout=subprocess.PIPE, check=True)
    out = array.array("f")
    out.frombytes(done.stdout)
    return [v / scale for v in out]


def remove_dc(x):
    """A 10 Hz one-pole high-pass: noise layers and reverbs can leave a slow offset."""
    out = [0.0] * len(x)
    r = 1 - 2 * math.pi * 10 / RATE
    prev_x = prev_y = 0.0
    for n, v in enumerate(x):
        prev_y = v - prev_x + r * prev_y
        prev_x = v
        out[n] = prev_y
    return out


def fit(x, seconds):
    """x cut or padded to an exact number of samples."""
    n = int(round(seconds * RATE))
    return x[:n] + [0.0] * max(0, n - len(x))


def fade_out(x, seconds):
    n = min(len(x), int(seconds * RATE))
    for i in range(n):
        x[len(x) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return x


def fold_loop(x, seconds, crossfade):
    """A seamless loop of `seconds`: the tail past the loop's end is faded into its head with
    equal power, so the last sample leads into the first as if the sound went on."""
    n = int(round(seconds * RATE))
    m = int(round(crossfade * RATE))
    x = fit(x, (n + m) / RATE)
    out = x[:n]
    for i in range(m):
        theta = 0.5 * math.pi * i / m
        out[i] = x[i] * math.sin(theta) + x[n + i] * math.cos(theta)
    return out


def _k_weighting(x):
    """The two-stage loudness pre-filter (a high shelf for the head, a low cut) at RATE."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    vh, q = 10 ** (3.999843853973347 / 20), 0.7071752369554196
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / RATE)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    low_cut = (1.0, -2.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    for b0, b1, b2, a1, a2 in (shelf, low_cut):
        y = [0.0] * len(x)
        x1 = x2 = y1 = y2 = 0.0
        for n, xi in enumerate(x):
            yi = b0 * xi + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, xi, y1, yi
            y[n] = yi
        x = y
    return x


def loudness(x):
    """Loudness (LUFS) of the loudest 400 ms of x; a sound shorter than that counts as padded
    with silence, as the ear also hears a very short blip as softer."""
    if not x:
        return -120.0
    k = _k_weighting(x)
    window = int(0.4 * RATE)
    sums = [0.0]
    for v in k:
        sums.append(sums[-1] + v * v)
    best = 0.0
    for end in range(0, len(k) + RATE // 100, RATE // 100):
        end = min(end, len(k))
        best = max(best, sums[end] - sums[max(0, end - window)])
    mean = best / window
    return -0.691 + 10 * math.log10(mean) if mean > 0 else -120.0


def limit(x, ceiling_db=CEILING_DB, hold_s=0.003, release_s=0.08):
    """Look-ahead peak limiter: the gain dips smoothly just before a peak so the peak lands
    on the ceiling, then recovers; the gain is never above what each sample needs."""
    ceiling = 10 ** (ceiling_db / 20)
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in x]
    w = max(1, int(hold_s * RATE))
    # trailing minimum over w samples, then a forward average over w samples: each averaged
    # value covers the sample itself, so the smooth gain stays at or below its need.
    trailing = []
    window = deque()
    for n, g in enumerate(need):
        while window and need[window[-1]] >= g:
            window.pop()
        window.append(n)
        if window[0] <= n - w:
            window.popleft()
        trailing.append(need[window[0]])
    trailing += [1.0] * w
    sums = [0.0]
    for g in trailing:
        sums.append(sums[-1] + g)
    rise = 1.0 / (release_s * RATE)
    gain = 1.0
    out = []
    for n, v in enumerate(x):
        smooth = (sums[n + w] - sums[n]) / w
        gain = min(smooth, gain + rise)
        out.append(v * gain)
    return out


def level(x, target_lufs, most_limiting_db=4.0):
    """x brought to the target loudness, then limited under the ceiling. A sharp click would
    need its peaks squashed to get there; past a few dB of that it is left a little softer."""
    peak = max(abs(v) for v in x) or 1.0
    gain_db = target_lufs - loudness(x)
    gain_db = min(gain_db, CEILING_DB + most_limiting_db - 20 * math.log10(peak))
    gain = 10 ** (gain_db / 20)
    return limit([v * gain for v in x])
