"""Bougainvillea: single hanging sprays for the menu and the scenery, and the dense roof that
crowns the window frame. Papery magenta bracts in threes with a cream floret, heart-shaped
leaves, thin brown stems."""
import math

from svgkit import PAL, Pic, Rand, circle, dark, f, g, light, path, rect

MAG = PAL["bougain"]
MAG_L = PAL["bougain_light"]
LEAF = PAL["leaf"]


def bract_d(length, width):
    """One bract pointing up from the origin: a rounded, slightly pointed petal."""
    L, W = length, width
    return ("M0 0 C%s %s %s %s 0 %s C%s %s %s %s 0 0 Z"
            % (f(W * 0.9), f(-L * 0.15), f(W * 0.75), f(-L * 0.95), f(-L),
               f(-W * 0.75), f(-L * 0.95), f(-W * 0.9), f(-L * 0.15)))


def flower(p, x, y, r, rot, tone=0.0):
    fill = p.rad([(0, light(MAG_L, 0.25 - tone * 0.2)), (0.6, mix_tone(MAG_L, tone)), (1, dark(MAG, 0.1 + tone * 0.25))],
                 0.5, 0.9, 0.9)
    edge = dark(MAG, 0.45)
    petals = []
    for k in range(3):
        petals.append(path(bract_d(r, r * 0.62), fill=fill, stroke=edge, stroke_width=f(max(0.6, r * 0.06)),
                           transform="rotate(%s)" % f(k * 120 + 8)))
        petals.append(path("M0 %s L0 %s" % (f(-r * 0.15), f(-r * 0.75)), stroke=dark(MAG, 0.3),
                           stroke_width=f(max(0.4, r * 0.04)), opacity="0.5", transform="rotate(%s)" % f(k * 120 + 8)))
    petals.append(circle(0, 0, r * 0.2, fill="#f8f0d2", stroke="#d6c58d", stroke_width=f(max(0.4, r * 0.04))))
    return g(*petals, transform="translate(%s %s) rotate(%s)" % (f(x), f(y), f(rot)))


def mix_tone(c, tone):
    return dark(c, tone * 0.3)


def leaf(p, x, y, length, angle, tone=0.0):
    fill = p.lin([(0, light(LEAF, 0.3 - tone * 0.25)), (1, dark(LEAF, 0.2 + tone * 0.2))], 0, 0, 1, 1)
    L, W = length, length * 0.42
    d = ("M0 0 C%s %s %s %s %s 0 C%s %s %s %s 0 0 Z"
         % (f(L * 0.25), f(-W), f(L * 0.75), f(-W * 0.8), f(L), f(L * 0.75), f(W * 0.8), f(L * 0.25), f(W)))
    return g(path(d, fill=fill, stroke=dark(LEAF, 0.45), stroke_width=f(max(0.5, L * 0.035))),
             path("M%s 0 L%s 0" % (f(L * 0.08), f(L * 0.85)), stroke=light(LEAF, 0.35), stroke_width=f(max(0.4, L * 0.03)),
                  opacity="0.6"),
             transform="translate(%s %s) rotate(%s)" % (f(x), f(y), f(angle)))


def stem(points, width):
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for a, b in zip(points[1:], points[2:] + [points[-1]]):
        d += " Q%s %s %s %s" % (f(a[0]), f(a[1]), f((a[0] + b[0]) / 2), f((a[1] + b[1]) / 2))
    return g(path(d, fill="none", stroke=PAL["wood_dark"], stroke_width=f(width), stroke_linecap="round"),
             path(d, fill="none", stroke=PAL["wood_light"], stroke_width=f(width * 0.35), stroke_linecap="round",
                  opacity="0.5", transform="translate(-0.6 -0.6)"))


