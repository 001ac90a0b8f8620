"""Wood: the five plank boards behind the buttons, the hanging signboards, the window frame, and
the glass name plate of the menu. Planks are mid-brown with a darker carved panel in the
middle where the light lettering sits; they are drawn to stretch well, since buttons of every
shape use them."""
from svgkit import PAL, Pic, Rand, circle, dark, ellipse, f, g, light, path, poly, polyline_d, rect

WOOD = PAL["wood"]
WOOD_L = PAL["wood_light"]
WOOD_D = PAL["wood_dark"]
EDGE = "#40260f"
IRON = PAL["iron"]
BARN_RED = "#a3382a"  # terracotta deepened towards the bougainvillea: the stain of the Delete plank


def grain(r, x0, y0, x1, y1, n, colour, width=1.2, opacity=0.35, wiggle=2.5):
    """Wavy grain lines running along a board, with a knot now and then."""
    out = []
    for i in range(n):
        y = y0 + (y1 - y0) * (i + 0.5) / n + r.uniform(-2, 2)
        pts, x = [], x0
        while x <= x1 + 1:
            pts.append((x, y + r.uniform(-wiggle, wiggle)))
            x += (x1 - x0) / 9
        d = "M%s %s" % (f(pts[0][0]), f(pts[0][1]))
        for a, b in zip(pts[1:], pts[2:] + [pts[-1]]):
            d += " Q%s %s %s %s" % (f(a[0]), f(a[1]), f((a[0] + b[0]) / 2), f((a[1] + b[1]) / 2))
        out.append(path(d, fill="none", stroke=colour, stroke_width=f(width * r.uniform(0.6, 1.3)),
                        opacity=f(opacity * r.uniform(0.6, 1.2)), stroke_linecap="round"))
    return out


def board(p, x, y, w, h, seed, base=WOOD, rx=10, rough=False, panel=True):
    """One plank, lit from the top left, with grain and a carved lettering panel."""
    r = Rand(seed)
    fill = p.lin([(0, light(base, 0.18)), (0.5, base), (1, dark(base, 0.25))], 0, 0, 0.25, 1)
    if rough:
        pts = [(x + 6, y)]
        for i in range(1, 8):
            pts.append((x + w * i / 8, y + r.uniform(-1.5, 2.5)))
        pts += [(x + w - 4, y + 2), (x + w + r.uniform(-4, 2), y + h * 0.3), (x + w - r.uniform(0, 8), y + h * 0.55),
                (x + w + r.uniform(-3, 2), y + h * 0.8), (x + w - 6, y + h)]
        for i in range(7, 0, -1):
            pts.append((x + w * i / 8, y + h + r.uniform(-2.5, 1.5)))
        pts += [(x + 5, y + h - 1), (x + r.uniform(-2, 4), y + h * 0.72), (x + r.uniform(4, 10), y + h * 0.45),
                (x + r.uniform(-3, 2), y + h * 0.2)]
        outline = polyline_d(pts, close=True)
    else:
        outline = None
    clip_shape = path(outline) if outline else rect(x, y, w, h, rx=rx)
    clip = p.clip(clip_shape)
    items = [path(outline, fill=fill) if outline else rect(x, y, w, h, rx=rx, fill=fill)]
    inner = grain(r, x - 10, y + 4, x + w + 10, y + h - 4, max(4, int(h / 11)), dark(base, 0.45))
    inner += grain(r, x - 10, y + 6, x + w + 10, y + h - 6, max(2, int(h / 22)), light(base, 0.35),
                   width=1.5, opacity=0.3)
    if r.random() < 0.8:
        kx, ky = x + w * r.uniform(0.12, 0.3), y + h * r.uniform(0.25, 0.75)
        inner.append(ellipse(kx, ky, 7, 3.2, fill="none", stroke=dark(base, 0.5), stroke_width="1.3",
                             opacity="0.45"))
        inner.append(ellipse(kx, ky, 2.6, 1.2, fill=dark(base, 0.55), opacity="0.5"))
    if panel:
        px, py, pw, ph = x + w * 0.09, y + h * 0.2, w * 0.82, h * 0.6
        pfill = p.lin([(0, dark(base, 0.32)), (1, dark(base, 0.18))], 0, 0, 0, 1)
        inner += [rect(px, py, pw, ph, rx=ph * 0.22, fill=pfill, opacity="0.55"),
                  # Carved edge: shadow on the upper lip, light on the lower one.
                  path("M%s %s H%s" % (f(px + ph * 0.2), f(py + 1.5), f(px + pw - ph * 0.2)), stroke="#1a0e05",
                       stroke_width="2.4", opacity="0.45", stroke_linecap="round"),
                  path("M%s %s H%s" % (f(px + ph * 0.2), f(py + ph - 1), f(px + pw - ph * 0.2)),
                       stroke=light(base, 0.5), stroke_width="2", opacity="0.5", stroke_linecap="round")]
    # Bevel: a lit top edge, a shaded bottom edge.
    inner += [rect(x - 5, y, w + 10, 5, fill="#fff1d6", opacity="0.28"),
              rect(x - 5, y + h - 6, w + 10, 6, fill="#1a0e05", opacity="0.3")]
    items.append(g(*inner, clip_path=clip))
    edge = dict(fill="none", stroke=EDGE, stroke_width="2.4", stroke_linejoin="round")
    items.append(path(outline, **edge) if outline else rect(x + 1, y + 1, w - 2, h - 2, rx=rx, **edge))
    return items


