"""Small toolkit for writing the game's SVG pictures: the shared palette, colour mixing,
gradients, shapes, a broad-nib pen for lettering and a seeded random source.

Everything here is deterministic: the same call writes the same text, so a rebuilt picture
only changes when its drawing changes.
"""
import math

# The art brief's palette, plus the few in-between tones the pictures need.
PAL = {
    "sea_deep": "#1f5f8b", "sea": "#2f86b5", "sea_light": "#7cc4e4",
    "sky": "#cfe9f7", "sky_pale": "#f4fbff",
    "white": "#f3efe6", "stone": "#d8cbb3", "terracotta": "#c8643b",
    "wood_dark": "#5e3a1e", "wood": "#8a5a33", "wood_light": "#b07a45", "wood_pale": "#d6a569",
    "bougain": "#c2187a", "bougain_light": "#e04f9e", "leaf": "#3f7f3a", "leaf_dark": "#2c5e2a",
    "gold": "#e2b33c", "gold_light": "#f6dc7e", "gold_dark": "#a47a1c",
    "iron": "#4a4e57", "iron_light": "#7d828d", "ink": "#2b2622",
    "parchment": "#f4ead2", "cloth": "#8d1450",
    "blue_ui": "#1250ad",  # the game's button and panel blue (18, 80, 173)
}


def f(x):
    """A number as short, stable text (two decimals at most)."""
    s = "%.2f" % x
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """Colour a moved a fraction t of the way to colour b."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#1a1410", t)


def attrs(a):
    out = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return (" " + " ".join(out)) if out else ""


def el(tag, *children, **a):
    if children:
        return "<%s%s>%s</%s>" % (tag, attrs(a), "".join(children), tag)
    return "<%s%s/>" % (tag, attrs(a))


def g(*children, **a):
    return el("g", *children, **a)


def path(d, **a):
    return el("path", d=d, **a)


def circle(cx, cy, r, **a):
    return el("circle", cx=f(cx), cy=f(cy), r=f(r), **a)


def ellipse(cx, cy, rx, ry, **a):
    return el("ellipse", cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), **a)


def rect(x, y, w, h, rx=0, **a):
    return el("rect", x=f(x), y=f(y), width=f(w), height=f(h), rx=f(rx) if rx else None, **a)


def poly(points, **a):
    return el("polygon", points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points), **a)


def polyline_d(points, close=False):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def smooth_d(points, close=True, tension=1.0):
    """A closed (or open) smooth curve through the points (Catmull-Rom turned into cubics)."""
    n = len(points)
    if n < 3:
        return polyline_d(points, close)
    pts = points
    d = ["M%s %s" % (f(pts[0][0]), f(pts[0][1]))]
    rng_ = range(n) if close else range(n - 1)
    for i in rng_:
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if close:
        d.append("Z")
    return " ".join(d)


class Rand:
    """A tiny seeded generator (a linear congruential one) so drawings never depend on Python's."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def random(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def choice(self, seq):
        return seq[int(self.random() * len(seq)) % len(seq)]


