"""Light effects drawn with alpha over the scenery: the coloured glint and its white glow and the
sparkle star of the sparkle fields."""
from svgkit import Pic, circle, glint_d, path


def glint(w, h):
    """A four-point star, warm gold at its tips and white at the heart."""
    p = Pic(w, h, 20, 20)
    halo = p.rad([(0, "#fff6cf", 0.9), (0.45, "#ffd66e", 0.45), (1, "#ffd66e", 0)])
    star = p.rad([(0, "#ffffff"), (0.35, "#fff4c2"), (1, "#f2b632")])
    p.add(circle(10, 10, 9.5, fill=halo), path(glint_d(10, 10, 9.6, 0.16), fill=star),
          path(glint_d(10, 10, 5.2, 0.2), fill="#ffffff", transform="rotate(45 10 10)", opacity="0.8"))
    return p.svg()


def white_glow(w, h):
    p = Pic(w, h, 20, 20)
    p.add(circle(10, 10, 10, fill=p.rad([(0, "#ffffff", 1), (0.35, "#ffffff", 0.7), (1, "#ffffff", 0)])))
    return p.svg()


def sparkle(w, h):
    p = Pic(w, h, 40, 40)
    halo = p.rad([(0, "#ffffff", 0.85), (0.3, "#fff3c6", 0.4), (1, "#fff3c6", 0)])
    p.add(circle(20, 20, 19.5, fill=halo),
          path(glint_d(20, 20, 19.5, 0.12), fill="#ffffff"),
          path("M12 12 L28 28 M28 12 L12 28", stroke="#fff6d8", stroke_width="1.4", stroke_linecap="round",
               opacity="0.8"),
          circle(20, 20, 4, fill=p.rad([(0, "#ffffff"), (1, "#fff1b8")])))
    return p.svg()


PICTURES = {"destello": glint, "destelloblanco": white_glow, "destello2": sparkle}
