"""Rewards and ranks: the wax stamps of the ranking, the cloth class banners, the cup, the
achievement trophies, the jar, the ads-free badge and the game-over pennant's cloth."""
import math

from svgkit import (PAL, Pic, Rand, circle, dark, ellipse, f, g, glint_d, light, path, poly, polyline_d,
                    rect, star_d)

GOLD, GOLD_L, GOLD_D = PAL["gold"], PAL["gold_light"], PAL["gold_dark"]
METALS = {
    "gold": (GOLD_L, GOLD, GOLD_D),
    "silver": ("#f4f6f8", "#c3c9d0", "#7f8892"),
    "bronze": ("#f0c08e", "#c07a3e", "#7d4620"),
    "shadow": ("#b9c1c8", "#939ca5", "#6b747d"),
}
# Class colours of the player table (class 1 to 8).
CLASS = {1: "#fcfcfc", 2: "#e5d480", 3: "#cb6f58", 4: "#228f63", 5: "#2c439e", 6: "#673b83", 7: "#590d26",
         8: "#141216"}


def metal_fill(p, metal):
    hi, mid, lo = METALS[metal]
    return p.lin([(0, hi), (0.45, mid), (1, lo)], 0, 0, 1, 1)


def wax_blob(r, cx, cy, radius, lumps=14, depth=0.07):
    pts = []
    for i in range(lumps * 3):
        a = 2 * math.pi * i / (lumps * 3)
        k = 1 + depth * math.sin(a * lumps) + r.uniform(-0.02, 0.02)
        pts.append((cx + radius * k * math.cos(a), cy + radius * k * math.sin(a)))
    return polyline_d(pts, close=True)


def seal(n):
    """Stamps 1 to 3 are medals on ribbons (gold, silver, bronze); 4 is a plain ivory wax seal.
    The number is written over the face by the game, in black."""
    def draw(w, h):
        p = Pic(w, h, 256, 256)
        r = Rand(40 + n)
        cx, cy, R = 127, 100, 92
        if n <= 3:
            metal = ("gold", "silver", "bronze")[n - 1]
            ribbon = ["#1250ad", "#c2187a", "#2c7a3a"][n - 1]
            for sx in (-1, 1):
                pts = [(cx + sx * 22, cy + 50), (cx + sx * 62, cy + 52), (cx + sx * 58, 250), (cx + sx * 42, 232),
                       (cx + sx * 26, 252)]
                p.add(poly(pts, fill=ribbon, stroke=dark(ribbon, 0.4), stroke_width="2"),
                      path("M%s %s L%s 244" % (f(cx + sx * 43), f(cy + 54), f(cx + sx * 42)), stroke="#ffffff",
                           stroke_width="3", opacity="0.35"))
            fill = metal_fill(p, metal)
            hi, mid, lo = METALS[metal]
            p.add(path(wax_blob(r, cx, cy, R, 24, 0.035), fill=fill, stroke=dark(lo, 0.3), stroke_width="3"),
                  circle(cx, cy, R * 0.8, fill="none", stroke=lo, stroke_width="5", opacity="0.8"),
                  circle(cx, cy, R * 0.8, fill="none", stroke=hi, stroke_width="2", opacity="0.9",
                         transform="translate(-1.5 -1.5)"),
                  circle(cx, cy, R * 0.74, fill=light(mid, 0.35)))
            for i in range(16):
                a = 2 * math.pi * i / 16
                p.add(circle(cx + R * 0.89 * math.cos(a), cy + R * 0.89 * math.sin(a), 3, fill=hi, opacity="0.8"))
            gloss = p.lin([(0, "#ffffff", 0.65), (1, "#ffffff", 0)], 0, 0, 1, 1)
            p.add(path("M%s %s A%s %s 0 0 1 %s %s C%s %s %s %s %s %s Z" % (
                f(cx - R * 0.7), f(cy - 2), f(R * 0.72), f(R * 0.72), f(cx + 6), f(cy - R * 0.72), f(cx - 20),
                f(cy - R * 0.5), f(cx - R * 0.55), f(cy - 30), f(cx - R * 0.7), f(cy - 2)), fill=gloss))
        else:
            wax = p.rad([(0, "#fbf3df"), (0.7, "#e8d8b4"), (1, "#c9b288")], 0.38, 0.35, 0.7)
            p.add(ellipse(cx + 5, cy + 8, R * 1.05, R * 1.0, fill="#3a2a10", opacity="0.2"),
                  path(wax_blob(r, cx, cy, R, 11, 0.09), fill=wax, stroke="#a48a5c", stroke_width="3"),
                  circle(cx, cy, R * 0.72, fill="none", stroke="#b39a6a", stroke_width="6", opacity="0.7"),
                  circle(cx, cy, R * 0.72, fill="none", stroke="#fff8e6", stroke_width="2",
                         transform="translate(-2 -2)"))
        return p.svg()
    return draw


