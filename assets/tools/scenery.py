"""The seaside backdrop: sky, rainbow, sea, the two cloud shapes, the church and the terrace.
Morning light from the top left; shaded faces turn to warm stone, never to grey."""
import math

from svgkit import PAL, Pic, Rand, circle, dark, el, ellipse, f, g, light, path, poly, rect

SEA, SEA_D, SEA_L = PAL["sea"], PAL["sea_deep"], PAL["sea_light"]
WHITE, STONE, TERRA = PAL["white"], PAL["stone"], PAL["terracotta"]


def sky(w, h):
    p = Pic(w, h, 360, 720)
    fill = p.lin([(0, "#9fd4f2"), (0.45, PAL["sky"]), (0.8, "#eaf6fc"), (1, PAL["sky_pale"])])
    sun = p.rad([(0, "#fffbe6", 0.95), (0.25, "#fff6d2", 0.55), (1, "#fff6d2", 0)], 40, 40, 300, user=True)
    p.add(rect(0, 0, 360, 720, fill=fill), rect(0, 0, 360, 720, fill=sun))
    r = Rand(9)
    for i in range(6):
        y = r.uniform(120, 420)
        x = r.uniform(-40, 300)
        p.add(ellipse(x + 60, y, r.uniform(50, 110), r.uniform(2.5, 5), fill="#ffffff", opacity=f(r.uniform(0.25, 0.45)),
                      transform="rotate(%s %s %s)" % (f(r.uniform(-6, 2)), f(x + 60), f(y))))
    # Far gulls gliding over the harbour.
    for (x, y, s) in ((258, 236, 1.0), (284, 252, 0.75), (236, 262, 0.6), (70, 330, 0.55)):
        p.add(path("M%s %s q%s %s %s %s q%s %s %s %s" % (f(x - 9 * s), f(y), f(4 * s), f(-5 * s), f(9 * s), f(0),
                                                       f(5 * s), f(-5 * s), f(9 * s), f(-1 * s)),
                   fill="none", stroke="#5d7686", stroke_width=f(1.6 * s + 0.4), stroke_linecap="round",
                   stroke_linejoin="round", opacity="0.75"))
    return p.svg()


def rainbow(w, h):
    p = Pic(w, h, 452, 450)
    bands = ["#b57fd6", "#7aa7e8", "#7fd0c8", "#b7de7a", "#f7e27a", "#f8b56a", "#f08a80"]
    stops = [(0, "#ffffff", 0), (0.74, "#ffffff", 0)]
    for i, c in enumerate(bands):
        t = 0.76 + i * 0.03
        stops.append((t, c, 0.55))
    stops += [(0.97, "#f08a80", 0.0), (1, "#f08a80", 0)]
    fill = p.rad(stops, 226, 430, 222, user=True)
    fade = p.lin([(0, "#ffffff"), (0.55, "#ffffff"), (1, "#000000")])
    m = p.mask(rect(0, 0, 452, 450, fill=fade))
    p.add(rect(0, 0, 452, 450, fill=fill, mask=m))
    return p.svg()


def sea(w, h):
    p = Pic(w, h, 410, 120)
    fill = p.lin([(0, light(SEA, 0.22)), (0.18, SEA), (1, SEA_D)])
    p.add(rect(0, 0, 410, 120, fill=fill))
    p.add(rect(0, 0, 410, 2.2, fill="#e6f5fc", opacity="0.75"))
    r = Rand(21)
    # Wave lines grow longer and bolder toward the viewer.
    for i in range(70):
        t = (i / 70.0) ** 1.6
        y = 5 + t * 112
        x = r.uniform(-20, 410)
        length = 6 + 38 * t + r.uniform(0, 10)
        th = 0.6 + 1.8 * t
        col = SEA_L if r.random() < 0.75 else "#ffffff"
        p.add(path("M%s %s q%s %s %s 0" % (f(x), f(y), f(length / 2), f(-th * 1.2), f(length)), fill="none",
                   stroke=col, stroke_width=f(th), stroke_linecap="round", opacity=f(0.35 + 0.35 * t)))
    # Sun glitter on the left, under the light.
    for i in range(26):
        x, y = r.uniform(10, 150), r.uniform(4, 60)
        p.add(path("M%s %s h%s" % (f(x), f(y), f(r.uniform(3, 9))), stroke="#ffffff", stroke_width="1.1",
                   stroke_linecap="round", opacity=f(r.uniform(0.4, 0.85))))
    # A far sail.
    p.add(poly([(318, 9), (318, -2 + 1), (326, 9)], fill="#ffffff"), poly([(316.5, 10), (328, 10), (326, 12), (318, 12)],
                                                                          fill="#7a4a2a"))
    return p.svg()