def spray(p, r, x0, y0, x1, y1, scale, n_flowers, n_leaves):
    """A bending stem from (x0, y0) to (x1, y1) with leaves and flower clusters along it."""
    mid = ((x0 + x1) / 2 + r.uniform(-20, 20) * scale, (y0 + y1) / 2 + r.uniform(-20, 20) * scale)
    pts = [(x0, y0), mid, (x1, y1)]
    back, front = [], []
    back.append(stem(pts, 3.2 * scale))
    for i in range(n_leaves):
        t = r.uniform(0.1, 1.0)
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mid[0] + t * t * x1 + r.uniform(-18, 18) * scale
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * mid[1] + t * t * y1 + r.uniform(-18, 18) * scale
        back.append(leaf(p, x, y, r.uniform(16, 26) * scale, r.uniform(0, 360), tone=r.random()))
    for i in range(n_flowers):
        t = r.uniform(0.35, 1.0)
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mid[0] + t * t * x1 + r.uniform(-24, 24) * scale
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * mid[1] + t * t * y1 + r.uniform(-24, 24) * scale
        front.append(flower(p, x, y, r.uniform(9, 14) * scale, r.uniform(0, 360), tone=r.random() * 0.8))
    return back, front


def bougainvillea(w, h):
    p = Pic(w, h, 250, 183)
    r = Rand(3)
    back, front = [], []
    for (x1, y1, nf, nl) in ((120, 95, 7, 8), (200, 60, 6, 7), (210, 140, 6, 6), (90, 150, 4, 5)):
        b, fr = spray(p, r, 18, 20, x1, y1, 1.0, nf, nl)
        back += b
        front += fr
    # A dense heart of blossom where the sprays meet.
    for i in range(9):
        a = r.uniform(0, 2 * math.pi)
        front.append(flower(p, 130 + 45 * math.cos(a) * r.random(), 95 + 35 * math.sin(a) * r.random(),
                            r.uniform(10, 15), r.uniform(0, 360), tone=r.random() * 0.6))
    p.add(*back, *front)
    return p.svg()


def roof(w, h):
    """The window's roof: a weathered beam under a thick mat of leaves and blossom that hangs down
    unevenly."""
    p = Pic(w, h, 1131, 323)
    r = Rand(17)
    beam = p.lin([(0, light(PAL["wood"], 0.2)), (1, dark(PAL["wood"], 0.3))], 0, 0, 0, 1)
    p.add(rect(-5, 8, 1141, 46, fill=beam, stroke="#40260f", stroke_width="3"))
    back, mid, front = [], [], []
    # Hanging depth along the width: deeper clumps here and there.
    for i in range(120):
        x = r.uniform(-20, 1150)
        depth = 90 + 110 * (0.5 + 0.5 * math.sin(x / 95.0 + 1.3)) * r.uniform(0.5, 1.0)
        back.append(leaf(p, x, r.uniform(20, depth), r.uniform(22, 36), r.uniform(30, 150), tone=r.random()))
    for i in range(70):
        x = r.uniform(-10, 1140)
        depth = 80 + 150 * (0.5 + 0.5 * math.sin(x / 80.0)) * r.uniform(0.4, 1.0)
        mid.append(leaf(p, x, r.uniform(30, depth), r.uniform(20, 32), r.uniform(0, 360), tone=r.random() * 0.7))
    for i in range(95):
        x = r.uniform(-10, 1140)
        depth = 70 + 170 * (0.5 + 0.5 * math.sin(x / 80.0 + 0.4)) * r.uniform(0.3, 1.0)
        front.append(flower(p, x, r.uniform(28, min(300, depth)), r.uniform(13, 21), r.uniform(0, 360),
                            tone=r.random() * 0.8))
    # A few long tendrils dangling below the mat.
    for i in range(9):
        x = 60 + i * 125 + r.uniform(-30, 30)
        y1 = r.uniform(230, 305)
        mid.append(stem([(x, 60), (x + r.uniform(-20, 20), (60 + y1) / 2), (x + r.uniform(-25, 25), y1)], 3))
        front.append(flower(p, x + r.uniform(-20, 20), y1, r.uniform(12, 16), r.uniform(0, 360)))
        back.append(leaf(p, x, y1 - 20, 24, r.uniform(60, 120)))
    p.add(*back, *mid, *front)
    return p.svg()


PICTURES = {"bugambilia": bougainvillea, "bugambiliastecho": roof}