def class_banner(b):
    """A cloth ribbon across the upper third (the class name rides on it) with folded ends, and
    below it a pennant with one gold star more for each class."""
    def draw(w, h):
        p = Pic(w, h, 1024, 405)
        c = CLASS[b]
        cloth = p.lin([(0, light(c, 0.25)), (0.5, c), (1, dark(c, 0.3))], 0, 0, 0, 1)
        fold = dark(c, 0.45)
        edge = dark(c, 0.55) if b > 1 else "#9ea7ad"
        trim = p.lin([(0, GOLD_L), (1, GOLD_D)], 0, 0, 0, 1)
        # Pennant below the ribbon.
        p.add(poly([(392, 150), (632, 150), (632, 330), (512, 398), (392, 330)], fill=cloth, stroke=edge,
                   stroke_width="4"),
              path("M404 160 V326 L512 386 L620 326 V160", fill="none", stroke=trim, stroke_width="6",
                   opacity="0.9"))
        n = b - 1
        for i in range(n):
            row = 0 if i < 4 else 1
            k = i if i < 4 else i - 4
            count = min(n, 4) if row == 0 else n - 4
            x = 512 + (k - (count - 1) / 2) * 52
            y = 212 + row * 62
            p.add(path(star_d(x, y, 22, 9, 5), fill=trim, stroke=GOLD_D, stroke_width="2"))
        # The ribbon: folded tails behind, band in front.
        for sx in (-1, 1):
            x0 = 512 + sx * 430
            p.add(poly([(x0, 60), (x0 + sx * 80, 56), (x0 + sx * 50, 100), (x0 + sx * 82, 148), (x0, 140)],
                       fill=dark(c, 0.15), stroke=edge, stroke_width="4"),
                  poly([(x0, 60), (x0 - sx * 18, 140), (x0, 140)], fill=fold))
        p.add(path("M82 44 C300 20 724 20 942 44 L942 136 C724 112 300 112 82 136 Z", fill=cloth, stroke=edge,
                   stroke_width="4"),
              path("M92 56 C300 33 724 33 932 56", fill="none", stroke=trim, stroke_width="5"),
              path("M92 124 C300 101 724 101 932 124", fill="none", stroke=trim, stroke_width="5"),
              path("M120 60 C300 42 724 42 904 60", fill="none", stroke="#ffffff", stroke_width="8",
                   opacity="0.25", stroke_linecap="round"))
        return p.svg()
    return draw


