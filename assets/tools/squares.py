"""The board's glass: the frosted unpainted square, the fourteen painted colours (each with its own
faint pattern so colour-blind players can tell them apart), the red error glow and the four
broken-glass overlays of a lost level. Drawn on a 100-unit square, light from the top left."""
import math

from svgkit import Pic, Rand, circle, dark, el, f, g, light, path, poly, polyline_d, rect, rgb

# Colour n of the level table. Neighbours in the level order 3 7 8 11 12 5 1 6 13 10 2 4 14 9 are
# far apart in hue and lightness, and none is the blue of the sea behind the board.
COLOURS = {
    1: "#7b45c4",   # violet
    2: "#8fc93a",   # lime
    3: "#e9a820",   # amber gold (level 1)
    4: "#9a5530",   # walnut
    5: "#f2d93b",   # lemon
    6: "#ef7124",   # tangerine
    7: "#3347c9",   # ultramarine
    8: "#d42a3c",   # ruby
    9: "#3b3346",   # smoke
    10: "#f48fb9",  # rose
    11: "#1f9a58",  # emerald
    12: "#c41c7f",  # magenta (the bougainvillea's)
    13: "#13a39a",  # teal
    14: "#4cc6e6",  # turquoise
}


def luminance(c):
    r, gg, b = rgb(c)
    return (0.299 * r + 0.587 * gg + 0.114 * b) / 255


