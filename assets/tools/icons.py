"""Small icons: the iron horseshoe (status bar and falling), pause, settings cog, sound bell on and
off, the loading ring of beads and the Christmas hat."""
import math

from svgkit import PAL, Pic, arc_points, circle, dark, ellipse, f, g, light, path, polyline_d, rect

IRON, IRON_L = PAL["iron"], PAL["iron_light"]


def horseshoe_d(cx, cy, ro, ri, a0=-28, a1=208):
    """An arched band opening upward, from angle a0 round the bottom to a1 (degrees)."""
    def pt(r, a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    x0, y0 = pt(ro, a0)
    x1, y1 = pt(ro, a1)
    x2, y2 = pt(ri, a1)
    x3, y3 = pt(ri, a0)
    return ("M%s %s A%s %s 0 1 1 %s %s L%s %s A%s %s 0 1 0 %s %s Z"
            % (f(x0), f(y0), f(ro), f(ro), f(x1), f(y1), f(x2), f(y2), f(ri), f(ri), f(x3), f(y3)))


def horseshoe(p, cx, cy, s):
    """An iron horseshoe centred on (cx, cy), s = outer radius."""
    ro, ri = s, s * 0.6
    fill = p.lin([(0, light(IRON_L, 0.35)), (0.45, IRON_L), (1, dark(IRON, 0.35))], 0, 0, 1, 1)
    rm = (ro + ri) / 2
    out = [path(horseshoe_d(cx + s * 0.05, cy + s * 0.08, ro, ri), fill="#1a1410", opacity="0.25"),
           path(horseshoe_d(cx, cy, ro, ri), fill=fill, stroke="#24262b", stroke_width=f(s * 0.045),
                stroke_linejoin="round")]
    # The fuller: a groove with the nail holes in it.
    a0, a1 = -18, 198
    out.append(path("M%s %s A%s %s 0 1 1 %s %s" % (
        f(cx + rm * math.cos(math.radians(a0))), f(cy + rm * math.sin(math.radians(a0))), f(rm), f(rm),
        f(cx + rm * math.cos(math.radians(a1))), f(cy + rm * math.sin(math.radians(a1)))),
        fill="none", stroke=dark(IRON, 0.3), stroke_width=f(s * 0.08), stroke_linecap="round", opacity="0.7"))
    for a in (-5, 25, 55, 125, 155, 185):
        x, y = cx + rm * math.cos(math.radians(a)), cy + rm * math.sin(math.radians(a))
        out.append(ellipse(x, y, s * 0.055, s * 0.075, fill="#16171a",
                           transform="rotate(%s %s %s)" % (f(a + 90), f(x), f(y))))
    # Shine along the lit outer edge.
    out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (
        f(cx + (ro - s * 0.07) * math.cos(math.radians(200))), f(cy + (ro - s * 0.07) * math.sin(math.radians(200))),
        f(ro - s * 0.07), f(ro - s * 0.07), f(cx + (ro - s * 0.07) * math.cos(math.radians(120))),
        f(cy + (ro - s * 0.07) * math.sin(math.radians(120)))), fill="none", stroke="#ffffff", stroke_width=f(s * 0.05),
        opacity="0.0"))
    out.append(path("M%s %s A%s %s 0 0 0 %s %s" % (
        f(cx + (ro - s * 0.08) * math.cos(math.radians(205))), f(cy + (ro - s * 0.08) * math.sin(math.radians(205))),
        f(ro - s * 0.08), f(ro - s * 0.08), f(cx + (ro - s * 0.08) * math.cos(math.radians(140))),
        f(cy + (ro - s * 0.08) * math.sin(math.radians(140)))), fill="none", stroke="#ffffff",
        stroke_width=f(s * 0.05), opacity="0.55", stroke_linecap="round"))
    return g(*out)


def horseshoe_icon(w, h):
    p = Pic(w, h, 100, 100)
    p.add(horseshoe(p, 50, 46, 42))
    return p.svg()


def horseshoe_fall(w, h):
    p = Pic(w, h, 300, 332)
    p.add(g(horseshoe(p, 150, 160, 128), transform="rotate(-12 150 166)"))
    return p.svg()


def pause(w, h):
    """Two iron bars with a pale rim: the bar shows it faded, over the sky under the strip, where
    white bars would vanish; dark ones read on the sky and the rim on a dark strip."""
    p = Pic(w, h, 24, 24)
    bar = p.lin([(0, IRON_L), (0.45, IRON), (1, PAL["ink"])], 0, 0, 1, 1)
    for x in (5.5, 13.5):
        p.add(rect(x + 0.8, 3.8, 5, 17.5, rx=1.8, fill="#000000", opacity="0.25"),
              rect(x, 3, 5, 17.5, rx=1.8, fill=bar, stroke=PAL["white"], stroke_width="1"),
              rect(x + 1.2, 4.6, 1.2, 11, rx=0.6, fill="#ffffff", opacity="0.45"))
    return p.svg()