def cup(p, cx, top, s, metal="gold", gem=None):
    """A two-handled cup on a stepped foot, its rim at y = top, s wide units per 100."""
    fill = metal_fill(p, metal)
    hi, mid, lo = METALS[metal]
    edge = dark(lo, 0.35)
    k = s / 100.0

    def X(x):
        return cx + x * k

    def Y(y):
        return top + y * k
    bowl = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(X(-40)), f(Y(0)), f(X(-40)), f(Y(38)), f(X(-22)), f(Y(58)), f(X(0)), f(Y(60)),
        f(X(22)), f(Y(58)), f(X(40)), f(Y(38)), f(X(40)), f(Y(0)))
    out = [
        path("M%s %s C%s %s %s %s %s %s" % (f(X(-38)), f(Y(8)), f(X(-62)), f(Y(6)), f(X(-62)), f(Y(38)), f(X(-24)),
                                          f(Y(48))), fill="none", stroke=edge, stroke_width=f(9 * k)),
        path("M%s %s C%s %s %s %s %s %s" % (f(X(-38)), f(Y(8)), f(X(-62)), f(Y(6)), f(X(-62)), f(Y(38)), f(X(-24)),
                                          f(Y(48))), fill="none", stroke=fill, stroke_width=f(5.5 * k)),
        path("M%s %s C%s %s %s %s %s %s" % (f(X(38)), f(Y(8)), f(X(62)), f(Y(6)), f(X(62)), f(Y(38)), f(X(24)),
                                          f(Y(48))), fill="none", stroke=edge, stroke_width=f(9 * k)),
        path("M%s %s C%s %s %s %s %s %s" % (f(X(38)), f(Y(8)), f(X(62)), f(Y(6)), f(X(62)), f(Y(38)), f(X(24)),
                                          f(Y(48))), fill="none", stroke=fill, stroke_width=f(5.5 * k)),
        path("M%s %s L%s %s L%s %s L%s %s Z" % (f(X(-8)), f(Y(58)), f(X(8)), f(Y(58)), f(X(12)), f(Y(80)), f(X(-12)),
                                               f(Y(80))), fill=fill, stroke=edge, stroke_width=f(2 * k)),
        rect(X(-26), Y(80), 52 * k, 9 * k, rx=2 * k, fill=fill, stroke=edge, stroke_width=f(2 * k)),
        rect(X(-34), Y(89), 68 * k, 11 * k, rx=3 * k, fill=fill, stroke=edge, stroke_width=f(2 * k)),
        path(bowl, fill=fill, stroke=edge, stroke_width=f(2.4 * k)),
        ellipse(cx, Y(0), 40 * k, 7 * k, fill=dark(mid, 0.2), stroke=edge, stroke_width=f(2 * k)),
        path("M%s %s C%s %s %s %s %s %s" % (f(X(-30)), f(Y(10)), f(X(-30)), f(Y(34)), f(X(-20)), f(Y(46)), f(X(-8)),
                                          f(Y(52))), fill="none", stroke="#ffffff", stroke_width=f(5 * k),
             opacity="0.55", stroke_linecap="round"),
    ]
    if gem:
        out += [circle(cx, Y(28), 9 * k, fill=gem, stroke=dark(gem, 0.4), stroke_width=f(1.6 * k)),
                circle(cx - 3 * k, Y(25), 3 * k, fill="#ffffff", opacity="0.7")]
    return g(*out)


def trophy_cup(w, h):
    p = Pic(w, h, 500, 500)
    p.add(ellipse(250, 462, 150, 20, fill="#2b2015", opacity="0.22"))
    p.add(cup(p, 250, 70, 400, "gold", gem="#c2187a"))
    p.add(path(glint_d(110, 110, 28), fill="#fff8d8"), path(glint_d(400, 70, 18), fill="#fff8d8"))
    return p.svg()


def crown(p, cx, y, s):
    fill = metal_fill(p, "gold")
    k = s / 100.0
    pts = [(-40, 30), (-44, -4), (-22, 14), (0, -16), (22, 14), (44, -4), (40, 30)]
    out = [poly([(cx + x * k, y + yy * k) for x, yy in pts], fill=fill, stroke=GOLD_D, stroke_width=f(2.4 * k))]
    for x, yy in ((-44, -4), (0, -16), (44, -4)):
        out.append(circle(cx + x * k, y + yy * k, 5 * k, fill=GOLD_L, stroke=GOLD_D, stroke_width=f(1.5 * k)))
    out.append(circle(cx, y + 14 * k, 6 * k, fill="#c2187a"))
    return g(*out)


