"""The game's name in pen-drawn letters: the logos of both editions, the "Deluxe" ribbon and the
small deluxe logo. Each letter is a few broad-nib strokes (the nib held at -35 degrees), so the
thick and thin parts fall where a scribe's would; everything is paths, no font is needed."""
from svgkit import PAL, Pic, bezier, dark, f, g, light, nib, path, poly

# Letter skeletons on a 100-high em (cap top 8, x-height top 44, baseline 96): strokes of cubic
# segments, and the advance width.
LETTERS = {
    "Z": (64, [
        [((6, 22), (10, 10), (22, 8), (34, 12)), ((34, 12), (44, 15), (52, 14), (60, 8))],
        [((60, 10), (44, 38), (24, 66), (6, 94))],
        [((6, 94), (18, 88), (30, 90), (40, 94)), ((40, 94), (50, 98), (58, 96), (64, 88))],
        [((18, 52), (26, 50), (40, 50), (48, 52))],
    ]),
    "D": (66, [
        [((12, 12), (12, 40), (12, 70), (12, 94))],
        [((4, 16), (30, 2), (62, 12), (62, 52)), ((62, 52), (62, 86), (34, 100), (6, 92))],
    ]),
    "e": (46, [
        [((8, 72), (22, 72), (34, 70), (42, 64)), ((42, 64), (44, 50), (34, 44), (26, 44)),
         ((26, 44), (12, 44), (6, 58), (6, 70)), ((6, 70), (6, 88), (18, 96), (28, 96)),
         ((28, 96), (36, 96), (42, 92), (46, 86))],
    ]),
    "l": (26, [
        [((14, 6), (12, 30), (10, 60), (10, 82)), ((10, 82), (10, 92), (16, 96), (24, 92))],
    ]),
    "m": (62, [
        [((6, 48), (7, 62), (7, 80), (6, 96))],
        [((7, 58), (12, 48), (18, 44), (24, 46)), ((24, 46), (30, 48), (30, 56), (30, 66)),
         ((30, 66), (30, 78), (30, 88), (29, 96))],
        [((31, 58), (36, 48), (42, 44), (48, 46)), ((48, 46), (54, 48), (54, 56), (54, 66)),
         ((54, 66), (54, 80), (54, 90), (58, 96)), ((58, 96), (60, 97), (62, 95), (63, 93))],
    ]),
    "o": (50, [
        [((26, 44), (10, 44), (4, 60), (4, 72)), ((4, 72), (4, 88), (14, 96), (24, 96)),
         ((24, 96), (40, 96), (46, 80), (46, 68)), ((46, 68), (46, 54), (38, 44), (26, 44))],
    ]),
    "r": (40, [
        [((6, 48), (7, 62), (7, 80), (6, 96))],
        [((7, 60), (12, 50), (20, 44), (28, 45)), ((28, 45), (34, 46), (37, 49), (38, 53))],
    ]),
    "u": (52, [
        [((6, 46), (6, 60), (5, 76), (8, 86)), ((8, 86), (12, 96), (24, 96), (32, 90)),
         ((32, 90), (38, 84), (42, 76), (42, 66))],
        [((42, 46), (42, 62), (42, 80), (44, 92)), ((44, 92), (46, 97), (50, 96), (53, 93))],
    ]),
    "x": (46, [
        [((4, 48), (10, 46), (16, 50), (22, 64)), ((22, 64), (28, 80), (34, 94), (44, 94))],
        [((42, 46), (32, 60), (18, 80), (4, 96))],
    ]),
}


def word_d(text, x0, y0, em, nib_width=13, gap=4):
    """Path data of a word set at (x0, y0) (top of the em), em units per 100."""
    k = em / 100.0
    ds = []
    x = x0
    for ch in text:
        adv, strokes = LETTERS[ch]
        for stroke in strokes:
            pts = []
            for seg in stroke:
                pts += bezier(*seg, n=14)
            pts = [(x + px * k, y0 + py * k) for px, py in pts]
            ds.append(nib(pts, nib_width * k, -35))
        x += (adv + gap) * k
    return " ".join(ds), x


def word_width(text, em, gap=4):
    return sum(LETTERS[c][0] + gap for c in text) * em / 100.0 - gap * em / 100.0