class Pic:
    """One picture: a view box in content units, its definitions and its body. Identical
    gradients are defined once, so a hundred leaves share a handful of paints."""

    def __init__(self, w, h, vw=None, vh=None, stretch=False):
        self.w, self.h = w, h
        self.vw, self.vh = (vw or w), (vh or h)
        # A stretched picture maps its view box onto the whole picture whatever the two shapes
        # are: drawn in the shape a screen shows it at, rendered at the size the manifest asks.
        self.stretch = stretch
        self.defs = []
        self.body = []
        self._n = 0
        self._cache = {}

    def uid(self, prefix="d"):
        self._n += 1
        return "%s%d" % (prefix, self._n)

    def add(self, *items):
        self.body.extend(items)
        return self

    def define(self, item):
        self.defs.append(item)

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=f(off), stop_color=col,
                          stop_opacity=(f(op) if op is not None else None)))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        key = ("lin", tuple(map(tuple, stops)), x1, y1, x2, y2, user)
        if key in self._cache:
            return self._cache[key]
        i = self.uid("lg")
        self._cache[key] = "url(#%s)" % i
        self.defs.append(el("linearGradient", self._stops(stops), id=i, x1=f(x1), y1=f(y1), x2=f(x2),
                            y2=f(y2), gradientUnits=("userSpaceOnUse" if user else None)))
        return "url(#%s)" % i

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False, transform=None):
        key = ("rad", tuple(map(tuple, stops)), cx, cy, r, fx, fy, user, transform)
        if key in self._cache:
            return self._cache[key]
        i = self.uid("rg")
        self._cache[key] = "url(#%s)" % i
        self.defs.append(el("radialGradient", self._stops(stops), id=i, cx=f(cx), cy=f(cy), r=f(r),
                            fx=(f(fx) if fx is not None else None), fy=(f(fy) if fy is not None else None),
                            gradientUnits=("userSpaceOnUse" if user else None),
                            gradientTransform=transform))
        return "url(#%s)" % i

    def clip(self, *shapes):
        i = self.uid("cp")
        self.defs.append(el("clipPath", *shapes, id=i))
        return "url(#%s)" % i

    def mask(self, *shapes):
        i = self.uid("mk")
        self.defs.append(el("mask", *shapes, id=i, maskUnits="userSpaceOnUse", x="-5000", y="-5000",
                            width="10000", height="10000"))
        return "url(#%s)" % i

    def blur(self, sd):
        i = self.uid("bl")
        self.defs.append(el("filter", el("feGaussianBlur", stdDeviation=f(sd)), id=i,
                            x="-50%", y="-50%", width="200%", height="200%"))
        return "url(#%s)" % i

    def pattern(self, w, h, *items, transform=None):
        i = self.uid("pt")
        self.defs.append(el("pattern", *items, id=i, width=f(w), height=f(h), patternUnits="userSpaceOnUse",
                            patternTransform=transform))
        return "url(#%s)" % i

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s"%s>'
                % (f(self.w), f(self.h), f(self.vw), f(self.vh),
                   ' preserveAspectRatio="none"' if self.stretch else ""))
        defs = el("defs", *self.defs) if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


# --- geometry helpers ---------------------------------------------------------------------

def bezier(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def arc_points(cx, cy, rx, ry, a0, a1, n=24):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, growing clockwise on screen)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rotate(points, deg, cx=0, cy=0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def nib(points, width, angle=-35, taper=0.0):
    """Path data of a broad-nib pen drawn along the points: one quad per step, filled together.
    taper (0..1) thins the ends of the stroke like a lifted pen."""
    dx = math.cos(math.radians(angle)) * width / 2
    dy = math.sin(math.radians(angle)) * width / 2
    d = []
    n = len(points)
    for i in range(n - 1):
        k0 = k1 = 1.0
        if taper:
            t0, t1 = i / (n - 1), (i + 1) / (n - 1)
            k0 = 1 - taper * (1 - min(1, 4 * min(t0, 1 - t0)))
            k1 = 1 - taper * (1 - min(1, 4 * min(t1, 1 - t1)))
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        quad = [(x0 - dx * k0, y0 - dy * k0), (x0 + dx * k0, y0 + dy * k0),
                (x1 + dx * k1, y1 + dy * k1), (x1 - dx * k1, y1 - dy * k1)]
        d.append(polyline_d(quad, close=True))
    return " ".join(d)


def star_d(cx, cy, r_out, r_in, points=4, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polyline_d(pts, close=True)


def glint_d(cx, cy, r, waist=0.18):
    """A four-point star with curved sides, the game's sparkle."""
    w = r * waist
    d = "M%s %s" % (f(cx), f(cy - r))
    d += " Q%s %s %s %s" % (f(cx + w), f(cy - w), f(cx + r), f(cy))
    d += " Q%s %s %s %s" % (f(cx + w), f(cy + w), f(cx), f(cy + r))
    d += " Q%s %s %s %s" % (f(cx - w), f(cy + w), f(cx - r), f(cy))
    d += " Q%s %s %s %s Z" % (f(cx - w), f(cy - w), f(cx), f(cy - r))
    return d