def cloud(seed, puffs):
    """A fair-weather cloud: round puffs on a flat base, lit from the upper left, its underside a
    soft blue-grey, with a pale rim instead of an outline."""
    def draw(w, h):
        p = Pic(w, h, 500, 222)
        x0 = min(x - r for x, _, r in puffs) + 18
        x1 = max(x + r for x, _, r in puffs) - 18
        bx, brx = (x0 + x1) / 2, (x1 - x0) / 2
        body = p.lin([(0, "#ffffff"), (0.5, "#f7fafc"), (0.78, "#dfe9f1"), (1, "#c3d5e3")], 0, 10, 0, 206, user=True)
        rim = [circle(x, y, r + 2, fill="#b8ccdb") for (x, y, r) in puffs]
        rim.append(ellipse(bx, 190, brx + 2, 17, fill="#b8ccdb"))
        bodies = [circle(x, y, r, fill=body) for (x, y, r) in puffs]
        bodies.append(ellipse(bx, 190, brx, 15, fill=body))
        shape = p.clip(*[circle(x, y, r) for (x, y, r) in puffs], ellipse(bx, 190, brx, 15))
        lit = p.rad([(0, "#ffffff", 0.95), (0.6, "#ffffff", 0.4), (1, "#ffffff", 0)], 0.35, 0.3, 0.6)
        shade = p.rad([(0, "#a9c0d2", 0.55), (1, "#a9c0d2", 0)], 0.5, 0.5, 0.5)
        inner = [ellipse(x + r * 0.25, y + r * 0.75, r * 0.95, r * 0.42, fill=shade) for (x, y, r) in puffs
                 if r > 40]
        inner += [circle(x - r * 0.22, y - r * 0.25, r * 0.72, fill=lit) for (x, y, r) in puffs]
        clip = p.clip(rect(0, 0, 500, 207))
        p.add(g(*rim, *bodies, g(*inner, clip_path=shape), clip_path=clip))
        return p.svg()
    return draw


NUBE1 = [(90, 150, 48), (150, 118, 66), (232, 92, 82), (318, 110, 70), (392, 138, 56), (440, 162, 38),
         (55, 172, 30), (200, 150, 60), (300, 160, 52)]
NUBE2 = [(70, 168, 34), (125, 148, 48), (190, 130, 58), (262, 120, 62), (330, 136, 52), (395, 152, 44),
         (450, 172, 28), (230, 165, 45)]


def church(w, h):
    p = Pic(w, h, 233, 256)
    lit = p.lin([(0, "#fbf8f1"), (1, WHITE)], 0, 0, 1, 0)
    shade = p.lin([(0, STONE), (1, dark(STONE, 0.12))], 0, 0, 1, 0)
    roof = p.lin([(0, light(TERRA, 0.2)), (1, dark(TERRA, 0.25))], 0, 0, 1, 1)
    edge = dict(stroke="#a8977a", stroke_width="1.4", stroke_linejoin="round")
    blue = SEA_D
    out = []
    # Nave: front face lit, side face in warm shade, pitched tiled roof.
    out += [poly([(92, 120), (206, 120), (206, 252), (92, 252)], fill=lit, **edge),
            poly([(206, 120), (226, 130), (226, 252), (206, 252)], fill=shade, **edge),
            poly([(84, 124), (149, 80), (214, 124)], fill=roof, stroke=dark(TERRA, 0.45), stroke_width="1.6"),
            poly([(149, 80), (214, 124), (230, 132), (166, 88)], fill=dark(TERRA, 0.2), stroke=dark(TERRA, 0.45),
                 stroke_width="1.4")]
    for i in range(1, 5):
        y = 124 - i * 9
        out.append(path("M%s %s L%s %s" % (f(84 + i * 13.2), f(y + 0.5), f(214 - i * 13.2), f(y + 0.5)),
                        stroke=dark(TERRA, 0.3), stroke_width="1", opacity="0.6"))
    out += [path("M126 252 V206 A23 23 0 0 1 172 206 V252 Z", fill=PAL["wood"], stroke=PAL["wood_dark"],
                 stroke_width="1.6"),
            path("M149 200 V252", stroke=PAL["wood_dark"], stroke_width="1.2"),
            circle(149, 150, 13, fill=blue, stroke="#a8977a", stroke_width="2"),
            path("M149 137 V163 M136 150 H162", stroke="#cfe9f7", stroke_width="1.4", opacity="0.7")]
    for x in (104, 184):
        out.append(path("M%s 226 V196 A6 6 0 0 1 %s 196 V226 Z" % (f(x - 6), f(x + 6)), fill=blue, stroke="#a8977a",
                        stroke_width="1.2"))
    # Bell tower: lit front, shaded side, bell arch, tiled cap and a gold finial.
    out += [poly([(20, 62), (80, 62), (80, 252), (20, 252)], fill=lit, **edge),
            poly([(80, 62), (92, 68), (92, 252), (80, 252)], fill=shade, **edge),
            rect(16, 56, 68, 9, fill=lit, **edge), poly([(84, 56), (96, 62), (96, 71), (84, 65)], fill=shade, **edge),
            path("M32 110 V80 A18 18 0 0 1 68 80 V110 Z", fill="#3b4a5a", stroke="#a8977a", stroke_width="1.4"),
            path("M41 96 C41 86 45 82 50 82 C55 82 59 86 59 96 L61 100 H39 Z", fill=PAL["gold"],
                 stroke=PAL["gold_dark"], stroke_width="1.2"),
            circle(50, 102, 2.6, fill=PAL["gold_dark"]),
            path("M50 62 V75", stroke="#3b4a5a", stroke_width="1.2"),
            rect(16, 110, 68, 7, fill=lit, **edge), poly([(84, 110), (96, 116), (96, 123), (84, 117)], fill=shade, **edge),
            path("M40 170 V146 A10 10 0 0 1 60 146 V170 Z", fill=blue, stroke="#a8977a", stroke_width="1.2"),
            poly([(14, 57), (50, 18), (86, 57)], fill=roof, stroke=dark(TERRA, 0.45), stroke_width="1.6"),
            poly([(50, 18), (86, 57), (98, 62), (58, 22)], fill=dark(TERRA, 0.2), stroke=dark(TERRA, 0.45),
                 stroke_width="1.4"),
            path("M50 18 V6", stroke=PAL["gold_dark"], stroke_width="2.2"),
            circle(50, 5, 3.4, fill=PAL["gold"], stroke=PAL["gold_dark"], stroke_width="1")]
    # Morning shadow of the tower on the nave, the eaves' shadow, and a stone plinth.
    out += [rect(92, 120, 14, 132, fill="#b8a98c", opacity="0.3"),
            rect(92, 120, 114, 5, fill="#b8a98c", opacity="0.35"),
            rect(20, 62, 60, 4, fill="#b8a98c", opacity="0.35"),
            rect(18, 240, 76, 12, fill=shade, **edge), rect(92, 242, 134, 10, fill=shade, **edge),
            rect(120, 246, 58, 6, fill=STONE, **edge)]
    # Barrel tiles on both roofs.
    tiles = []
    for (x0, x1, y, step) in ((92, 206, 121, 8), (24, 76, 55, 7)):
        for x in range(int(x0) + 4, int(x1), step):
            tiles.append(path("M%s %s q%s -3 %s 0" % (f(x), f(y), f(step / 2), f(step)), fill="none",
                              stroke=dark(TERRA, 0.35), stroke_width="1", opacity="0.7"))
    out += tiles
    p.add(*out)
    return p.svg()


