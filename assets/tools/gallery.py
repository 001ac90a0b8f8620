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
    """A 320 by 480 menu and a board in play, composed from the built pictures the way the game
    places them (free edition, a phone of ratio 1.5), with the game's font for the labels."""
    def img(name, x, y, w, h, extra=""):
        return ('<image href="assets/%s" x="%g" y="%g" width="%g" height="%g" '
                'preserveAspectRatio="none" %s/>' % (name, x, y, w, h, extra))

    def centred(name, cx, cy, w, h, sx=1.0, sy=1.0, rot=0.0, opacity=1.0):
        return ('<g transform="translate(%g %g) rotate(%g) scale(%g %g)" opacity="%g">%s</g>'
                % (cx, cy, rot, sx, sy, opacity, img(name, -w / 2, -h / 2, w, h)))

    def text(t, x, y, size, fill="#ffffff", anchor="middle", shadow=True):
        out = ""
        if shadow:
            out += ('<text x="%g" y="%g" font-family="Berenika" font-size="%g" fill="#3c3c3c" '
                    'text-anchor="%s" dominant-baseline="central">%s</text>' % (x + 1, y + 1, size, anchor, t))
        return out + ('<text x="%g" y="%g" font-family="Berenika" font-size="%g" fill="%s" text-anchor="%s" '
                      'dominant-baseline="central">%s</text>' % (x, y, size, fill, anchor, t))

    def button(board, label, size, cx, cy, w, h, rot=0.0):
        bw, bh = 1.1 * w + 8, 1.2 * h + 8
        return ('<g transform="translate(%g %g) rotate(%g)">%s%s</g>'
                % (cx, cy, rot, img(board, -bw / 2, -bh / 2, bw, bh), text(label, 0, -1, size) if label else ""))

    H = 480
    sky = [img("cielo.png", 0, 0, 320, H),
           centred("arcoiris.png", 220, 200, 452, 450, 1.19, 1.07, 0, 0.7),
           img("mar.png", -25, H - 90, 370, 120),
           img("nube1.png", 200, 100 - 111, 400, 222),
           img("nube2.png", 40, 250 - 89, 350, 178)]

    def churches(t):
        return ('<g transform="%s">%s%s%s%s%s</g>' % (
            t, centred("iglesia.png", 50, H - 71, 233, 256, 0.72, 0.72),
            centred("iglesia.png", 260, H - 36, 233, 256, 0.9, 0.9),
            centred("bugambilia.png", 150, H + 25, 150, 110),
            centred("bugambilia.png", 5, H + 10, 150, 110, rot=-10),
            centred("bugambilia.png", 290, H + 5, 150, 110, rot=-20)))
    flowers = "".join(centred("bugambilia.png", x, 10, 250, 183, rot=r)
                      for x, r in ((10, 120), (90, 200), (170, 100), (250, 220), (320, 150)))
    menu = "".join(sky) + churches("translate(-40 -150) scale(1.32)") + flowers + "".join([
        centred("zelmor2.png", 160, 70, 427, 128, 0.75, 0.75),
        centred("banner2.png", 160, 155, 388, 127, 0.8, 0.78, opacity=0.6),
        text("Your name", 160, 144, 26, shadow=False),
        button("botontablon2.png", "Play", 52, 160, 238, 216, 78),
        button("botontablon4.png", "Ranking", 32, 180, 300, 180, 52),
        button("botontablon5.png", "", 33, 185, 365, 65, 44, rot=-4),
        centred("settings.png", 185, 365, 52, 52, rot=-4, opacity=0.95)])

    cols = 5
    s = 320 / cols
    y0 = 89
    board = "".join(sky[:3]) + churches("translate(-200 -380) scale(2.5)") + "".join(sky[3:])
    painted = {(0, 0), (1, 2), (2, 4), (3, 2), (4, 0), (2, 1)}
    cells = painted | {(0, 4), (4, 4), (3, 0), (1, 1), (3, 3), (0, 2), (4, 2)}
    for (c, r) in sorted(cells):
        board += img("cuadro%s.png" % ("8" if (c, r) in painted else "0"), c * s, y0 + r * s, s + 1, s + 1,
                     'opacity="0.9"')
    lw = 3
    for off, grey in ((2, "#969696"), (1, "#969696"), (0, "#ffffff")):
        d = " ".join("M%g %g V%g" % (i * s + off, y0 + off + lw / 2, y0 + off + cols * s - lw / 2) for i in range(cols + 1))
        d += " " + " ".join("M%g %g H%g" % (off + lw / 2, y0 + off + i * s, off + 320 - lw / 2) for i in range(cols + 1))
        board += '<path d="%s" stroke="%s" stroke-width="%g" fill="none"/>' % (d, grey, lw)
    board += img("caballo.png", 2 * s, y0 + 1 * s, s, s)
    # The hint finger: its bottom-right corner 2.6 squares right and 2.25 down from the target cell.
    board += img("dedo.png", 3 * s + 0.4 * s, y0 + 3 * s + 0.05 * s, 2.2 * s, 2.2 * s)
    board += ('<g><rect x="0" y="0" width="320" height="38" fill="#e5d480" fill-opacity="0.98" '
              'mask="url(#fade)"/></g>')
    board += img("pausa.png", 284, 7, 24, 24, 'opacity="0.25"')
    board += centred("herradura-icon.png", 16, 19, 100, 100, 0.27, 0.27, opacity=0.31)
    board += text("Level 6", 40, 19, 20, "#0a0a0a", "start", False) + text("Rook", 160, 19, 20, "#0a0a0a", shadow=False)
    board += text("45.000", 280, 19, 20, "#0a0a0a", "end", False)
    board += '<rect x="-10" y="50" width="340" height="37" rx="5" fill="#1250ad" fill-opacity="0.47"/>'
    board += text("Level 3", 5, 68, 33, anchor="start", shadow=False) + text("45", 160, 68, 48, shadow=False)
    board += text("2.400", 315, 68, 33, anchor="end", shadow=False)
    defs = ('<defs><mask id="fade" maskUnits="userSpaceOnUse" x="0" y="0" width="320" height="38">'
            '<image href="assets/mascara.png" x="0" y="0" width="320" height="38" preserveAspectRatio="none"/>'
            '</mask></defs>')

    # The ranking: the window frame, its two hanging signboards, the roof, a few rows.
    W = 320
    ranking = "".join(sky) + churches("translate(-200 %g) scale(2.5)" % (100 - H))
    ranking += '<rect width="320" height="480" fill="#1250ad" fill-opacity="0.2"/>'
    rows = ((6, "Expert", "690.000", 16), (1, "Rook", "412.300", 12), (5, "Senior", "380.000", 12),
            (4, "Advanced", "220.000", 9), (0, "Bishop", "95.200", 6))
    for i, (ghost, name, score, level) in enumerate(rows, 1):
        top = 45 + 72 * i - 25 - 40
        ranking += '<rect x="0" y="%g" width="320" height="70" fill="#ffffff" fill-opacity="%g"/>' % (
            top, 0.27 if i == 2 else 0.08)
        pic = "fantasma%d.jpg" % ghost if ghost else "anonimo2.jpg"
        ranking += img(pic, 18, top + 10, 50, 50) + img("marcofoto.png", 13, top + 5, 60, 60)
        ranking += centred("sello%d.png" % min(i, 4), 68, top + 56, 256, 256, 0.18 if i > 3 else 0.22,
                           0.18 if i > 3 else 0.22)
        ranking += text(name, 90, top + 20, 22, "#3c3c3c", "start", False)
        ranking += text(score, 90, top + 48, 28, "#ffffff", "start", False)
        ranking += text("Level %d" % level, 305, top + 18, 18, "#ffffff", "end", False)
    ranking += centred("marco-ranking2.png", W / 2, 662 * 0.92 / 2, 457, 662, 1, 0.92)
    ranking += ('<g transform="translate(%g -65) rotate(3)">%s%s</g>' % (
        W / 2 + 105, centred("cartel4.png", 0, 100, 206, 235, 0.65, 0.65),
        centred("copa.png", 0, 127, 500, 500, 0.12, 0.12)))
    ranking += ('<g transform="translate(%g -110) rotate(-2)">%s<g transform="rotate(-2)">%s</g></g>' % (
        W / 2 - 63, centred("cartel3.png", 0, 100, 411, 346, 0.565, 0.565), text("Ranking", 0, 155, 34)))
    ranking += centred("bugambiliastecho.png", W / 2, 65, 1131, 323, 0.52, 0.42)
    ranking += button("botontablon5.png", "Play", 40, W / 2, 445, 200, 55)

    out = []
    for name, body in (("menu", menu), ("board", board), ("ranking", ranking)):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="320" height="480" viewBox="0 0 320 480">%s'
               '<rect width="320" height="480" fill="#000"/>%s</svg>' % (defs, body))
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