def nail(x, y, r=4.5):
    return g(circle(x + 0.8, y + 1.2, r, fill="#1a0e05", opacity="0.35"),
             circle(x, y, r, fill=IRON, stroke="#25272c", stroke_width="1"),
             circle(x - r * 0.3, y - r * 0.3, r * 0.4, fill="#c9ced6", opacity="0.8"))


# Each plank is drawn in the shape its buttons mostly show it at (a board box of 1.1·w + 8 by
# 1.2·h + 8 around a w by h button) and stretched onto the picture. The board itself keeps a
# clear margin, 8 % at the sides and 17 % above and below, so that what shows is about the
# button's own size and stacked buttons do not run into each other.
PLANK_BOX = {1: (440, 130),   # Time Attack, Resume, Ok
             2: (350, 130),   # Play, Exit, the language board
             3: (440, 100),   # the long review and deluxe buttons
             4: (430, 130),   # Ranking, game network
             5: (260, 130)}   # the small icon boards and the ranking frame's Play
SIDE, TOP = 0.08, 0.17


def plank_shadow(p, x, y, w, h, rx):
    """A soft shadow down and to the right, where the light from the top left throws it."""
    return rect(x + 3, y + 4, w, h, rx=rx, fill="#1a0e05", opacity="0.32", filter=p.blur(3))


def plank(style):
    def draw(w, h):
        vw, vh = PLANK_BOX[style]
        p = Pic(w, h, vw, vh, stretch=True)
        x, y = vw * SIDE, vh * TOP
        bw, bh = vw - 2 * x, vh - 2 * y
        mid = y + bh / 2
        if style == 1:
            p.add(plank_shadow(p, x, y, bw, bh, 10))
            p.add(*board(p, x, y, bw, bh, 11))
            p.add(nail(x + 10, mid, 4), nail(x + bw - 10, mid, 4))
        elif style == 2:
            p.add(plank_shadow(p, x, y, bw, bh, 8))
            p.add(*board(p, x, y, bw, bh, 23, base=dark(WOOD, 0.06), rx=8))
            p.add(path("M%s %s H%s" % (f(x + 4), f(mid), f(x + bw - 4)), stroke=EDGE, stroke_width="2",
                       opacity="0.5"))
            band = p.lin([(0, PAL["iron_light"]), (0.5, IRON), (1, "#2e3137")], 0, 0, 0, 1)
            for bx in (x + 14, x + bw - 14 - 20):
                p.add(rect(bx, y - 3, 20, bh + 6, rx=3, fill=band, stroke="#25272c", stroke_width="1.4"),
                      nail(bx + 10, y + 13, 3.4), nail(bx + 10, y + bh - 13, 3.4))
        elif style == 3:
            p.add(plank_shadow(p, x, y, bw, bh, 12))
            p.add(*board(p, x, y, bw, bh, 37, base=WOOD_L, rx=12))
            gold = p.lin([(0, PAL["gold_light"]), (0.5, PAL["gold"]), (1, PAL["gold_dark"])], 0, 0, 1, 1)
            arm, leg = 34, bh * 0.36
            for sx in (1, -1):
                cx = x if sx == 1 else x + bw
                top = [(cx, y + leg), (cx, y), (cx + sx * arm, y), (cx + sx * arm, y + 7), (cx + sx * 7, y + 7),
                       (cx + sx * 7, y + leg)]
                bottom = [(px, 2 * mid - py) for px, py in top]
                for pts in (top, bottom):
                    p.add(poly(pts, fill=gold, stroke=PAL["gold_dark"], stroke_width="1.2"))
                p.add(circle(cx + sx * 12, y + 13, 2.8, fill=PAL["gold_light"]),
                      circle(cx + sx * 12, y + bh - 13, 2.8, fill=PAL["gold_light"]))
        elif style == 4:
            p.add(plank_shadow(p, x, y, bw, bh, 6))
            p.add(*board(p, x, y, bw, bh, 41, base=light(WOOD, 0.06), rough=True))
            p.add(nail(x + 13, mid, 3.8), nail(x + bw - 11, mid - 2, 3.8))
        else:
            p.add(plank_shadow(p, x, y, bw, bh, 20))
            p.add(*board(p, x, y, bw, bh, 53, base=dark(WOOD, 0.04), rx=20, panel=False))
            m = 11
            p.add(rect(x + m, y + m, bw - 2 * m, bh - 2 * m, rx=13, fill="none", stroke="#1a0e05",
                       stroke_width="3", opacity="0.4"),
                  rect(x + m + 1.5, y + m + 1.5, bw - 2 * m, bh - 2 * m, rx=13, fill="none",
                       stroke=light(WOOD, 0.45), stroke_width="2", opacity="0.5"))
        return p.svg()
    return draw