def trophy(kind):
    def draw(w, h):
        p = Pic(w, h, 100, 100)
        if kind == "master":
            p.add(cup(p, 50, 30, 62, "gold", gem="#c2187a"), crown(p, 50, 14, 34))
        elif kind == "pro":
            p.add(cup(p, 50, 24, 70, "silver", gem="#1250ad"))
        elif kind == "expert":
            p.add(cup(p, 50, 24, 70, "bronze", gem="#2c7a3a"))
        elif kind == "tiempo":
            # An hourglass in a wooden stand; the game writes the seconds over it.
            wood = p.lin([(0, PAL["wood_light"]), (1, PAL["wood_dark"])], 0, 0, 1, 0)
            glass = p.lin([(0, "#ffffff", 0.8), (1, "#cfe9f7", 0.6)], 0, 0, 1, 0)
            sand = p.lin([(0, "#f2d38a"), (1, "#c99a3e")], 0, 0, 0, 1)
            p.add(path("M34 14 C34 36 46 42 46 50 C46 58 34 64 34 86 H66 C66 64 54 58 54 50 C54 42 66 36 66 14 Z",
                       fill=glass, stroke="#7f98aa", stroke_width="1.6"),
                  path("M38 30 C42 40 48 44 50 48 C52 44 58 40 62 30 Z", fill=sand),
                  path("M36 84 C38 70 46 66 50 60 C54 66 62 70 64 84 Z", fill=sand),
                  path("M50 48 V82", stroke="#c99a3e", stroke_width="1.2"),
                  rect(26, 6, 48, 9, rx=3, fill=wood, stroke=PAL["wood_dark"], stroke_width="1.4"),
                  rect(26, 85, 48, 9, rx=3, fill=wood, stroke=PAL["wood_dark"], stroke_width="1.4"),
                  rect(28, 14, 5, 72, fill=wood, stroke=PAL["wood_dark"], stroke_width="1"),
                  rect(67, 14, 5, 72, fill=wood, stroke=PAL["wood_dark"], stroke_width="1"))
        elif kind == "medalla":
            fill = metal_fill(p, "gold")
            p.add(poly([(36, 6), (50, 6), (58, 40), (44, 40)], fill="#1250ad", stroke="#0b3270", stroke_width="1.4"),
                  poly([(64, 6), (50, 6), (42, 40), (56, 40)], fill="#c2187a", stroke="#7a0f4d", stroke_width="1.4"),
                  circle(50, 64, 28, fill=fill, stroke=GOLD_D, stroke_width="2.4"),
                  circle(50, 64, 21, fill="none", stroke=GOLD_D, stroke_width="1.6", opacity="0.7"),
                  path(star_d(50, 64, 13, 5.5, 5), fill=GOLD_L, stroke=GOLD_D, stroke_width="1.2"))
        else:  # hidden: the cup's grey shadow, waiting to be won
            p.add(g(cup(p, 50, 24, 70, "shadow"), opacity="0.75"))
        return p.svg()
    return draw


def jar(w, h):
    """A glass jar of gold coins beside the achievements."""
    p = Pic(w, h, 100, 120)
    glass = p.lin([(0, "#ffffff", 0.55), (0.4, "#dff1fa", 0.35), (1, "#9fc6dc", 0.5)], 0, 0, 1, 0)
    coin = metal_fill(p, "gold")
    r = Rand(8)
    coins = []
    for row in range(7):
        for k in range(5):
            x = 24 + k * 13 + r.uniform(-3, 3) + (row % 2) * 6
            y = 108 - row * 8 + r.uniform(-2, 2)
            if 20 < x < 82:
                coins.append(ellipse(x, y, 9, 4, fill=coin, stroke=GOLD_D, stroke_width="1"))
    body = "M22 30 C12 40 12 60 14 96 C15 110 22 114 50 114 C78 114 85 110 86 96 C88 60 88 40 78 30 Z"
    clip = p.clip(path(body))
    p.add(ellipse(50, 114, 40, 5, fill="#2b2015", opacity="0.2"),
          g(*coins, clip_path=clip),
          path(body, fill=glass, stroke="#7f98aa", stroke_width="2"),
          path("M24 42 C20 60 20 80 22 100", fill="none", stroke="#ffffff", stroke_width="4", opacity="0.7",
               stroke_linecap="round"),
          rect(24, 18, 52, 14, rx=4, fill=PAL["wood"], stroke=PAL["wood_dark"], stroke_width="1.6"),
          rect(28, 12, 44, 8, rx=3, fill=PAL["wood_light"], stroke=PAL["wood_dark"], stroke_width="1.4"))
    return p.svg()