def terrace(w, h):
    """The terrace's parapet with a potted geranium; only its top shows above the screen's edge."""
    p = Pic(w, h, 252, 172)
    lit = p.lin([(0, "#fbf8f1"), (1, STONE)], 0, 0, 0, 1)
    tile = p.lin([(0, light(TERRA, 0.25)), (1, dark(TERRA, 0.3))], 0, 0, 0, 1)
    p.add(rect(0, 66, 252, 106, fill=lit, stroke="#a8977a", stroke_width="1.4"),
          rect(-4, 54, 260, 14, rx=3, fill=tile, stroke=dark(TERRA, 0.45), stroke_width="1.4"))
    for x in range(6, 252, 20):
        p.add(path("M%s 55 V67" % f(x), stroke=dark(TERRA, 0.4), stroke_width="1", opacity="0.6"))
    for x in range(20, 252, 46):
        p.add(rect(x, 84, 26, 74, rx=12, fill="#e9e1d1", stroke="#bcae92", stroke_width="1.2"))
    # The pot and its plant.
    pot = p.lin([(0, light(TERRA, 0.15)), (0.6, TERRA), (1, dark(TERRA, 0.35))], 0, 0, 1, 0)
    r = Rand(4)
    from flora import flower, leaf
    leaves = [leaf(p, 168 + r.uniform(-34, 34), 22 + r.uniform(-12, 12), r.uniform(16, 24), r.uniform(160, 380),
                   tone=r.random()) for _ in range(22)]
    blooms = []
    for _ in range(7):
        cx, cy = 168 + r.uniform(-30, 30), 10 + r.uniform(-6, 10)
        for k in range(6):
            blooms.append(circle(cx + r.uniform(-5, 5), cy + r.uniform(-5, 5), r.uniform(3, 4.4), fill="#e23b3b",
                                 stroke="#9c1f22", stroke_width="0.8"))
    p.add(*leaves, *blooms)
    p.add(path("M140 30 H196 L190 56 H146 Z", fill=pot, stroke=dark(TERRA, 0.5), stroke_width="1.6"),
          rect(136, 26, 64, 8, rx=2, fill=light(TERRA, 0.1), stroke=dark(TERRA, 0.5), stroke_width="1.4"),
          ellipse(168, 57, 26, 3, fill="#3a2a10", opacity="0.25"))
    _ = flower
    return p.svg()


PICTURES = {"cielo": sky, "arcoiris": rainbow, "mar": sea, "nube1": cloud(1, NUBE1), "nube2": cloud(2, NUBE2),
            "iglesia": church, "terraza": terrace}
_ = (math, el)
