#!/usr/bin/env python3
"""Contact sheet of every built picture, each named under its tile, for looking the set over.

Also writes two small mock screens (the main menu and a board in play) assembled from the
built pictures, because a picture can look fine alone and wrong beside its neighbours.
"""
import argparse
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_pictures import read_manifest  # noqa: E402

FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"


def variant(assets, name, sfx):
    s, ext = name.rsplit(".", 1)
    return os.path.join(assets, "%s%s.%s" % (s, sfx, ext))


def contact_sheet(entries, assets, out, montage):
    args = [montage, "-background", "#7f98aa", "-fill", "#10202c", "-pointsize", "11"]
    if os.path.exists(FONT):
        args += ["-font", FONT]
    for name, w, h, _ in entries:
        pic = variant(assets, name, "@2x")
        if not os.path.exists(pic):
            pic = variant(assets, name, "")
        args += ["-label", "%s %sx%s" % (name, "%g" % w, "%g" % h), pic]
    args += ["-tile", "10x", "-geometry", "150x150+8+6", out]
    subprocess.run(args, check=True)


def mock_screens(assets, build_dir, rsvg):
    """A 320 by 480 menu and board, composed from the built pictures as the game places them."""
    def img(name, x, y, w, h, extra=""):
        return ('<image href="assets/%s" x="%g" y="%g" width="%g" height="%g" '
                'preserveAspectRatio="none" %s/>' % (name, x, y, w, h, extra))

    def centred(name, cx, cy, w, h, sx=1.0, sy=1.0, rot=0.0, opacity=1.0):
        return ('<g transform="translate(%g %g) rotate(%g) scale(%g %g)" opacity="%g">%s</g>'
                % (cx, cy, rot, sx, sy, opacity, img(name, -w / 2, -h / 2, w, h)))

    H = 480
    sky = [img("cielo.png", 0, 0, 320, H),
           centred("arcoiris.png", 220, 200, 452, 450, 1.19, 1.07, 0, 0.7),
           img("mar.png", -25, H - 90, 370, 120),
           img("nube1.png", 200, 100 - 111, 400, 222),
           img("nube2.png", 40, 250 - 89, 350, 178)]
    # The menu pose zooms the churches: scale 1.32 at (-40, -150).
    churches = ('<g transform="translate(-40 -150) scale(1.32)">%s%s%s%s%s</g>' % (
        centred("iglesia.png", 50, H - 71, 233, 256, 0.72, 0.72),
        centred("iglesia.png", 260, H - 36, 233, 256, 0.9, 0.9),
        centred("bugambilia.png", 150, H + 25, 150, 110),
        centred("bugambilia.png", 5, H + 10, 150, 110, rot=-10),
        centred("bugambilia.png", 290, H + 5, 150, 110, rot=-20)))
    flowers = "".join(centred("bugambilia.png", x, 10, 250, 183, rot=r)
                      for x, r in ((10, 120), (90, 200), (170, 100), (250, 220), (320, 150)))
    menu = "".join(sky) + churches + flowers + "".join([
        centred("zelmor2.png", 160, 70, 427, 128, 0.75, 0.75),
        centred("banner2.png", 160, 155, 388, 127, 0.8, 0.78, opacity=0.6),
        centred("botontablon2.png", 160, 238, 268, 102),
        centred("botontablon4.png", 180, 244 + 57 * 2 - 2 - 58, 206, 70),
        centred("botontablon5.png", 185, 244 + 57 * 3 + 6 - 58, 80, 61, rot=-4),
        centred("settings.png", 185, 244 + 57 * 3 + 6 - 58, 52, 52, rot=-4, opacity=0.95)])

    cols, rows = 5, 5
    s = 320 / cols
    board = "".join(sky) + ('<g transform="translate(-200 -380) scale(2.5)">%s</g>' % centred(
        "iglesia.png", 260, H - 36, 233, 256, 0.9, 0.9))
    painted = {(0, 0), (1, 2), (2, 4), (3, 2), (4, 0), (2, 1)}
    cells = painted | {(0, 4), (4, 4), (3, 0), (1, 1), (3, 3), (0, 2)}
    for (c, r) in sorted(cells):
        board += img("cuadro%s.png" % ("8" if (c, r) in painted else "0"), c * s, 89 + r * s, s + 1, s + 1,
                     'opacity="0.9"')
    board += img("crash2.png", 4 * s, 89 + 4 * s, s, s, 'opacity="0"')
    board += img("caballo.png", 2 * s, 89 + 1 * s, s, s)
    # The hint finger: its bottom-right corner 2.6 squares right and 2.25 down from the target cell.
    board += img("dedo.png", 3 * s + 0.4 * s, 89 + 3 * s + 0.05 * s, 2.2 * s, 2.2 * s)
    board += '<rect x="-10" y="50" width="340" height="37" rx="5" fill="#1250ad" fill-opacity="0.47"/>'
    board += img("pausa.png", 290, 7, 24, 24, 'opacity="0.8"')
    board += centred("herradura-icon.png", 16, 19, 100, 100, 0.27, 0.27, opacity=0.8)

    out = []
    for name, body in (("menu", menu), ("board", board)):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="320" height="480" viewBox="0 0 320 480">'
               '<rect width="320" height="480" fill="#000"/>%s</svg>' % body)
        src = os.path.join(build_dir, "gallery-%s.svg" % name)
        with open(src, "w", encoding="utf-8") as fh:
            fh.write(svg)
        png = os.path.join(build_dir, "gallery-%s.png" % name)
        subprocess.run([rsvg, "-w", "640", "-h", "960", "-o", png, src], check=True)
        out.append(png)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--montage", default="montage")
    ap.add_argument("--rsvg", default="rsvg-convert")
    a = ap.parse_args()
    entries = read_manifest(a.manifest)
    contact_sheet(entries, a.assets, a.out, a.montage)
    build_dir = os.path.dirname(os.path.abspath(a.assets))
    shots = mock_screens(a.assets, build_dir, a.rsvg)
    print("gallery: %s (%d pictures); mock screens: %s" % (a.out, len(entries), " ".join(shots)))


if __name__ == "__main__":
    main()
