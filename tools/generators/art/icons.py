"""Small icons drawn into bigger pictures: shop signs, labels, notes. Each is centred on (cx, cy) and
scaled by s."""

from .palette import C, OUT
from .shapes import heart_d
from .svg import circle, ellipse, g, line, path, poly, rect

# ================================================================ icons (signs, labels)
def icon_scissors(cx, cy, s):
    blade = lambda a: g(path("M0 4 Q22 -40 0 -90 Q-22 -40 0 4 Z", C["grey_light"], sw=6), transform=f"rotate({a})")
    return g(blade(-22), blade(22),
             line([(0, 0), (-22, 32)], sw=12), line([(0, 0), (22, 32)], sw=12),
             circle(-28, 46, 20, C["red"], sw=6), circle(28, 46, 20, C["red"], sw=6),
             circle(-28, 46, 8, C["white"], sw=4), circle(28, 46, 8, C["white"], sw=4),
             circle(0, 0, 6, C["yellow"], sw=3),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_comb(cx, cy, s):
    teeth = [rect(-44 + i * 11, 0, 6, 24, C["teal"], sw=3) for i in range(9)]
    return g(teeth, rect(-50, -14, 100, 18, C["teal"], rx=8, sw=5), transform=f"translate({cx} {cy}) scale({s})")


def icon_gift(cx, cy, s, box=None, ribbon=None):
    box, ribbon = box or C["red"], ribbon or C["yellow"]
    return g(rect(-46, -18, 92, 64, box), rect(-52, -34, 104, 22, box), rect(-9, -34, 18, 80, ribbon, sw=4),
             path("M0 -34 C-30 -70 -50 -40 -8 -36 Z", ribbon, sw=5), path("M0 -34 C30 -70 50 -40 8 -36 Z", ribbon, sw=5),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_dress(cx, cy, s, col=None):
    col = col or C["pink"]
    return g(path("M-18 -50 L-10 -40 Q0 -32 10 -40 L18 -50 L26 -40 L16 -12 L40 48 Q0 60 -40 48 L-16 -12 L-26 -40 Z", col),
             rect(-18, -16, 36, 9, C["purple"], rx=4, sw=4),
             circle(-16, 24, 5, C["white"], stroke=None), circle(12, 36, 5, C["white"], stroke=None),
             circle(4, 12, 5, C["white"], stroke=None),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_cake(cx, cy, s):
    return g(rect(-50, 0, 100, 40, C["pink"], rx=8), rect(-40, -34, 80, 36, C["cream"], rx=8),
             path("M-50 8 Q-40 22 -30 8 Q-20 22 -10 8 Q0 22 10 8 Q20 22 30 8 Q40 22 50 8", None, stroke=C["white"], sw=6),
             rect(-4, -62, 8, 28, C["blue_light"], sw=4), path("M0 -80 Q8 -70 0 -62 Q-8 -70 0 -80 Z", C["orange"], sw=3),
             circle(-22, -34, 7, C["red"], sw=3), circle(22, -34, 7, C["red"], sw=3),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_rings(cx, cy, s):
    return g(circle(-18, 10, 30, None, stroke=OUT, sw=16), circle(-18, 10, 30, None, stroke=C["yellow"], sw=8),
             circle(18, 10, 30, None, stroke=OUT, sw=16), circle(18, 10, 30, None, stroke=C["yellow"], sw=8),
             poly([(18, -20), (8, -32), (18, -44), (28, -32)], C["blue_light"], sw=4),
             path(heart_d(0, -60, 12), C["red"], sw=4),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_plate(cx, cy, s):
    return g(circle(0, 0, 42, C["white"]), circle(0, 0, 28, C["grey_light"], sw=4),
             rect(-68, -40, 10, 80, C["grey"], rx=5, sw=4), path("M-72 -44 L-72 -16 Q-63 -6 -54 -16 L-54 -44", None, sw=5),
             ellipse(63, -24, 10, 18, C["grey"], sw=4), rect(58, -8, 10, 50, C["grey"], rx=5, sw=4),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_note(cx, cy, s, col):
    return g(ellipse(-16, 22, 14, 10, col, transform="rotate(-20 -16 22)"), ellipse(22, 14, 14, 10, col, transform="rotate(-20 22 14)"),
             rect(-6, -30, 6, 52, col, sw=4), rect(32, -38, 6, 52, col, sw=4), poly([(-6, -30), (38, -38), (38, -24), (-6, -16)], col, sw=4),
             transform=f"translate({cx} {cy}) scale({s})")