def rope(x0, y0, x1, y1, sag=6):
    d = "M%s %s Q%s %s %s %s" % (f(x0), f(y0), f((x0 + x1) / 2 + sag), f((y0 + y1) / 2), f(x1), f(y1))
    return g(path(d, fill="none", stroke="#6e5430", stroke_width="7", stroke_linecap="round"),
             path(d, fill="none", stroke="#c7a66b", stroke_width="4.2", stroke_linecap="round"),
             path(d, fill="none", stroke="#8d6c3c", stroke_width="4.2", stroke_dasharray="3 4",
                  stroke_linecap="round"))


def signboard(w, h, vw, vh, seed, face_top):
    """A board hanging from two ropes whose ends are nailed on its face."""
    p = Pic(w, h, vw, vh)
    bx, bw = vw * 0.05, vw * 0.9
    bh = vh - face_top - 8
    a, b = bx + bw * 0.18, bx + bw * 0.82
    p.add(rope(vw * 0.42, 0, a, face_top + 16, -8), rope(vw * 0.58, 0, b, face_top + 16, 8))
    p.add(*board(p, bx, face_top, bw, bh, seed, rx=12, panel=False))
    # A carved groove round the face: shadow on its upper and left lips, light on the others.
    m = 12
    p.add(rect(bx + m, face_top + m + 14, bw - 2 * m, bh - 2 * m - 14, rx=8, fill="none", stroke="#1a0e05",
               stroke_width="3", opacity="0.35"),
          rect(bx + m + 1.5, face_top + m + 15.5, bw - 2 * m, bh - 2 * m - 14, rx=8, fill="none",
               stroke=light(WOOD, 0.45), stroke_width="1.6", opacity="0.45"))
    p.add(nail(a, face_top + 16, 5), nail(b, face_top + 16, 5))
    return p.svg()


