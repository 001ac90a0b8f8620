"""Pictures of sharing and promotion: the postcard behind a shared record, the store badges and
the two doodles on it, the envelope, the three share buttons, and the deluxe poster."""
import math

from flora import flower, leaf
from lettering import gold_face, lettered, ribbon, word_width
from scenery import NUBE1
from svgkit import PAL, Pic, Rand, circle, dark, ellipse, f, g, glint_d, light, path, poly, rect, star_d


def seaside(p, w, h, horizon):
    """A quick view of the harbour town's sky and sea for posters and postcards."""
    sky = p.lin([(0, "#9fd4f2"), (0.7, PAL["sky"]), (1, PAL["sky_pale"])])
    sea = p.lin([(0, light(PAL["sea"], 0.2)), (1, PAL["sea_deep"])])
    sun = p.rad([(0, "#fffbe6", 0.9), (1, "#fff6d2", 0)], w * 0.12, h * 0.08, w * 0.7, user=True)
    out = [rect(0, 0, w, horizon, fill=sky), rect(0, 0, w, horizon, fill=sun),
           rect(0, horizon, w, h - horizon, fill=sea), rect(0, horizon, w, 2, fill="#e6f5fc", opacity="0.7")]
    r = Rand(int(w + h))
    for i in range(40):
        t = (i / 40.0) ** 1.5
        y = horizon + 4 + t * (h - horizon - 6)
        x = r.uniform(-10, w)
        ln = 4 + 30 * t
        out.append(path("M%s %s q%s -1.5 %s 0" % (f(x), f(y), f(ln / 2), f(ln)), fill="none", stroke=PAL["sea_light"],
                        stroke_width=f(0.6 + 1.4 * t), opacity=f(0.4 + 0.3 * t), stroke_linecap="round"))
    return out


def corner_flowers(p, seed, x, y, spread, flip=1):
    r = Rand(seed)
    out = []
    for i in range(9):
        out.append(leaf(p, x + flip * r.uniform(0, spread), y + r.uniform(0, spread * 0.7), r.uniform(14, 22),
                        r.uniform(0, 360), tone=r.random()))
    for i in range(8):
        out.append(flower(p, x + flip * r.uniform(0, spread), y + r.uniform(0, spread * 0.6), r.uniform(9, 13),
                          r.uniform(0, 360), tone=r.random() * 0.7))
    return out


def postcard(w, h):
    p = Pic(w, h, 512, 512)
    p.add(*seaside(p, 512, 512, 330))
    for (x, y, s) in ((60, 60, 0.35), (330, 120, 0.28)):
        for (px, py, pr) in NUBE1:
            p.add(circle(x + px * s, y + py * s, pr * s, fill="#ffffff", opacity="0.9"))
    p.add(*corner_flowers(p, 3, 0, 0, 150), *corner_flowers(p, 4, 512, 0, 150, flip=-1))
    p.add(rect(6, 6, 500, 500, rx=6, fill="none", stroke="#ffffff", stroke_width="10"),
          rect(1, 1, 510, 510, rx=8, fill="none", stroke=PAL["stone"], stroke_width="2"))
    return p.svg()


def store_badges(w, h):
    """Three dark store badges with simple pictograms: a play triangle, a bag and a phone."""
    p = Pic(w, h, 230, 50)
    face = p.lin([(0, "#3a3f47"), (1, "#1c1f24")], 0, 0, 0, 1)
    for i, x in enumerate((4, 81, 158)):
        p.add(rect(x, 5, 68, 40, rx=9, fill=face, stroke="#9aa3ad", stroke_width="1.4"))
        cx, cy = x + 34, 25
        if i == 0:
            p.add(poly([(cx - 9, cy - 12), (cx + 12, cy), (cx - 9, cy + 12)], fill="#7fd0c8"))
        elif i == 1:
            p.add(rect(cx - 11, cy - 6, 22, 17, rx=3, fill="#f2b632"),
                  path("M%s %s C%s %s %s %s %s %s" % (f(cx - 6), f(cy - 6), f(cx - 6), f(cy - 15), f(cx + 6), f(cy - 15),
                                                    f(cx + 6), f(cy - 6)), fill="none", stroke="#f2b632",
                       stroke_width="2.4"))
        else:
            p.add(rect(cx - 8, cy - 14, 16, 28, rx=3, fill="#f3efe6"), rect(cx - 6, cy - 10, 12, 18, fill="#4cc6e6"),
                  circle(cx, cy + 11, 1.6, fill="#3a3f47"))
    return p.svg()


