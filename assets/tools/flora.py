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


def quant(tone):
    """Tones in quarter steps, so flowers and leaves share their gradients."""
    return round(tone * 4) / 4.0


def flower(p, x, y, r, rot, tone=0.0):
    tone = quant(tone)
    fill = p.rad([(0, light(MAG_L, 0.25 - tone * 0.2)), (0.6, mix_tone(MAG_L, tone)), (1, dark(MAG, 0.1 + tone * 0.25))],
                 0.5, 0.9, 0.9)
    edge = dark(MAG, 0.45)
    petals = []
    for k in range(3):
        petals.append(path(bract_d(r, r * 0.62), fill=fill, stroke=edge, stroke_width=f(max(0.6, r * 0.06)),
                           transform="rotate(%s)" % f(k * 120 + 8)))
    petals.append(circle(0, 0, r * 0.2, fill="#f8f0d2", stroke="#d6c58d", stroke_width=f(max(0.4, r * 0.04))))
    return g(*petals, transform="translate(%s %s) rotate(%s)" % (f(x), f(y), f(rot)))


def mix_tone(c, tone):
    return dark(c, tone * 0.3)


def leaf(p, x, y, length, angle, tone=0.0):
    tone = quant(tone)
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


def cluster(p, r, x, y, spread, n_flowers, n_leaves, size=1.0):
    """A knot of blossom with its leaves: dark leaves under, flowers, a few lit leaves on top."""
    under, bloom, over = [], [], []
    for _ in range(n_leaves):
        a = r.uniform(0, 2 * math.pi)
        d = spread * (0.5 + 0.6 * r.random())
        under.append(leaf(p, x + d * math.cos(a), y + d * math.sin(a), r.uniform(15, 24) * size,
                          math.degrees(a) + r.uniform(-40, 40), tone=0.5 + 0.5 * r.random()))
    for _ in range(n_flowers):
        a = r.uniform(0, 2 * math.pi)
        d = spread * 0.75 * math.sqrt(r.random())
        bloom.append(flower(p, x + d * math.cos(a), y + d * math.sin(a), r.uniform(10, 15) * size,
                            r.uniform(0, 360), tone=r.random() * 0.8))
    for _ in range(max(1, n_leaves // 4)):
        a = r.uniform(0, 2 * math.pi)
        d = spread * (0.7 + 0.4 * r.random())
        over.append(leaf(p, x + d * math.cos(a), y + d * math.sin(a), r.uniform(14, 20) * size,
                         math.degrees(a), tone=r.random() * 0.4))
    return under, bloom, over


def bougainvillea(w, h):
    """A hanging spray: three stems from one knot, blossom gathered along them."""
    p = Pic(w, h, 250, 183)
    r = Rand(3)
    stems, under, bloom, over = [], [], [], []
    for (x1, y1) in ((228, 58), (206, 150), (110, 168)):
        stems.append(stem([(22, 24), ((22 + x1) / 2 + r.uniform(-14, 14), (24 + y1) / 2 + r.uniform(-14, 14)),
                           (x1, y1)], 3.4))
    for (x, y, sp, nf, nl) in ((60, 52, 26, 6, 7), (112, 78, 34, 9, 9), (178, 70, 30, 8, 8), (196, 128, 28, 7, 7),
                               (124, 136, 28, 7, 7), (216, 46, 18, 4, 4), (92, 160, 18, 4, 4), (30, 30, 16, 3, 5)):
        a, b, c = cluster(p, r, x, y, sp, nf, nl)
        under += a
        bloom += b
        over += c
    p.add(*under, *stems, *bloom, *over)
    return p.svg()


def roof(w, h):
    """The window's roof: a weathered beam under a mat of leaves and blossom. Over the middle,
    where the signboards hang and their titles must read, it stays a shallow garland; toward the
    ends, mostly beyond a phone's edges, it hangs deep, with long tendrils."""
    p = Pic(w, h, 1131, 323)
    r = Rand(17)

    def depth(x):
        side = max(0.0, abs(x - 575) - 300) / 265.0
        return 32 + 7 * math.sin(x / 47.0) + 4 * math.sin(x / 19.0) + 170 * min(1.0, side) ** 1.5
    beam = p.lin([(0, light(PAL["wood"], 0.2)), (1, dark(PAL["wood"], 0.3))], 0, 0, 0, 1)
    p.add(rect(-5, 6, 1141, 40, fill=beam, stroke="#40260f", stroke_width="3"))
    # The dark mass behind the leaves, so the mat reads as thick; leaves hide its edge.
    edge = [(x, depth(x) - 30) for x in range(-10, 1151, 30)]
    d = "M-10 20 " + " ".join("L%s %s" % (f(x), f(y)) for x, y in edge) + " L1141 20 Z"
    p.add(path(d, fill=dark(LEAF, 0.3)))
    under, bloom, over, tendrils = [], [], [], []
    for x, y in edge:
        for k in range(3):
            under.append(leaf(p, x + r.uniform(-15, 15), y + r.uniform(-8, 6), r.uniform(18, 26),
                              r.uniform(40, 140), tone=0.4 + 0.6 * r.random()))
    x = -10
    while x < 1150:
        dep = depth(x)
        y = r.uniform(26, max(28, dep - 20))
        a, b, c = cluster(p, r, x, y, r.uniform(26, 40), int(r.uniform(4, 9)), int(r.uniform(6, 10)), 1.2)
        under += a
        bloom += b
        over += c
        x += r.uniform(22, 40)
    for x in (30, 120, 190, 262, 905, 960, 1040, 1110):
        x += r.uniform(-12, 12)
        y0 = depth(x) - 20
        y1 = y0 + r.uniform(50, 110)
        tendrils.append(stem([(x, y0), (x + r.uniform(-18, 18), (y0 + y1) / 2), (x + r.uniform(-22, 22), y1)], 3))
        a, b, c = cluster(p, r, x + r.uniform(-10, 10), y1, 16, 3, 3, 1.0)
        under += a
        bloom += b
        over += c
    p.add(*tendrils, *under, *bloom, *over)
    return p.svg()


PICTURES = {"bugambilia": bougainvillea, "bugambiliastecho": roof}
