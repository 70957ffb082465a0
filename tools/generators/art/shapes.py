"""Shape helpers shared by every picture group: stars, hearts, clouds, highlights, round buttons, wheels."""

import math

from .palette import C, OW
from .svg import circle, ellipse, g, line, path, rect, svg

def star_pts(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """Heart of width about 2s centred on (cx, cy)."""
    return (f"M{cx} {cy + s * 0.9} C{cx - s * 1.4} {cy - s * 0.1} {cx - s * 0.8} {cy - s * 1.1} {cx} {cy - s * 0.45} "
            f"C{cx + s * 0.8} {cy - s * 1.1} {cx + s * 1.4} {cy - s * 0.1} {cx} {cy + s * 0.9} Z")


def cloud_d(x, y, w, h):
    """Puffy cloud in the box (x, y, w, h) with a flat-ish bottom."""
    b = y + h
    return (f"M{x + w * 0.12} {b} C{x - w * 0.04} {b} {x - w * 0.02} {y + h * 0.45} {x + w * 0.2} {y + h * 0.5} "
            f"C{x + w * 0.18} {y + h * 0.05} {x + w * 0.5} {y - h * 0.05} {x + w * 0.56} {y + h * 0.3} "
            f"C{x + w * 0.66} {y + h * 0.1} {x + w * 0.9} {y + h * 0.2} {x + w * 0.86} {y + h * 0.5} "
            f"C{x + w * 1.04} {y + h * 0.5} {x + w * 1.04} {b} {x + w * 0.88} {b} Z")


def shine(x, y, w, h, op=0.45):
    """White highlight ellipse used on glossy things."""
    return ellipse(x, y, w, h, C["white"], stroke=None, fill_opacity=op)


def round_button(colour, icon, size=160):
    """Round button: coloured disc, darker lip, highlight, icon drawn in a 160x160 frame."""
    s = size / 160
    body = [
        circle(80, 84, 72, C["outline"], stroke=None),
        circle(80, 78, 72, colour),
        ellipse(80, 46, 44, 18, C["white"], stroke=None, fill_opacity=0.35),
        icon,
    ]
    if s != 1:
        body = g(body, transform=f"scale({s})")
    return svg(size, size, body)


def panel_frame(w, h, header, band):
    """A pop-up's cream panel, w x h, with a dark lip below and a header band `band` px tall in
    `header` colour, square at its foot; the panel's content is drawn over it."""
    return [rect(10, 22, w - 20, h - 30, C["outline"], rx=56, stroke=None),
            rect(10, 10, w - 20, h - 28, C["cream"], rx=56, sw=8),
            rect(10, 10, w - 20, band, header, rx=56, sw=8),
            rect(14, band - 50, w - 28, 60, header, stroke=None),
            line([(14, band + 10), (w - 14, band + 10)], sw=8)]


def wheel(r, hub=C["grey_light"], tyre=C["hair_black"]):
    d = r * 2 + OW * 2
    c = d / 2
    spokes = [line([(c, c), (c + r * 0.45 * math.cos(math.radians(a)), c + r * 0.45 * math.sin(math.radians(a)))],
                   stroke=C["grey_dark"], sw=max(3, r * 0.08)) for a in range(0, 360, 72)]
    return svg(d, d, circle(c, c, r, tyre), circle(c, c, r * 0.55, hub, sw=4), spokes,
               circle(c, c, r * 0.14, C["grey_dark"], sw=3))


def key_icon(x, y, hole, s=1.0):
    """The grown-ups' key, its ring centred on (x, y), the bit to the right; `hole` is the colour seen
    through the ring (the colour behind it)."""
    transform = f"translate({x} {y})" + (f" scale({s})" if s != 1 else "")
    return g(circle(0, 0, 30, C["yellow"], sw=6), circle(0, 0, 11, hole, sw=5),
             path("M28 -9 L104 -9 L104 25 L88 25 L88 9 L72 9 L72 25 L56 25 L56 9 L28 9 Z", C["yellow"], sw=6),
             transform=transform)