def spray(d, colour, width):
    return g(path(d, fill="none", stroke=colour, stroke_width=f(width + 3), stroke_linecap="round",
                  stroke_linejoin="round", opacity="0.25"),
             path(d, fill="none", stroke=colour, stroke_width=f(width), stroke_linecap="round", stroke_linejoin="round"))


def doodle(kind):
    def draw(w, h):
        p = Pic(w, h, 120, 80)
        mag, gold = PAL["bougain_light"], PAL["gold"]
        if kind == 1:   # a crown and stars for a score record
            p.add(spray("M24 62 L18 26 L40 44 L60 16 L80 44 L102 26 L96 62 Z", gold, 4.5),
                  spray("M26 70 H94", mag, 4.5))
            for (x, y) in ((10, 12), (110, 14), (60, 4)):
                p.add(path(star_d(x, y, 7, 3, 5), fill=mag))
        else:           # a heart with motion marks
            p.add(spray("M60 70 C20 48 18 20 38 16 C50 14 58 24 60 30 C62 24 70 14 82 16 C102 20 100 48 60 70 Z", mag, 4.5),
                  spray("M8 30 H22 M4 44 H18 M102 30 H116 M106 44 H118", gold, 3.5))
        return p.svg()
    return draw


PAPER = "#f6efdc"
PAPER_D = "#e3d5b3"


def envelope_back(w, h):
    """The inside of the open envelope: its back wall and the flap folded up behind."""
    p = Pic(w, h, 357, 357)
    paper = p.lin([(0, PAPER), (1, PAPER_D)], 0, 0, 0, 1)
    inside = p.lin([(0, "#d9c9a4"), (1, "#efe4c8")], 0, 0, 0, 1)
    p.add(poly([(20, 150), (178.5, 20), (337, 150)], fill=paper, stroke="#a48a5c", stroke_width="2.4",
               stroke_linejoin="round"),
          rect(20, 150, 317, 190, rx=6, fill=inside, stroke="#a48a5c", stroke_width="2.4"))
    return p.svg()


def envelope_front(w, h):
    """The envelope's pocket: side and bottom folds, open at the top, sealed with red wax."""
    p = Pic(w, h, 357, 357)
    paper = p.lin([(0, "#fbf6e8"), (1, PAPER)], 0, 0, 0, 1)
    fold = p.lin([(0, PAPER), (1, PAPER_D)], 0, 0, 1, 0)
    e = dict(stroke="#a48a5c", stroke_width="2.4", stroke_linejoin="round")
    p.add(poly([(20, 190), (190, 270), (20, 340)], fill=fold, **e),
          poly([(337, 190), (167, 270), (337, 340)], fill=fold, **e),
          poly([(20, 340), (178.5, 236), (337, 340)], fill=paper, **e))
    wax = p.rad([(0, "#e0525b"), (1, "#9c1f2a")], 0.4, 0.35, 0.7)
    p.add(circle(178.5, 262, 22, fill=wax, stroke="#6e121b", stroke_width="2"),
          path(star_d(178.5, 262, 11, 4.5, 5), fill="#c43a45", stroke="#6e121b", stroke_width="1"))
    return p.svg()