def pattern_items(n, ink):
    """Pattern n (1..14) as shapes over the 100-unit square, in the colour ink."""
    s = []
    line = dict(stroke=ink, stroke_width="2.6", fill="none", stroke_linecap="round")
    if n == 1:    # horizontal bars
        s += [path("M-5 %s H105" % f(y), **line) for y in range(10, 100, 13)]
    elif n == 2:  # dots
        s += [circle(x, y, 3.2, fill=ink) for x in range(10, 100, 16) for y in range(10, 100, 16)]
    elif n == 3:  # rings
        s += [circle(50, 50, r, **line) for r in range(8, 75, 12)]
    elif n == 4:  # rising diagonals
        s += [path("M%s 105 L%s -5" % (f(x), f(x + 110)), **line) for x in range(-110, 110, 15)]
    elif n == 5:  # chequer
        s += [rect(x, y, 12.5, 12.5, fill=ink) for x in range(0, 100, 25) for y in range(0, 100, 25)]
        s += [rect(x + 12.5, y + 12.5, 12.5, 12.5, fill=ink) for x in range(0, 100, 25) for y in range(0, 100, 25)]
    elif n == 6:  # upright bars
        s += [path("M%s -5 V105" % f(x), **line) for x in range(10, 100, 13)]
    elif n == 7:  # falling diagonals
        s += [path("M%s -5 L%s 105" % (f(x), f(x + 110)), **line) for x in range(-110, 110, 15)]
    elif n == 8:  # chevrons
        for y in range(0, 112, 16):
            pts = [(x, y + (0 if (x // 12) % 2 == 0 else 9)) for x in range(-12, 116, 12)]
            s.append(path(polyline_d(pts), stroke_linejoin="round", **line))
    elif n == 9:  # fine lattice
        thin = dict(line, stroke_width="1.6")
        s += [path("M%s 105 L%s -5" % (f(x), f(x + 110)), **thin) for x in range(-110, 110, 13)]
        s += [path("M%s -5 L%s 105" % (f(x), f(x + 110)), **thin) for x in range(-110, 110, 13)]
    elif n == 10:  # waves
        for y in range(6, 106, 14):
            d = "M-10 %s" % f(y)
            for x in range(-10, 110, 20):
                d += " q5 -6 10 0 t10 0"
            s.append(path(d, **line))
    elif n == 11:  # diamonds
        for y in range(0, 112, 20):
            for x in range(0, 112, 20):
                s.append(poly([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], fill=ink))
    elif n == 12:  # crosses
        for y in range(12, 100, 19):
            for x in range(12, 100, 19):
                s.append(path("M%s %s h8 M%s %s v8" % (f(x - 4), f(y), f(x), f(y - 4)), **line))
    elif n == 13:  # triangles
        for yi, y in enumerate(range(4, 104, 16)):
            for x in range(-8 + (yi % 2) * 9, 108, 18):
                s.append(poly([(x, y + 11), (x + 6.5, y), (x + 13, y + 11)], fill=ink))
    elif n == 14:  # scales
        for yi, y in enumerate(range(8, 112, 12)):
            for x in range(-10 + (yi % 2) * 8, 112, 16):
                s.append(path("M%s %s a8 8 0 0 0 16 0" % (f(x), f(y)), **line))
    return s


def glass(p, base, pattern=None, pattern_ink=None, pattern_opacity=0.22, edge=None, frost=False):
    """A bevelled glass tile filling the 100-unit square."""
    edge = edge or dark(base, 0.45)
    body = p.lin([(0, light(base, 0.32)), (0.45, base), (1, dark(base, 0.22))], 0, 0, 1, 1)
    shape = rect(0.8, 0.8, 98.4, 98.4, rx=3)
    clip = p.clip(rect(0.8, 0.8, 98.4, 98.4, rx=3))
    items = [el("rect", x="0.8", y="0.8", width="98.4", height="98.4", rx="3", fill=body)]
    if frost:
        r = Rand(7)
        dots = [circle(r.uniform(3, 97), r.uniform(3, 97), r.uniform(0.5, 1.4), fill="#9fb3bd",
                       opacity=f(r.uniform(0.12, 0.3))) for _ in range(70)]
        items.append(g(*dots, clip_path=clip))
    if pattern:
        items.append(g(*pattern_items(pattern, pattern_ink), opacity=f(pattern_opacity), clip_path=clip))
    # Bevel: lit top and left faces, shaded bottom and right faces.
    items += [
        poly([(1, 1), (99, 1), (91, 9), (9, 9)], fill="#ffffff", opacity="0.38"),
        poly([(1, 1), (9, 9), (9, 91), (1, 99)], fill="#ffffff", opacity="0.24"),
        poly([(1, 99), (9, 91), (91, 91), (99, 99)], fill="#000000", opacity="0.2"),
        poly([(99, 1), (99, 99), (91, 91), (91, 9)], fill="#000000", opacity="0.13"),
    ]
    gloss = p.lin([(0, "#ffffff", 0.55), (1, "#ffffff", 0)], 0, 0, 1, 1)
    items.append(path("M9 9 H58 C40 18 22 34 9 56 Z", fill=gloss))
    # Glass, not paint: a second thin streak of sky, and the light that came through the tile
    # gathering along its far edges.
    items.append(path("M66 9 H74 C52 24 30 48 9 80 V70 C28 44 46 22 66 9 Z", fill="#ffffff", opacity="0.18"))
    items.append(g(path("M91 20 V91 H20", fill="none", stroke=light(base, 0.55), stroke_width="2.4",
                        stroke_linecap="round"), opacity="0.55"))
    items.append(el("rect", x="1.5", y="1.5", width="97", height="97", rx="2.6", fill="none",
                    stroke=edge, stroke_width="2.2", stroke_opacity="0.75"))
    return items


def painted(n):
    def draw(w, h):
        p = Pic(w, h, 100, 100)
        c = COLOURS[n]
        ink = "#ffffff" if luminance(c) < 0.62 else dark(c, 0.55)
        op = 0.24 if ink == "#ffffff" else 0.28
        p.add(*glass(p, c, pattern=n, pattern_ink=ink, pattern_opacity=op))
        return p.svg()
    return draw


def frosted(p):
    """Frosted glass, almost white in the middle (the same picture flashes as the board glow) but
    cooler and darker toward a steel-grey rim, so it never melts into a cloud or a white wall."""
    rim = p.rad([(0.45, "#9db3c0", 0), (1, "#7f98a8", 0.55)], 0.42, 0.4, 0.72)
    clip = p.clip(rect(0.8, 0.8, 98.4, 98.4, rx=3))
    return glass(p, "#eef4f6", edge="#7d95a3", frost=True) + [
        g(rect(0, 0, 100, 100, fill=rim), clip_path=clip),
        el("rect", x="1.6", y="1.6", width="96.8", height="96.8", rx="2.6", fill="none", stroke="#6d8594",
           stroke_width="3", stroke_opacity="0.8")]


def unpainted(w, h):
    p = Pic(w, h, 100, 100)
    p.add(*frosted(p))
    return p.svg()


def error_glow(w, h):
    p = Pic(w, h, 100, 100)
    fill = p.rad([(0, "#ff8a70"), (0.55, "#f0323a"), (1, "#c0101e")], 0.4, 0.38, 0.75)
    rim = p.rad([(0.6, "#ffffff", 0), (1, "#ffd0c8", 0.55)], 0.5, 0.5, 0.72)
    p.add(rect(0.5, 0.5, 99, 99, rx=4, fill=fill), rect(0.5, 0.5, 99, 99, rx=4, fill=rim),
          rect(2, 2, 96, 96, rx=3, fill="none", stroke="#ffe3dc", stroke_width="3", stroke_opacity="0.7"))
    return p.svg()


def crash(seed):
    def draw(w, h):
        p = Pic(w, h, 100, 100)
        r = Rand(seed)
        # Each pattern strikes the glass at its own place: the middle, or nearer an edge or corner.
        cx, cy = [(50, 48), (28, 34), (68, 62), (40, 70)][seed % 4]
        cx, cy = cx + r.uniform(-6, 6), cy + r.uniform(-6, 6)
        n = 7 + int(r.random() * 5)
        angles = sorted((i + r.uniform(-0.35, 0.35)) * 360 / n for i in range(n))
        spokes = []
        for a in angles:
            pts, rad = [(cx, cy)], 0
            reach = 150 if r.random() < 0.75 else r.uniform(30, 60)
            while rad < reach:
                rad += r.uniform(12, 26)
                aa = math.radians(a + r.uniform(-7, 7))
                pts.append((cx + rad * math.cos(aa), cy + rad * math.sin(aa)))
            spokes.append(pts)
        shards, cracks = [], []
        # Rings of short cracks between neighbouring spokes make the web.
        for ring in (0.18, 0.42, 0.72):
            for i in range(n):
                a_pts, b_pts = spokes[i], spokes[(i + 1) % n]
                k = max(1, min(len(a_pts) - 1, len(b_pts) - 1, int(ring * 6) + 1))
                if r.random() < 0.8:
                    cracks.append([a_pts[k], ((a_pts[k][0] + b_pts[k][0]) / 2 + r.uniform(-3, 3),
                                              (a_pts[k][1] + b_pts[k][1]) / 2 + r.uniform(-3, 3)), b_pts[k]])
                if r.random() < 0.35:
                    shards.append([a_pts[k - 1], a_pts[k], b_pts[k], b_pts[k - 1]])
        clip = p.clip(rect(0, 0, 100, 100))
        body = [poly(s, fill="#ffffff", opacity=f(r.uniform(0.18, 0.45))) for s in shards]
        body += [poly(s, fill="#1c2a33", opacity=f(r.uniform(0.1, 0.25))) for s in shards[::3]]
        lines = [polyline_d(s) for s in spokes] + [polyline_d(c) for c in cracks]
        d = " ".join(lines)
        # Each crack is a dark cut with a bright lip toward the light.
        body.append(path(d, fill="none", stroke="#ffffff", stroke_width="3.4", stroke_opacity="0.75",
                         stroke_linejoin="round", transform="translate(-0.9 -0.9)"))
        body.append(path(d, fill="none", stroke="#17232b", stroke_width="2.2", stroke_linejoin="round"))
        body.append(circle(cx, cy, 4.5, fill="#ffffff", opacity="0.8"))
        body.append(circle(cx, cy, 2.2, fill="#17232b"))
        p.add(g(*body, clip_path=clip))
        return p.svg()
    return draw


PICTURES = {"cuadro0": unpainted, "cuadrofallo": error_glow}
PICTURES.update({"cuadro%d" % n: painted(n) for n in COLOURS})
PICTURES.update({"crash%d" % n: crash(n) for n in range(1, 5)})
