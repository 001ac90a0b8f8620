"""The carved wooden knight, in three-quarter view facing right, and the pictures made from it:
the board piece, the thinking, whistling, tired and resurrected knights.

The knight is drawn in a 100-unit box (head from the top, base resting at y = 96); the other
pictures place that box with a transform, so every knight in the game is the same carving."""
import math

from svgkit import PAL, Pic, bezier, circle, dark, ellipse, f, g, glint_d, light, path

WOOD_HI = "#e2b47a"
WOOD_MID = PAL["wood_light"]
WOOD = PAL["wood"]
WOOD_DARK = PAL["wood_dark"]
EDGE = "#4a2c14"

HEAD = ("M30 80 C25.5 68 24.5 52 28.5 40 C31.5 30 37 20 43.5 12.5 L46.5 2.5 C50 5.5 52.5 8.5 54 12"
        " C63 15 72.5 23 80.5 33.5 C84.5 38.5 87.5 43.5 86.5 48 C85.5 52 82 54.2 78 54.2"
        " C74 54.2 70.5 52.4 66.5 51.4 C62.5 50.6 60.3 53.5 61.2 57.8 C63 64 67 72 68.5 80 Z")
# The front plane of the face, turned away from the light.
FACE = ("M54 12 C63 15 72.5 23 80.5 33.5 C84.5 38.5 87.5 43.5 86.5 48 C85.5 52 82 54.2 78 54.2"
        " C80 50 80.5 45 77.5 40 C71 30 62 21 54 12 Z")
FAR_EAR = "M51 12.5 L56.5 2.8 C58.2 6 58.6 9.5 57.6 13.5 Z"
JAW_SHADE = ("M86.5 48 C85.5 52 82 54.2 78 54.2 C74 54.2 70.5 52.4 66.5 51.4 C62.5 50.6 60.3 53.5 61.2 57.8"
             " C63 64 67 72 68.5 80 L58 80 C58 70 56 62 56 56 C58 50 64 48 70 49 C76 50 82 50 86.5 48 Z")

def mane(p):
    """The carved mane: a row of tufts down the back of the neck, each lit on its upper left."""
    tuft = p.lin([(0, light(WOOD_MID, 0.3)), (0.6, WOOD_MID), (1, dark(WOOD, 0.15))], 0, 0, 1, 1)
    pts = bezier((45, 11), (36, 22), (27.5, 38), (27, 52), n=6)
    pts += bezier((27, 52), (26.6, 62), (28, 70), (30.5, 78), n=3)[1:]
    out = []
    for i, (x, y) in enumerate(pts[:-1]):
        nx, ny = pts[i + 1]
        ang = math.degrees(math.atan2(ny - y, nx - x))
        cx, cy = (x + nx) / 2 + 2.4, (y + ny) / 2
        ln = math.hypot(nx - x, ny - y)
        out.append(ellipse(cx, cy, ln * 0.64, 3.4, fill=tuft, stroke=EDGE, stroke_width="1",
                           transform="rotate(%s %s %s)" % (f(ang), f(cx), f(cy))))
        out.append(path("M%s %s l%s %s" % (f(cx - 1.5), f(cy - 0.5), f((nx - x) * 0.35), f((ny - y) * 0.35)),
                        stroke="#fff3da", stroke_width="0.9", opacity="0.6", stroke_linecap="round"))
    return out


