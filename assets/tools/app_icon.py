"""The application icon: the game's carved knight on a rounded tile of sky and sea, the one
picture the launcher, the window and the packages show. Written as one SVG; the build renders
the hicolor sizes from it and installs it as the scalable icon.

    python3 app_icon.py OUT.svg"""
import sys

from knight import knight, place, silhouette
from svgkit import PAL, Pic, g, rect


def icon():
    p = Pic(256, 256, 128, 128)
    sky = p.lin([(0, PAL["sky_pale"]), (0.62, PAL["sky"]), (0.63, PAL["sea_light"]), (1, PAL["sea"])], 0, 0, 0, 1)
    p.add(rect(6, 6, 116, 116, rx=22, fill=sky, stroke=PAL["sea_deep"], stroke_width="3"))
    # the rim keeps the knight's outline clear at 16 pixels, where the carving is a few dots
    p.add(place(g(silhouette("#2a180b", 7.5, 0.6), silhouette("#fff4de", 4.2, 0.95), knight(p, shadow=True)),
                14, 10, 1.0))
    return p.svg()


if __name__ == "__main__":
    with open(sys.argv[1], "w") as out:
        out.write(icon())
