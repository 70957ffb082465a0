"""Outdoor pieces shared by the menu, the loading screen, the town and the rooms' windows: trees, the
sun, clouds, balloons, flowers, bunting and the little car."""

import math

from .palette import C
from .shapes import cloud_d, shine
from .svg import circle, ellipse, g, line, path, poly, rect

def tree(x, base, s=1.0, col=None):
    col = col or C["green"]
    return g(rect(-12, -70, 24, 74, C["brown"], rx=6, sw=5), circle(0, -110, 56, col), circle(-34, -84, 36, col),
             circle(34, -84, 36, col), shine(-16, -134, 18, 9, 0.35), transform=f"translate({x} {base}) scale({s})")


def sun(cx, cy, r):
    rays = [poly([(cx + (r + 14) * math.cos(math.radians(a - 8)), cy + (r + 14) * math.sin(math.radians(a - 8))),
                  (cx + (r + 54) * math.cos(math.radians(a)), cy + (r + 54) * math.sin(math.radians(a))),
                  (cx + (r + 14) * math.cos(math.radians(a + 8)), cy + (r + 14) * math.sin(math.radians(a + 8)))],
                 C["sun"], sw=5) for a in range(0, 360, 30)]
    return [rays, circle(cx, cy, r, C["sun"]), circle(cx - r * 0.3, cy + r * 0.05, r * 0.08, C["outline"], stroke=None),
            circle(cx + r * 0.3, cy + r * 0.05, r * 0.08, C["outline"], stroke=None),
            path(f"M{cx - r * 0.35} {cy + r * 0.3} Q{cx} {cy + r * 0.62} {cx + r * 0.35} {cy + r * 0.3}", None, sw=6),
            ellipse(cx - r * 0.55, cy + r * 0.35, r * 0.14, r * 0.08, C["orange"], stroke=None, fill_opacity=0.6),
            ellipse(cx + r * 0.55, cy + r * 0.35, r * 0.14, r * 0.08, C["orange"], stroke=None, fill_opacity=0.6)]


def cloud(x, y, w, h, op=1.0):
    return path(cloud_d(x, y, w, h), C["white"], sw=5, fill_opacity=op)


def balloon(x, y, col, s=1.0):
    return g(path("M0 60 Q-10 110 6 160", None, sw=4), ellipse(0, 0, 42, 52, col),
             poly([(0, 50), (-9, 64), (9, 64)], col, sw=4), shine(-14, -18, 9, 16, 0.5),
             transform=f"translate({x} {y}) scale({s})")


def flower(x, y, col, s=1.0):
    petals = [circle(16 * math.cos(math.radians(a)), 16 * math.sin(math.radians(a)), 11, col, sw=4) for a in range(0, 360, 72)]
    return g(path("M0 10 L0 60", None, stroke=C["green_dark"], sw=6), ellipse(10, 40, 12, 6, C["green"], sw=3),
             petals, circle(0, 0, 10, C["yellow"], sw=4), transform=f"translate({x} {y}) scale({s})")


def bunting(x0, x1, y, sag, cols):
    out = [path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", None, sw=5)]
    n = int((x1 - x0) // 70)
    for i in range(1, n):
        t = i / n
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        out.append(poly([(px - 22, py), (px + 22, py), (px, py + 44)], cols[i % len(cols)], sw=4))
    return out


def little_car(body, roof, x=0, y=0, s=1.0, face=True):
    return g(path("M20 110 L20 70 Q20 56 40 54 L80 50 L110 14 Q116 8 126 8 L220 8 Q234 8 240 18 L266 52 L300 58 Q320 62 320 82 L320 110 Q320 122 306 122 L34 122 Q20 122 20 110 Z", body),
             path("M124 22 L106 50 L170 50 L170 22 Z", C["sky_light"], sw=5), path("M184 22 L184 50 L254 50 L232 22 Z", C["sky_light"], sw=5),
             rect(300, 72, 22, 16, C["sun_light"], rx=6, sw=4), rect(16, 74, 16, 14, C["red"], rx=4, sw=4),
             line([(178, 58), (178, 116)], sw=4), rect(196, 66, 24, 8, C["grey_light"], rx=4, sw=3),
             shine(90, 68, 30, 6, 0.4),
             [circle(260, 78, 7, C["outline"], stroke=None), path("M244 92 Q260 104 276 92", None, sw=5)] if face else None,
             transform=f"translate({x} {y}) scale({s})")