def knight(p, eye="open", mouth="closed", base=True, shadow=True, nod=0):
    """The knight as one group in its 100-unit box. eye: open, half, shut, up, happy;
    mouth: closed, whistle; nod turns the head forward (degrees) on its collar."""
    body = p.lin([(0, WOOD_HI), (0.38, WOOD_MID), (0.75, WOOD), (1, dark(WOOD, 0.2))], 0.1, 0, 0.9, 1)
    face = p.lin([(0, dark(WOOD, 0.05)), (1, dark(WOOD, 0.32))], 0, 0, 1, 1)
    out = []
    if shadow and base:
        out.append(ellipse(55, 95, 40, 6, fill="#1a1208", opacity="0.28"))
    if base:
        side = p.lin([(0, WOOD_MID), (0.35, WOOD_HI), (0.7, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0)
        top = p.lin([(0, light(WOOD_HI, 0.2)), (1, WOOD)], 0, 0, 1, 1)
        out += [
            # Foot: a wide turned disc seen from a little above.
            path("M13 88 L13 91.5 A37 6.5 0 0 0 87 91.5 L87 88 Z", fill=side, stroke=EDGE, stroke_width="1.1"),
            ellipse(50, 88, 37, 6.5, fill=top, stroke=EDGE, stroke_width="1.1"),
            # Collar under the neck.
            path("M22 80.5 L23 85.5 A27 4.6 0 0 0 77 85.5 L78 80.5 Z", fill=side, stroke=EDGE,
                 stroke_width="1"),
            ellipse(50, 80.5, 28, 4.8, fill=top, stroke=EDGE, stroke_width="1"),
            path("M27 88.5 A24 3.5 0 0 0 73 88.5", fill="none", stroke=dark(WOOD, 0.4),
                 stroke_width="0.9", opacity="0.6"),
        ]
    eyes = {
        "open": [path("M56 24.5 C58.5 21.5 63 21.3 65.5 24 C63 26.8 58.5 27 56 24.5 Z", fill="#1e120a"),
                 circle(61.8, 23.4, 1.1, fill="#fff3dc")],
        "up": [path("M56 24.5 C58.5 21.5 63 21.3 65.5 24 C63 26.8 58.5 27 56 24.5 Z", fill="#f3e2c4"),
               circle(61.5, 22.6, 1.9, fill="#1e120a"), circle(62.1, 22, 0.6, fill="#ffffff")],
        "half": [path("M56 24.8 C58.5 22.8 63 22.6 65.5 24.3 C63 26.8 58.5 27 56 24.8 Z", fill="#1e120a"),
                 path("M55.5 24.6 C58.5 21.6 63 21.4 66 24", fill="none", stroke=EDGE, stroke_width="1.4",
                      stroke_linecap="round")],
        "shut": [path("M55.8 24 C58.5 26.6 63 26.6 65.6 23.6", fill="none", stroke="#1e120a",
                      stroke_width="1.5", stroke_linecap="round")],
        "happy": [path("M55.8 25.4 C58.5 21.6 63 21.6 65.6 25", fill="none", stroke="#1e120a",
                       stroke_width="1.7", stroke_linecap="round")],
    }[eye]
    mouths = {
        "closed": [path("M86.2 49.5 C83 50.2 80 50.4 76.5 50", fill="none", stroke=EDGE, stroke_width="1",
                        stroke_linecap="round")],
        "whistle": [ellipse(85.6, 50, 2.2, 2.6, fill="#2a160a", stroke=EDGE, stroke_width="0.8")],
    }[mouth]
    under = p.lin([(0, "#000000", 0), (1, "#000000", 0.32)], 0, 0, 0.6, 1)
    head = [
        path(FAR_EAR, fill=dark(WOOD, 0.25), stroke=EDGE, stroke_width="1.1", stroke_linejoin="round"),
        path(HEAD, fill=body),
        # The far side of the face and the underside of jaw and chest fall in shade.
        path(FACE, fill=face, opacity="0.55"),
        path(JAW_SHADE, fill=under),
        path(HEAD, fill="none", stroke=EDGE, stroke_width="1.3", stroke_linejoin="round"),
    ]
    head += mane(p)
    head += [
        # Cheek and jaw, brow, inner ear.
        path("M55 31 C62 33 67 40 67.5 47 C67.5 49 67 50.5 66 51.2", fill="none", stroke=dark(WOOD, 0.4),
             stroke_width="1.3", stroke_linecap="round", opacity="0.7"),
        path("M54.5 20.5 C58 18.2 63.5 18.2 67 21.5", fill="none", stroke=dark(WOOD, 0.35), stroke_width="1.1",
             stroke_linecap="round", opacity="0.7"),
        path("M47 6.5 L49.8 11.5 L46 13.4 Z", fill=dark(WOOD, 0.35)),
        # Nostril.
        path("M80.5 41.5 C82.4 41 83.8 42.3 83.6 44.2", fill="none", stroke="#2a160a", stroke_width="1.4",
             stroke_linecap="round"),
        # Light on the forehead and down the nose.
        path("M56 14.5 C63 17 69 21.5 74 27 C67 23.5 61.5 20 56 14.5 Z", fill="#fff3da", opacity="0.55"),
        path("M49 36 C52 46 52 56 48 66", fill="none", stroke="#fff0d4", stroke_width="2.2", opacity="0.25",
             stroke_linecap="round"),
        # Fine grain.
        path("M47 60 C52 54 57 52 61 52 M44 70 C50 64 56 62 62 62", fill="none", stroke=dark(WOOD, 0.3),
             stroke_width="0.6", opacity="0.35"),
    ]
    head += eyes + mouths
    if nod:
        out.append(g(*head, transform="rotate(%s 44 80)" % f(nod)))
    else:
        out += head
    return g(*out)


def place(inner, x, y, s, rot=0, cx=50, cy=50, flip=False):
    """Put a 100-unit drawing with its top-left at (x, y), scaled s, turned rot about (cx, cy)."""
    t = "translate(%s %s) scale(%s %s)" % (f(x), f(y), f(-s if flip else s), f(s))
    if flip:
        t += " translate(-100 0)"
    if rot:
        t += " rotate(%s %s %s)" % (f(rot), f(cx), f(cy))
    return g(inner, transform=t)


def silhouette(colour, width, opacity):
    """The knight's outline widened by a stroke: a rim that parts the piece from any square."""
    paint = dict(fill=colour, stroke=colour, stroke_width=f(width), stroke_linejoin="round")
    return g(path(HEAD, **paint), path(FAR_EAR, **paint),
             path("M22 80.5 L23 85.5 L77 85.5 L78 80.5 Z", **paint),
             path("M13 88 L13 91.5 A37 6.5 0 0 0 87 91.5 L87 88 A37 6.5 0 0 0 13 88 Z", **paint),
             opacity=f(opacity))


def board_piece(w, h):
    """The piece on the board, shown as small as 35 units on the largest boards: a pale rim and a
    dark line round the carving keep its shape clear on light and dark glass alike."""
    p = Pic(w, h, 100, 100)
    p.add(g(silhouette("#2a180b", 7.5, 0.55), silhouette("#fff4de", 4.2, 0.95), knight(p, shadow=False),
            transform="translate(2.5 1.5) scale(0.95)"))
    return p.svg()


def thinking(w, h):
    """The knight looking up at its thoughts, bubbles rising to the speech bubble at its upper left."""
    p = Pic(w, h, 175, 168)
    bub = p.rad([(0, "#ffffff"), (1, "#e4edf2")], 0.35, 0.3, 0.7)
    for (x, y, r) in ((52, 44, 6), (36, 24, 9), (16, 6, 5)):
        p.add(circle(x, y, r, fill=bub, stroke="#9fb4c2", stroke_width="1.2"))
    p.add(place(knight(p, eye="up"), 24, 18, 1.5, rot=-6, cx=50, cy=90))
    return p.svg()


def whistling(w, h):
    p = Pic(w, h, 193, 173)
    note = p.lin([(0, PAL["gold_light"]), (1, PAL["gold"])], 0, 0, 1, 1)
    for (x, y, s, r) in ((148, 30, 1.0, 12), (170, 58, 0.8, -8), (130, 8, 0.7, 18)):
        p.add(g(path("M0 14 C0 10 6 9 8 11 L8 -10 L18 -14 L18 -10 L10 -7 L10 14 C10 19 0 19 0 14 Z",
                     fill=note, stroke=PAL["wood_dark"], stroke_width="1.4", stroke_linejoin="round"),
                transform="translate(%s %s) rotate(%s) scale(%s)" % (f(x), f(y), f(r), f(s))))
    p.add(place(knight(p, eye="happy", mouth="whistle"), 8, 4, 1.66, rot=-6, cx=50, cy=90))
    return p.svg()


def tired(eye):
    def draw(w, h):
        p = Pic(w, h, 160, 150)
        p.add(place(knight(p, eye=eye, nod=16), 6, 6, 1.5))
        # A drop of sweat at the brow.
        p.add(path("M146 26 C148 31 151 34 151 37 A5 5 0 0 1 141 37 C141 34 144 31 146 26 Z",
                   fill="#bfe6f7", stroke="#5aa6cf", stroke_width="1.2"))
        return p.svg()
    return draw


def wing_d(up):
    """A feathered wing rooted at the back of the neck: leading edge to the tip, then a
    scalloped trailing edge back to the root."""
    if up:
        lead = [(40, 50), (30, 30), (16, 14), (2, 4)]
        trail = [(2, 4), (6, 18), (12, 28), (19, 37), (27, 45), (36, 54)]
    else:
        lead = [(40, 48), (24, 44), (10, 48), (-2, 60)]
        trail = [(-2, 60), (8, 64), (14, 70), (22, 72), (30, 68), (38, 60)]
    d = "M%s %s C%s %s %s %s %s %s" % (f(lead[0][0]), f(lead[0][1]), f(lead[1][0]), f(lead[1][1]),
                                       f(lead[2][0]), f(lead[2][1]), f(lead[3][0]), f(lead[3][1]))
    for (x0, y0), (x1, y1) in zip(trail, trail[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        # Each feather bulges away from the wing's body.
        nx, ny = (y1 - y0), -(x1 - x0)
        d += " Q%s %s %s %s" % (f(mx - nx * 0.45), f(my - ny * 0.45), f(x1), f(y1))
    return d + " Z"


def wings(p, up, near):
    """One wing; the far one is drawn behind the head a little higher and in shade."""
    fill = (p.lin([(0, "#ffffff"), (1, "#dde8f0")], 0, 0, 1, 1) if near
            else p.lin([(0, "#e6eef4"), (1, "#b9cad6")], 0, 0, 1, 1))
    edge = "#8fa6b7"
    d = wing_d(up)
    quills = ("M36 50 C28 40 20 30 12 20 M37 52 C31 46 26 41 20 36" if up
              else "M37 52 C28 54 18 58 8 62 M38 55 C32 60 26 64 20 68")
    t = None if near else "translate(7 -5) rotate(8 40 50)"
    return g(path(d, fill=fill, stroke=edge, stroke_width="1.2", stroke_linejoin="round"),
             path(quills, fill="none", stroke=edge, stroke_width="0.9", stroke_linecap="round", opacity="0.8"),
             transform=t)


def halo(p):
    ring = p.lin([(0, PAL["gold_light"]), (1, PAL["gold"])], 0, 0, 1, 1)
    return g(ellipse(50, 0, 15, 4.2, fill="none", stroke=PAL["gold_dark"], stroke_width="4.2"),
             ellipse(50, 0, 15, 4.2, fill="none", stroke=ring, stroke_width="2.6"))


def angel(up, size):
    def draw(w, h):
        p = Pic(w, h, 120, 120)
        glow = p.rad([(0, "#fff8d8", 0.85), (1, "#fff8d8", 0)])
        p.add(circle(60, 58, 56, fill=glow))
        puff = p.lin([(0, "#ffffff"), (1, "#d3e1ec")], 0, 0, 0, 1)
        cloudlet = g(*[circle(x, y, r, fill=puff, stroke="#a9bfd0", stroke_width="1") for x, y, r in
                       ((34, 84, 10), (48, 80, 13), (63, 83, 11), (74, 88, 8), (24, 90, 7))],
                     ellipse(50, 91, 30, 6, fill=puff))
        inner = g(wings(p, up, near=False), knight(p, eye="happy", base=False, shadow=False), cloudlet,
                  wings(p, up, near=True), g(halo(p), transform="translate(-2 -3) rotate(12 50 0)"))
        p.add(place(inner, 14, 14, 0.98 if size == "big" else 1.0))
        if size == "big":
            for (x, y, r) in ((104, 24, 6), (14, 92, 4.5), (100, 96, 3.5)):
                p.add(path(glint_d(x, y, r), fill="#fff4c4", stroke="#e2b33c", stroke_width="0.6"))
        return p.svg()
    return draw


PICTURES = {
    "caballo": board_piece,
    "caballopensando": thinking,
    "caballosilbando3": whistling,
    "caballocansado1": tired("half"),
    "caballocansado2": tired("shut"),
    "resucitado1": angel(True, "big"),
    "resucitado2": angel(False, "big"),
    "resucitado3": angel(True, "small"),
}
