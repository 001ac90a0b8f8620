"""Help and hints: the pale glove (hint finger and tapping hand), the lesson's little board and
its L-shapes, the speech bubble, its soft backdrop and the close button."""
from knight import knight
from squares import COLOURS, frosted, glass
from svgkit import PAL, Pic, circle, dark, f, g, light, path, rect

GLOVE = "#fbf3e2"
GLOVE_SHADE = "#dcc7a2"
GLOVE_EDGE = "#5e3a1e"
L_INK = "#19283f"  # the hint outline colour of the board (25, 40, 63)
CELL = 40
ORIGIN = (9.5, 8.5)
# The lesson's walk on a 4 by 4 board: every step is a knight's jump.
WALK = [(0, 0), (2, 1), (0, 2), (1, 0), (3, 1)]


# The glove's outer shapes, pointing straight up with the fingertip at (0, 0).
CUFF = "M-8 78 H34 L36 98 H-10 Z"
FIST = ("M-10 44 C-10 38 -4 36 2 38 L30 38 C36 38 38 44 36 50 C40 54 40 62 35 66 C38 72 34 80 28 80"
        " H-6 C-12 80 -14 70 -12 62 Z")
THUMB = "M-10 50 C-20 48 -24 56 -20 62 C-16 66 -10 66 -8 64"
INDEX = "M-8 42 V8 C-8 -2 8 -2 8 8 V42 Z"


def glove(p):
    """A pale kid glove pointing straight up, fingertip at (0, 0), about 50 wide and 100 long: an
    ink-brown edge and a soft shadow keep it clear over white frosted glass and dark glass alike,
    and the cuff is the bougainvillea's with a gold hem."""
    fill = p.lin([(0, "#fffaf0"), (0.55, GLOVE), (1, GLOVE_SHADE)], 0, 0, 1, 1)
    cuff = p.lin([(0, PAL["bougain_light"]), (1, PAL["bougain"])], 0, 0, 0, 1)
    e = dict(stroke=GLOVE_EDGE, stroke_width="2.6", stroke_linejoin="round")
    return g(
        # The shadow falls down and to the right, away from the light.
        g(*[path(d, fill="#1a1208") for d in (CUFF, FIST, THUMB, INDEX)], opacity="0.3", filter=p.blur(2.2),
          transform="translate(5 6)"),
        path(CUFF, fill=cuff, **e),
        path("M-8.6 82.5 H34.4", stroke=PAL["gold"], stroke_width="2.6"),
        path(FIST, fill=fill, **e),
        # The curled fingers.
        path("M8 46 C14 44 22 44 30 46 M8 56 C16 54 26 54 34 56 M8 66 C16 64 24 64 30 67", fill="none",
             stroke=GLOVE_EDGE, stroke_width="1.6", opacity="0.6", stroke_linecap="round"),
        path(THUMB, fill=fill, **e),
        path(INDEX, fill=fill, **e),
        path("M-4 10 V36", stroke="#ffffff", stroke_width="2.4", opacity="0.8", stroke_linecap="round"),
        path("M-5 22 H5 M-5 32 H5", stroke=GLOVE_EDGE, stroke_width="1.2", opacity="0.4"),
    )


def finger_hint(w, h):
    """The board's hint finger: fingertip near the top left, the glove reaching in from below right."""
    p = Pic(w, h, 100, 100)
    p.add(g(glove(p), transform="translate(9 17) rotate(-32) scale(0.82)"))
    return p.svg()


def tapping_hand(w, h):
    p = Pic(w, h, 112, 89)
    p.add(g(glove(p), transform="translate(16 8) rotate(-40) scale(0.78)"))
    return p.svg()


def backdrop(w, h):
    p = Pic(w, h, 300, 276)
    glow = p.rad([(0, "#fffdf6", 0.96), (0.6, "#f7efd9", 0.8), (0.85, "#f4ead2", 0.35), (1, "#f4ead2", 0)])
    p.add(rect(0, 0, 300, 276, fill=glow))
    return p.svg()


def cell_xy(c, r):
    return ORIGIN[0] + c * CELL, ORIGIN[1] + r * CELL


def mini_square(p, c, r, colour):
    x, y = cell_xy(c, r)
    items = glass(p, COLOURS[3], pattern=3, pattern_ink="#ffffff") if colour else frosted(p)
    return g(*items, transform="translate(%s %s) scale(%s)" % (f(x), f(y), f((CELL + 0.5) / 100)))


def grid(p):
    lines = []
    x0, y0 = ORIGIN
    for i in range(5):
        lines.append("M%s %s V%s" % (f(x0 + i * CELL), f(y0), f(y0 + 4 * CELL)))
        lines.append("M%s %s H%s" % (f(x0), f(y0 + i * CELL), f(x0 + 4 * CELL)))
    d = " ".join(lines)
    return g(path(d, stroke="#969696", stroke_width="2", transform="translate(1 1)"),
             path(d, stroke="#ffffff", stroke_width="2"),
             rect(x0, y0, 4 * CELL, 4 * CELL, rx=1, fill="none", stroke="#ffffff", stroke_width="2"))


def lesson_board(step):
    """The lesson board after `step` jumps of the walk (0 = the start)."""
    def draw(w, h):
        p = Pic(w, h, 179, 177)
        p.add(rect(ORIGIN[0], ORIGIN[1], 4 * CELL, 4 * CELL, fill="#1f5f8b", opacity="0.18"))
        for i, (c, r) in enumerate(WALK):
            p.add(mini_square(p, c, r, i <= step))
        p.add(grid(p))
        kc, kr = WALK[step]
        x, y = cell_xy(kc, kr)
        p.add(g(knight(p), transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(CELL / 100))))
        return p.svg()
    return draw


