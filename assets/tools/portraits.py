"""Portraits of the ranking: the eight ghost opponents as friendly busts of the harbour town, each
with one clear feature (cap, scarf, stripes, baker's hat, beard, mitre, helmet, crown), the
anonymous player, and the photo frame laid over every portrait."""
from svgkit import PAL, Pic, circle, dark, ellipse, f, g, light, path, poly, rect, star_d

SKIN = ["#f2cda6", "#e0ac80", "#c98c5e", "#a8714a", "#8a5a3b"]


def backdrop(p, top, bottom):
    return rect(0, 0, 100, 100, fill=p.lin([(0, top), (1, bottom)]))


def bust(p, skin, shirt, hair=None, hair_style="short", beard=None, smile=True):
    shirt_fill = p.lin([(0, light(shirt, 0.2)), (1, dark(shirt, 0.25))], 0, 0, 1, 1)
    face = p.rad([(0, light(skin, 0.2)), (0.75, skin), (1, dark(skin, 0.15))], 0.4, 0.35, 0.7)
    edge = dark(skin, 0.4)
    out = [path("M14 100 C14 80 28 72 50 72 C72 72 86 80 86 100 Z", fill=shirt_fill, stroke=dark(shirt, 0.45),
                stroke_width="1.6"),
           path("M42 64 H58 V76 C54 80 46 80 42 76 Z", fill=dark(skin, 0.1))]
    if hair and hair_style == "long":
        out.append(path("M26 44 C24 26 36 16 50 16 C64 16 76 26 74 44 C76 60 78 72 70 80 H30 C22 72 24 60 26 44 Z",
                        fill=hair, stroke=dark(hair, 0.4), stroke_width="1.4"))
    out += [ellipse(27.5, 46, 4, 6, fill=face, stroke=edge, stroke_width="1"),
            ellipse(72.5, 46, 4, 6, fill=face, stroke=edge, stroke_width="1"),
            ellipse(50, 44, 22, 25, fill=face, stroke=edge, stroke_width="1.4")]
    if hair and hair_style in ("short", "long"):
        out.append(path("M28 40 C27 24 38 18 50 18 C62 18 73 24 72 40 C66 32 58 28 50 30 C42 28 34 32 28 40 Z",
                        fill=hair, stroke=dark(hair, 0.4), stroke_width="1.2"))
    if beard:
        out.append(path("M29 48 C30 64 38 80 50 84 C62 80 70 64 71 48 C66 56 60 58 50 58 C40 58 34 56 29 48 Z",
                        fill=beard, stroke=dark(beard, 0.3), stroke_width="1.2"))
    out += [ellipse(41, 44, 2.6, 3.2, fill="#2b2622"), ellipse(59, 44, 2.6, 3.2, fill="#2b2622"),
            circle(41.8, 43, 0.9, fill="#ffffff"), circle(59.8, 43, 0.9, fill="#ffffff"),
            ellipse(36, 53, 4, 2.4, fill="#e8707a", opacity="0.35"), ellipse(64, 53, 4, 2.4, fill="#e8707a",
                                                                            opacity="0.35")]
    if smile:
        out.append(path("M42 56 C46 60.5 54 60.5 58 56", fill="none", stroke=dark(skin, 0.55), stroke_width="1.8",
                        stroke_linecap="round"))
    return out