def lettered(p, text, x0, y0, em, face, edge, shadow=True, nib_width=13):
    """A word with a soft shadow, a darker rim and a lit face (light from the top left)."""
    d, _ = word_d(text, x0, y0, em, nib_width)
    rim = f(em * 0.07)
    out = []
    if shadow:
        out.append(path(d, fill="#1a1008", stroke="#1a1008", stroke_width=rim, stroke_linejoin="round",
                        opacity="0.28", transform="translate(%s %s)" % (f(em * 0.03), f(em * 0.05))))
    out += [path(d, fill=edge, stroke=edge, stroke_width=rim, stroke_linejoin="round"),
            path(d, fill=face)]
    return g(*out)


def gold_face(p):
    return p.lin([(0, "#fff1b8"), (0.35, PAL["gold_light"]), (0.7, PAL["gold"]), (1, PAL["gold_dark"])], 0, 0, 0.2, 1)


def logo(variant):
    def draw(w, h):
        p = Pic(w, h, 427, 128)
        em = 104
        ww = word_width("Zelmor", em)
        x0 = (427 - ww) / 2
        if variant == "deluxe":
            face, edge = gold_face(p), PAL["wood_dark"]
        else:
            face = p.lin([(0, "#ffffff"), (0.5, PAL["white"]), (1, PAL["stone"])], 0, 0, 0.2, 1)
            edge = PAL["sea_deep"]
        p.add(lettered(p, "Zelmor", x0, 10, em, face, edge))
        return p.svg()
    return draw


def ribbon(p, x, y, w, h, cloth):
    """A cloth ribbon with folded swallow-tail ends."""
    fill = p.lin([(0, light(cloth, 0.25)), (0.5, cloth), (1, dark(cloth, 0.3))], 0, 0, 0, 1)
    edge = dark(cloth, 0.5)
    tail = h * 0.8
    out = []
    for sx in (-1, 1):
        xe = x if sx < 0 else x + w
        out.append(poly([(xe, y + h * 0.25), (xe + sx * tail, y + h * 0.2), (xe + sx * tail * 0.6, y + h * 0.65),
                         (xe + sx * tail, y + h * 1.1), (xe, y + h * 1.05)], fill=dark(cloth, 0.15), stroke=edge,
                        stroke_width=f(h * 0.04)))
        out.append(poly([(xe, y + h * 0.85), (xe - sx * h * 0.2, y + h), (xe, y + h * 1.05)], fill=dark(cloth, 0.5)))
    out.append(path("M%s %s Q%s %s %s %s V%s Q%s %s %s %s Z" % (
        f(x), f(y), f(x + w / 2), f(y - h * 0.18), f(x + w), f(y), f(y + h), f(x + w / 2), f(y + h * 0.82), f(x),
        f(y + h)), fill=fill, stroke=edge, stroke_width=f(h * 0.04)))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x + h * 0.2), f(y + h * 0.16), f(x + w / 2), f(y - h * 0.02),
                                             f(x + w - h * 0.2), f(y + h * 0.16)), fill="none",
                    stroke=PAL["gold_light"], stroke_width=f(h * 0.05), opacity="0.9"))
    out.append(path("M%s %s Q%s %s %s %s" % (f(x + h * 0.2), f(y + h * 0.86), f(x + w / 2), f(y + h * 0.68),
                                             f(x + w - h * 0.2), f(y + h * 0.86)), fill="none",
                    stroke=PAL["gold_light"], stroke_width=f(h * 0.05), opacity="0.9"))
    return g(*out)


def deluxe_ribbon(w, h):
    p = Pic(w, h, 500, 218)
    p.add(ribbon(p, 80, 52, 340, 118, PAL["cloth"]))
    em = 92
    ww = word_width("Deluxe", em)
    p.add(lettered(p, "Deluxe", 250 - ww / 2, 58, em, gold_face(p), "#3a0621", nib_width=12))
    return p.svg()


def small_deluxe_logo(w, h):
    p = Pic(w, h, 174.51, 63)
    em = 40
    ww = word_width("Zelmor", em)
    p.add(lettered(p, "Zelmor", (174.51 - ww) / 2 - 4, 0, em, gold_face(p), PAL["wood_dark"]))
    p.add(ribbon(p, 84, 41, 70, 18, PAL["cloth"]))
    em2 = 16
    ww2 = word_width("Deluxe", em2)
    p.add(lettered(p, "Deluxe", 119 - ww2 / 2, 40.5, em2, gold_face(p), "#3a0621", shadow=False, nib_width=12))
    return p.svg()


PICTURES = {"zelmor": logo("deluxe"), "zelmor2": logo("free"), "deluxe": deluxe_ribbon,
            "zelmor-deluxe": small_deluxe_logo}