def outline_d(cells, size, ox=0.0, oy=0.0):
    """The border of a set of grid cells as line segments."""
    s = set(cells)
    d = []
    for (c, r) in cells:
        x, y = ox + c * size, oy + r * size
        if (c, r - 1) not in s:
            d.append("M%s %s H%s" % (f(x), f(y), f(x + size)))
        if (c, r + 1) not in s:
            d.append("M%s %s H%s" % (f(x), f(y + size), f(x + size)))
        if (c - 1, r) not in s:
            d.append("M%s %s V%s" % (f(x), f(y), f(y + size)))
        if (c + 1, r) not in s:
            d.append("M%s %s V%s" % (f(x + size), f(y), f(y + size)))
    return " ".join(d)


def l_cells(a, b):
    """The knight's cell, two cells along the long leg, and the target beside the last."""
    (c0, r0), (c1, r1) = a, b
    dc, dr = c1 - c0, r1 - r0
    if abs(dr) == 2:
        sr = 1 if dr > 0 else -1
        return [(c0, r0), (c0, r0 + sr), (c0, r0 + 2 * sr), (c1, r1)]
    sc = 1 if dc > 0 else -1
    return [(c0, r0), (c0 + sc, r0), (c0 + 2 * sc, r0), (c1, r1)]


def lesson_l(step):
    def draw(w, h):
        p = Pic(w, h, 179, 177)
        cells = l_cells(WALK[step - 1], WALK[step])
        d = outline_d(cells, CELL, *ORIGIN)
        p.add(path(d, stroke="#ffffff", stroke_width="7", stroke_linecap="round", opacity="0.7"),
              path(d, stroke=L_INK, stroke_width="4", stroke_linecap="round"))
        return p.svg()
    return draw


def l_shape(cells, vw, vh, lit):
    def draw(w, h):
        p = Pic(w, h, vw, vh)
        size = 52
        oy = (vh - size * (max(r for _, r in cells) + 1)) / 2
        for i, (c, r) in enumerate(cells):
            x, y = c * size, oy + r * size
            if lit and i == len(cells) - 1:
                p.add(g(*glass(p, COLOURS[3], pattern=3, pattern_ink="#ffffff"),
                        transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(size / 100))))
            else:
                p.add(rect(x + 1, y + 1, size - 2, size - 2, rx=3, fill="#ffffff", opacity="0.55" if lit else "0.35"))
        d = outline_d(cells, size, 0, oy)
        p.add(path(d, stroke="#ffffff", stroke_width="8", stroke_linecap="round", opacity="0.6"),
              path(d, stroke=L_INK if lit else light(L_INK, 0.45), stroke_width="5", stroke_linecap="round"))
        c0, r0 = cells[0]
        p.add(circle(c0 * size + size / 2, oy + r0 * size + size / 2, 7, fill=L_INK, opacity="0.8"))
        return p.svg()
    return draw


def bubble(w, h):
    """Parchment speech bubble, its tail at the lower right toward the thinking knight."""
    p = Pic(w, h, 305, 320)
    fill = p.lin([(0, "#fffbef"), (0.6, PAL["parchment"]), (1, "#e8d9b6")], 0, 0, 0.3, 1)
    d = ("M38 8 H267 C287 8 297 18 297 38 V240 C297 260 287 270 267 270 H268 L302 316 L232 270 H38"
         " C18 270 8 260 8 240 V38 C8 18 18 8 38 8 Z")
    p.add(path(d, fill="#3a2a10", opacity="0.18", transform="translate(3 4)"),
          path(d, fill=fill, stroke="#a48a5c", stroke_width="3", stroke_linejoin="round"),
          path("M40 18 H264 C278 18 286 24 287 36", fill="none", stroke="#ffffff", stroke_width="4",
               opacity="0.8", stroke_linecap="round"))
    return p.svg()


def close_button(w, h):
    p = Pic(w, h, 45, 45)
    fill = p.rad([(0, light(PAL["terracotta"], 0.3)), (0.7, PAL["terracotta"]), (1, dark(PAL["terracotta"], 0.3))],
                 0.38, 0.35, 0.7)
    p.add(circle(23.5, 24, 20, fill="#2b1a0c", opacity="0.25"),
          circle(22.5, 22.5, 20, fill=fill, stroke=dark(PAL["terracotta"], 0.5), stroke_width="1.6"),
          path("M15 15 L30 30 M30 15 L15 30", stroke=dark(PAL["terracotta"], 0.55), stroke_width="5.5",
               stroke_linecap="round", transform="translate(0.6 0.8)"),
          path("M15 15 L30 30 M30 15 L15 30", stroke="#fff8ec", stroke_width="4", stroke_linecap="round"),
          path("M10 18 C12 11 18 7 24 7", fill="none", stroke="#ffffff", stroke_width="2", opacity="0.6",
               stroke_linecap="round"))
    return p.svg()


FIRST_L = [(0, 0), (0, 1), (0, 2), (1, 2)]
SECOND_L = [(0, 1), (1, 1), (2, 1), (2, 0)]

PICTURES = {
    "dedo": finger_hint, "mano2": tapping_hand, "fondoanim": backdrop, "dialeg": bubble,
    "closewindow": close_button,
    "anim5": lesson_board(0), "anim1": lesson_board(1), "anim2": lesson_board(2), "anim3": lesson_board(3),
    "anim4": lesson_board(4),
    "l12": l_shape(FIRST_L, 106, 156, False), "l11": l_shape(FIRST_L, 106, 156, True),
    "l32": l_shape(SECOND_L, 156, 156, False), "l31": l_shape(SECOND_L, 156, 156, True),
}
PICTURES.update({"el%danim3" % k: lesson_l(k) for k in range(1, 5)})