def share_button(kind):
    def draw(w, h):
        p = Pic(w, h, 59, 59)
        base = {"facebook": "#3b5b9a", "twitter": "#3aa7e0", "email": PAL["terracotta"]}[kind]
        fill = p.rad([(0, light(base, 0.3)), (0.7, base), (1, dark(base, 0.3))], 0.38, 0.35, 0.7)
        p.add(circle(30.5, 31, 27, fill="#1a1410", opacity="0.25"),
              circle(29.5, 29.5, 27, fill=fill, stroke=dark(base, 0.45), stroke_width="1.8"))
        white = "#fbf8f1"
        if kind == "facebook":
            p.add(path("M33 47 V31 H39 L40 25 H33 V21 C33 19 34 18 36 18 H40 V12.5 C38.5 12.3 36.5 12 34.5 12"
                       " C29.5 12 26.5 15 26.5 20 V25 H21 V31 H26.5 V47 Z", fill=white))
        elif kind == "twitter":
            p.add(path("M13 38 C20 42 30 42 37 36 C43 31 45 24 44.5 19 C46.5 18 48 16.5 49 14.5 C47 15.3 45.5 15.6 44 15.5"
                       " C45.5 14.5 46.6 13 47 11.5 C45.3 12.5 43.6 13.1 42 13.4 C39 10 33 10.5 31 15 C30.3 16.6 30.4 18 30.6 19.5"
                       " C24.5 19.2 19.5 16.5 16 12.5 C14 16.5 15.5 20.5 18.5 22.5 C17 22.5 15.8 22 15 21.5"
                       " C15 25.5 17.5 28 21 29 C19.8 29.4 18.5 29.4 17.5 29.2 C18.5 32.3 21.3 34.3 24.5 34.4"
                       " C21 37.2 17 38.3 13 38 Z", fill=white))
        else:
            p.add(rect(14, 18, 31, 23, rx=3, fill=white, stroke=dark(base, 0.4), stroke_width="1.2"),
                  path("M15 20 L29.5 31 L44 20", fill="none", stroke=dark(base, 0.4), stroke_width="1.8",
                       stroke_linejoin="round"))
        p.add(path("M10 22 C13 14 20 8 28 7", fill="none", stroke="#ffffff", stroke_width="2", opacity="0.5",
                   stroke_linecap="round"))
        return p.svg()
    return draw


def deluxe_poster(w, h):
    """The deluxe poster: the harbour under the title, a deep band where the white lines are
    written, and room at the bottom for the Buy Now plank and the knight."""
    p = Pic(w, h, 325, 487.5)
    p.add(*seaside(p, 325, 487.5, 250))
    for (x, y, s) in ((150, 120, 0.3), (-30, 170, 0.22)):
        for (px, py, pr) in NUBE1:
            p.add(circle(x + px * s, y + py * s, pr * s, fill="#ffffff", opacity="0.85"))
    # A blue glass panel for the three white lines, and the terrace wall the plank rests on.
    panel = p.lin([(0, "#1250ad", 0.62), (1, "#0b3270", 0.72)], 0, 0, 0, 1)
    p.add(rect(16, 166, 293, 168, rx=16, fill=panel, stroke="#ffffff", stroke_width="2", stroke_opacity="0.45"),
          path("M30 176 H295", stroke="#ffffff", stroke_width="3", opacity="0.25", stroke_linecap="round"))
    wall = p.lin([(0, "#fbf8f1"), (1, PAL["stone"])], 0, 0, 0, 1)
    tile = p.lin([(0, light(PAL["terracotta"], 0.2)), (1, dark(PAL["terracotta"], 0.3))], 0, 0, 0, 1)
    p.add(rect(0, 404, 325, 84, fill=wall), rect(-4, 396, 333, 12, rx=3, fill=tile, stroke=dark(PAL["terracotta"], 0.45),
                                                   stroke_width="1.4"))
    p.add(*corner_flowers(p, 5, 0, 0, 120), *corner_flowers(p, 6, 325, 0, 120, flip=-1))
    em = 78
    ww = word_width("Zelmor", em)
    p.add(lettered(p, "Zelmor", (325 - ww) / 2, 24, em, gold_face(p), PAL["wood_dark"]))
    p.add(ribbon(p, 110, 104, 130, 34, PAL["cloth"]))
    em2 = 30
    ww2 = word_width("Deluxe", em2)
    p.add(lettered(p, "Deluxe", 175 - ww2 / 2, 104, em2, gold_face(p), "#3a0621", shadow=False, nib_width=12))
    for (x, y, r_) in ((36, 118, 7), (290, 96, 9), (262, 150, 5)):
        p.add(path(glint_d(x, y, r_), fill="#fff6d0"))
    p.add(rect(3, 3, 319, 481.5, rx=10, fill="none", stroke=PAL["gold"], stroke_width="5"),
          rect(0.8, 0.8, 323.4, 485.9, rx=12, fill="none", stroke=PAL["gold_dark"], stroke_width="1.6"))
    _ = (math, ellipse)
    return p.svg()


PICTURES = {
    "post": postcard, "logosstores": store_badges, "grafity1": doodle(1), "grafity2": doodle(2),
    "sobre-atras": envelope_back, "sobre-frente": envelope_front,
    "logo-facebook": share_button("facebook"), "logo-twitter": share_button("twitter"),
    "logo-email": share_button("email"), "bannerdeluxe": deluxe_poster,
}