def ads_free(w, h):
    """The "no adverts" badge: a gold rosette over a small banner sign crossed out in red."""
    p = Pic(w, h, 64, 64)
    r = Rand(2)
    fill = metal_fill(p, "gold")
    p.add(path(wax_blob(r, 32, 32, 29, 12, 0.08), fill=fill, stroke=GOLD_D, stroke_width="1.6"),
          circle(32, 32, 21, fill="#fff6da", stroke=GOLD_D, stroke_width="1.2"),
          rect(19, 24, 26, 16, rx=2, fill="#7cc4e4", stroke="#1f5f8b", stroke_width="1.6"),
          path("M23 29 H41 M23 34 H36", stroke="#1f5f8b", stroke_width="1.8", stroke_linecap="round"),
          path("M16 48 L48 16", stroke="#ffffff", stroke_width="6.5", stroke_linecap="round"),
          path("M16 48 L48 16", stroke="#d42a3c", stroke_width="4", stroke_linecap="round"))
    return p.svg()


def pennant_cloth(w, h):
    """The game-over pennant: a cloth hanging from a carved pole with gold finials. The game draws
    a plain pointed shape behind it and lets the pennant hang from just above the screen's top, so
    the cloth reaches the picture's top edge and a little past the shape on every side, and the
    pole shows only while the pennant drops in."""
    p = Pic(w, h, 457, 612)
    cloth = p.lin([(0, "#a3205f"), (0.5, PAL["cloth"]), (1, "#4e0a2e")], 0, 0, 1, 0)
    edge = "#3a0621"
    trim = p.lin([(0, GOLD_L), (1, GOLD_D)], 0, 0, 1, 1)
    body = "M50 6 L407 6 L407 466 L228.5 574 L50 466 Z"
    p.add(path(body, fill=cloth, stroke=edge, stroke_width="4"))
    clip = p.clip(path(body))
    folds = []
    for x, wdt, op in ((110, 26, 0.25), (190, 18, 0.18), (280, 30, 0.22), (350, 20, 0.2)):
        fold = p.lin([(0, "#000000", 0), (0.5, "#000000", op), (1, "#000000", 0)], 0, 0, 1, 0)
        folds.append(rect(x - wdt, 0, wdt * 2, 600, fill=fold))
        hl = p.lin([(0, "#ffffff", 0), (0.5, "#ffffff", op * 0.6), (1, "#ffffff", 0)], 0, 0, 1, 0)
        folds.append(rect(x - wdt * 2.2, 0, wdt * 1.2, 600, fill=hl))
    p.add(g(*folds, clip_path=clip))
    p.add(path("M70 28 L387 28 L387 456 L228.5 552 L70 456 Z", fill="none", stroke=trim, stroke_width="7"),
          path("M50 466 L228.5 574 L407 466", fill="none", stroke=trim, stroke_width="4"))
    for i in range(12):
        x = 60 + i / 11.0 * 337
        p.add(path("M%s 12 V26" % f(x), stroke=GOLD_D, stroke_width="2", opacity="0.7"))
    pole = p.lin([(0, PAL["wood_pale"]), (0.5, PAL["wood"]), (1, PAL["wood_dark"])], 0, 0, 0, 1)
    p.add(rect(40, 0, 377, 14, rx=7, fill=pole, stroke="#40260f", stroke_width="2.4"))
    for x in (40, 417):
        p.add(circle(x, 7, 11, fill=trim, stroke=GOLD_D, stroke_width="2"),
              circle(x - 3.5, 3.5, 3.5, fill="#fff6d0", opacity="0.8"))
    p.add(path(star_d(228.5, 466, 34, 14, 5), fill=trim, stroke=GOLD_D, stroke_width="2.4"))
    return p.svg()


PICTURES = {"sello%d" % i: seal(i) for i in range(1, 5)}
PICTURES.update({"bannerlevel%d" % b: class_banner(b) for b in range(1, 9)})
PICTURES.update({
    "copa": trophy_cup, "logromaster": trophy("master"), "logropro": trophy("pro"), "logroexpert": trophy("expert"),
    "logrotiempo": trophy("tiempo"), "logromedalla": trophy("medalla"), "logrooculto": trophy("oculto"),
    "tarro": jar, "sinanuncios": ads_free, "bandera": pennant_cloth,
})