def cog(w, h):
    # The cog keeps a margin so it sits inside the Settings board, not over its edges.
    p = Pic(w, h, 52, 52)
    fill = p.lin([(0, light(IRON_L, 0.3)), (1, dark(IRON, 0.25))], 0, 0, 1, 1)
    teeth = []
    n = 9
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4)
        r = 22 if (i % 4) in (0, 1) else 16.5
        teeth.append((26 + r * math.cos(a + 0.12), 26 + r * math.sin(a + 0.12)))
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in teeth) + " Z"
    hub = p.lin([(0, PAL["gold_light"]), (1, PAL["gold_dark"])], 0, 0, 1, 1)
    p.add(g(path(d, fill="#000000", opacity="0.25", transform="translate(1.2 1.6)"),
          path(d, fill=fill, stroke="#24262b", stroke_width="1.4", stroke_linejoin="round"),
          circle(26, 26, 11, fill="none", stroke=dark(IRON, 0.3), stroke_width="2", opacity="0.6"),
          circle(26, 26, 7.5, fill=hub, stroke=PAL["gold_dark"], stroke_width="1.2"),
          circle(26, 26, 3, fill="#2b2622"),
          path("M10 18 A18 18 0 0 1 20 8.5", fill="none", stroke="#ffffff", stroke_width="1.6", opacity="0.6",
               stroke_linecap="round"), transform="translate(26 26) scale(0.78) translate(-26 -26)"))
    return p.svg()


def bell(on):
    def draw(w, h):
        p = Pic(w, h, 55, 55)
        metal = (p.lin([(0, PAL["gold_light"]), (0.5, PAL["gold"]), (1, PAL["gold_dark"])], 0, 0, 1, 1) if on
                 else p.lin([(0, "#d5d9de"), (1, "#7d828d")], 0, 0, 1, 1))
        edge = PAL["gold_dark"] if on else "#555a62"
        body = "M15 38 C15 24 18 13 27.5 13 C37 13 40 24 40 38 L44 42 H11 Z"
        p.add(path(body, fill="#000000", opacity="0.2", transform="translate(1.2 1.6)"),
              circle(27.5, 11, 3.2, fill=metal, stroke=edge, stroke_width="1.2"),
              path(body, fill=metal, stroke=edge, stroke_width="1.6", stroke_linejoin="round"),
              path("M19 36 C19 26 21 18 26 16", fill="none", stroke="#ffffff", stroke_width="2", opacity="0.6",
                   stroke_linecap="round"),
              circle(27.5, 45, 3.6, fill=metal, stroke=edge, stroke_width="1.2"))
        if on:
            for r, op in ((17, 0.95), (23, 0.6)):
                for a0, a1 in ((-32, 28), (152, 212)):
                    pts = arc_points(27.5, 28, r, r, a0, a1, 8)
                    p.add(path(polyline_d(pts), fill="none", stroke="#ffffff", stroke_width="2.6",
                               stroke_linecap="round", stroke_linejoin="round", opacity=f(op)))
        else:
            p.add(path("M9 47 L46 8", stroke="#ffffff", stroke_width="6.5", stroke_linecap="round"),
                  path("M9 47 L46 8", stroke="#d42a3c", stroke_width="4", stroke_linecap="round"))
        return p.svg()
    return draw


def loading(w, h):
    """Twelve glass beads in a ring, fading round; turned a bead a step it seems to run."""
    p = Pic(w, h, 100, 100)
    bead = p.rad([(0, "#ffffff"), (0.5, PAL["gold_light"]), (1, PAL["gold_dark"])], 0.35, 0.35, 0.7)
    for i in range(12):
        a = math.radians(-90 + i * 30)
        p.add(circle(50 + 36 * math.cos(a), 50 + 36 * math.sin(a), 7.5, fill=bead, stroke=PAL["gold_dark"],
                     stroke_width="1", opacity=f(0.15 + 0.85 * (i + 1) / 12)))
    return p.svg()


def christmas_hat(w, h):
    p = Pic(w, h, 100, 90)
    red = p.lin([(0, "#ef4a4a"), (1, "#a31621")], 0, 0, 1, 1)
    fur = p.lin([(0, "#ffffff"), (1, "#d9e1e6")], 0, 0, 0, 1)
    p.add(path("M14 66 C18 34 40 10 66 12 C80 13 90 22 88 38 C84 30 76 26 70 30 C66 44 72 58 78 68 Z", fill=red,
               stroke="#7a1019", stroke_width="1.8", stroke_linejoin="round"),
          path("M30 50 C38 32 52 22 66 20", fill="none", stroke="#ffffff", stroke_width="3", opacity="0.35",
               stroke_linecap="round"),
          rect(8, 62, 76, 18, rx=9, fill=fur, stroke="#a9b6be", stroke_width="1.4"),
          circle(88, 40, 9, fill=fur, stroke="#a9b6be", stroke_width="1.4"))
    return p.svg()


PICTURES = {
    "herradura-icon": horseshoe_icon, "herradurafall": horseshoe_fall, "pausa": pause, "settings": cog,
    "sound_on": bell(True), "sound_off": bell(False), "iconloading": loading, "santaclaushat": christmas_hat,
}