def ghost(n):
    def draw(w, h):
        p = Pic(w, h, 100, 100)
        P = PAL
        if n == 1:    # page boy: feathered cap
            p.add(backdrop(p, "#cfe9f7", "#f4fbff"), *bust(p, SKIN[0], "#3c8f4a", hair="#8a5a33"))
            p.add(path("M24 34 C26 18 40 12 54 14 C68 16 78 24 76 34 C62 28 40 28 24 34 Z", fill=P["sea_deep"],
                       stroke="#123a57", stroke_width="1.4"),
                  path("M66 18 C76 4 90 2 96 4 C88 10 80 16 70 22 Z", fill="#d42a3c", stroke="#8a1622",
                       stroke_width="1.2"))
        elif n == 2:  # fisher girl: head scarf
            p.add(backdrop(p, "#f7e6c4", "#fdf6e6"), *bust(p, SKIN[2], "#1f5f8b", hair="#3a2418"))
            scarf = P["terracotta"]
            p.add(path("M24 42 C22 20 36 12 50 12 C64 12 78 20 76 42 C70 30 60 26 50 26 C40 26 30 30 24 42 Z",
                       fill=scarf, stroke=dark(scarf, 0.4), stroke_width="1.4"),
                  path("M74 38 L88 50 L80 54 Z", fill=scarf, stroke=dark(scarf, 0.4), stroke_width="1.2"))
            for (x, y) in ((38, 20), (50, 17), (62, 20), (31, 30), (69, 30), (44, 24), (56, 24)):
                p.add(circle(x, y, 1.6, fill="#f3efe6"))
        elif n == 3:  # sailor: striped shirt and cap
            p.add(backdrop(p, "#cfe9f7", "#eaf6fc"), *bust(p, SKIN[1], "#f3efe6", hair="#5e3a1e"))
            clip = p.clip(path("M14 100 C14 80 28 72 50 72 C72 72 86 80 86 100 Z"))
            p.add(g(*[rect(0, y, 100, 3.2, fill=P["sea_deep"]) for y in range(76, 100, 7)], clip_path=clip))
            p.add(path("M28 30 C30 20 40 16 50 16 C60 16 70 20 72 30 Z", fill="#1c2a44", stroke="#0d1626",
                       stroke_width="1.2"),
                  rect(26, 28, 48, 6, rx=2, fill="#f3efe6", stroke="#9aa4ad", stroke_width="1"),
                  path("M30 33 C40 40 60 40 70 33 L72 36 C60 44 40 44 28 36 Z", fill="#1c2a44"))
        elif n == 4:  # baker: tall white hat, moustache
            p.add(backdrop(p, "#f4ead2", "#fffaf0"), *bust(p, SKIN[3], "#f3efe6", hair="#2b2622", smile=False))
            p.add(path("M30 28 C22 22 24 8 36 8 C38 0 62 0 64 8 C76 8 78 22 70 28 Z", fill="#ffffff", stroke="#b7b0a2",
                       stroke_width="1.4"),
                  rect(30, 24, 40, 8, rx=2, fill="#f3efe6", stroke="#b7b0a2", stroke_width="1.2"),
                  path("M38 56 C42 52 48 52 50 55 C52 52 58 52 62 56 C58 59 52 58 50 57 C48 58 42 59 38 56 Z",
                       fill="#2b2622"),
                  path("M44 61 C47 63 53 63 56 61", fill="none", stroke="#5e3a1e", stroke_width="1.6",
                       stroke_linecap="round"))
        elif n == 5:  # elder: white beard
            p.add(backdrop(p, "#dbe8d2", "#f4f8ee"), *bust(p, SKIN[0], "#8a5a33", beard="#f1f1ee", smile=False))
            p.add(path("M30 34 C32 24 40 20 50 20 C60 20 68 24 70 34 C64 28 36 28 30 34 Z", fill=light(SKIN[0], 0.3),
                       opacity="0.7"),
                  path("M35 37 H46 M54 37 H65", stroke="#d8d8d2", stroke_width="3", stroke_linecap="round"),
                  path("M44 58 C47 56 53 56 56 58", fill="none", stroke="#b7b0a2", stroke_width="1.4"))
        elif n == 6:  # bishop: mitre
            p.add(backdrop(p, "#e6dcf0", "#f8f4fb"), *bust(p, SKIN[4], "#673b83", hair="#2b2622"))
            gold = P["gold"]
            p.add(path("M30 30 C30 18 40 6 50 2 C60 6 70 18 70 30 Z", fill="#f3efe6", stroke="#b7b0a2",
                       stroke_width="1.4"),
                  path("M50 2 V30 M34 26 H66", stroke=gold, stroke_width="3"),
                  path("M40 80 V100 M60 80 V100", stroke=gold, stroke_width="3"))
        elif n == 7:  # knight: helmet with a plume
            p.add(backdrop(p, "#d6e2ea", "#f2f6f8"), *bust(p, SKIN[1], "#4a4e57"))
            steel = p.lin([(0, "#dfe3e8"), (0.5, "#8d949e"), (1, "#4a4e57")], 0, 0, 1, 1)
            p.add(path("M24 48 C22 24 34 12 50 12 C66 12 78 24 76 48 L70 48 C70 34 62 28 50 28 C38 28 30 34 30 48 Z",
                       fill=steel, stroke="#33363d", stroke_width="1.4"),
                  path("M48 12 C44 2 56 -2 64 2 C60 6 56 8 54 12 Z", fill="#d42a3c", stroke="#8a1622",
                       stroke_width="1.2"),
                  rect(46, 28, 8, 16, rx=2, fill=steel, stroke="#33363d", stroke_width="1.2"))
        else:          # queen: crown
            p.add(backdrop(p, "#f7e6c4", "#fffaf0"), *bust(p, SKIN[0], "#c2187a", hair="#e2b33c", hair_style="long"))
            gold = p.lin([(0, P["gold_light"]), (1, P["gold_dark"])], 0, 0, 0, 1)
            p.add(poly([(30, 26), (28, 8), (39, 18), (50, 4), (61, 18), (72, 8), (70, 26)], fill=gold,
                       stroke=P["gold_dark"], stroke_width="1.4"),
                  circle(50, 19, 3, fill="#1250ad"), circle(36, 22, 2, fill="#d42a3c"), circle(64, 22, 2, fill="#d42a3c"))
        return p.svg()
    return draw


def anonymous(w, h):
    p = Pic(w, h, 100, 100)
    fig = p.lin([(0, "#9fb4c2"), (1, "#6f8797")], 0, 0, 1, 1)
    p.add(backdrop(p, "#e6eef3", "#f7fafc"),
          path("M16 100 C16 80 30 72 50 72 C70 72 84 80 84 100 Z", fill=fig),
          circle(50, 44, 21, fill=fig),
          path("M40 34 C44 30 52 30 56 34", fill="none", stroke="#ffffff", stroke_width="3", opacity="0.4",
               stroke_linecap="round"))
    return p.svg()


def photo_frame(w, h):
    """A gilded wooden frame whose window fits a 50 by 50 portrait."""
    p = Pic(w, h, 60, 60)
    wood = p.lin([(0, PAL["wood_light"]), (1, PAL["wood_dark"])], 0, 0, 1, 1)
    gold = p.lin([(0, PAL["gold_light"]), (1, PAL["gold_dark"])], 0, 0, 1, 1)
    ring = "M0 0 H60 V60 H0 Z M5 5 V55 H55 V5 Z"
    p.add(path(ring, fill=wood, fill_rule="evenodd", stroke="#40260f", stroke_width="0.8"),
          rect(4.2, 4.2, 51.6, 51.6, fill="none", stroke=gold, stroke_width="1.4"),
          path("M1 1 H59", stroke="#ffffff", stroke_width="0.8", opacity="0.35"))
    for (x, y) in ((2.5, 2.5), (57.5, 2.5), (2.5, 57.5), (57.5, 57.5)):
        p.add(circle(x, y, 1.6, fill=gold))
    _ = star_d
    return p.svg()


PICTURES = {"fantasma%d" % n: ghost(n) for n in range(1, 9)}
PICTURES.update({"anonimo2": anonymous, "marcofoto": photo_frame})