def frame(w, h):
    """The window frame: carved posts and beams around a faintly washed, see-through middle."""
    p = Pic(w, h, 457, 662)
    p.add(rect(84, 60, 289, 548, fill=PAL["white"], opacity="0.16"))
    post = p.lin([(0, dark(WOOD, 0.2)), (0.7, WOOD), (0.86, light(WOOD, 0.25)), (1, dark(WOOD, 0.3))], 0, 0, 1, 0)
    post_r = p.lin([(0, dark(WOOD, 0.3)), (0.14, light(WOOD, 0.2)), (0.3, WOOD), (1, dark(WOOD, 0.35))], 0, 0, 1, 0)
    beam = p.lin([(0, light(WOOD, 0.22)), (0.5, WOOD), (1, dark(WOOD, 0.3))], 0, 0, 0, 1)
    r = Rand(5)
    p.add(rect(0, 0, 90, 662, fill=post), rect(367, 0, 90, 662, fill=post_r))
    p.add(*grain(r, 0, 0, 90, 662, 0, WOOD_D))
    for x in (0, 367):
        p.add(g(*[path("M%s 0 V662" % f(x + 8 + i * 13 + r.uniform(-2, 2)), stroke=WOOD_D, stroke_width="1.1",
                       opacity="0.3") for i in range(6)]))
    p.add(rect(0, 0, 457, 62, fill=beam), rect(0, 604, 457, 58, fill=beam))
    p.add(*grain(r, 0, 4, 457, 58, 5, WOOD_D), *grain(r, 0, 608, 457, 658, 5, WOOD_D))
    # Inner moulding, the part that shows on a narrow screen.
    p.add(rect(80, 54, 297, 558, rx=6, fill="none", stroke=light(WOOD, 0.35), stroke_width="5"),
          rect(86, 60, 285, 546, rx=4, fill="none", stroke=EDGE, stroke_width="3"),
          rect(1.5, 1.5, 454, 659, fill="none", stroke=EDGE, stroke_width="3"))
    for (x, y) in ((45, 31), (412, 31), (45, 633), (412, 633)):
        p.add(nail(x, y, 6))
    return p.svg()


def name_plate(w, h):
    """The menu's glass plate: deep blue glass with a bevel, shown half transparent over the sky.
    Like the planks it leaves a clear margin, a little less above than below, so the glass sits
    round the name (drawn a few units above the plate's centre) and clears the Play board."""
    p = Pic(w, h, 388, 127)
    x, y = 388 * SIDE, 127 * 0.12
    bw, bh = 388 - 2 * x, 127 * (1 - 0.12 - 0.22)
    # Deep glass: shown at 0.6 over white clouds it still leaves the white name enough contrast.
    body = p.lin([(0, PAL["sea_deep"]), (0.5, "#15406b"), (1, "#0d2a4a")], 0, 0, 0.3, 1)
    gloss = p.lin([(0, "#ffffff", 0.4), (1, "#ffffff", 0)], 0, 0, 0, 1)
    r = 20
    p.add(rect(x, y, bw, bh, rx=r, fill=body, stroke=dark(PAL["sea_deep"], 0.65), stroke_width="3"),
          path("M%s %s H%s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
              f(x + r), f(y + 6), f(x + bw - r), f(x + bw - 8), f(y + 6), f(x + bw - 5), f(y + 12),
              f(x + bw - 5), f(y + 22), f(x + bw * 0.75), f(y + 30), f(x + bw * 0.25), f(y + 33),
              f(x + 6), f(y + 40), f(x + 6), f(y + 22), f(x + 6), f(y + 12), f(x + 12), f(y + 6),
              f(x + r), f(y + 6)), fill=gloss),
          rect(x + 9, y + 9, bw - 18, bh - 18, rx=r - 6, fill="none", stroke="#ffffff", stroke_width="2",
               opacity="0.35"),
          path("M%s %s H%s" % (f(x + r), f(y + bh - 4), f(x + bw - r)), stroke="#000000", stroke_width="3",
               opacity="0.2", stroke_linecap="round"))
    return p.svg()


def plank_delete(w, h):
    """The Delete plank: the plain plank with its nails, stained a deep barn red,
    so that the one button that loses something reads apart from its neighbours at a glance while
    its light lettering keeps the contrast of theirs."""
    vw, vh = PLANK_BOX[1]
    p = Pic(w, h, vw, vh, stretch=True)
    x, y = vw * SIDE, vh * TOP
    bw, bh = vw - 2 * x, vh - 2 * y
    mid = y + bh / 2
    p.add(plank_shadow(p, x, y, bw, bh, 10))
    p.add(*board(p, x, y, bw, bh, 13, base=BARN_RED))
    p.add(nail(x + 10, mid, 4), nail(x + bw - 10, mid, 4))
    return p.svg()


PICTURES = {"botontablon%d" % i: plank(i) for i in range(1, 6)}
PICTURES["botontablonborrar"] = plank_delete
PICTURES.update({
    "cartel3": lambda w, h: signboard(w, h, 411, 346, 61, 150),
    "cartel12": lambda w, h: signboard(w, h, 411, 346, 67, 150),
    "cartel4": lambda w, h: signboard(w, h, 206, 235, 71, 88),
    "marco-ranking2": frame,
    "banner2": name_plate,
})
