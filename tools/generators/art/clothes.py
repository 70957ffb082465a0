"""The boutique's garments and the crown (clothes/*.svg): each outfit of outfits.py twice, unfolded on
a hanger for the racks and the changing rooms, and folded for the shelves. The unfolded pictures are
the figures' own parts (the adult woman's and man's torso, sleeves and trousers) laid out on a
hanger, so a garment looks exactly like what it puts on."""

import math

from . import outfits
from .characters import FIGURES, Part, figure_parts
from .palette import C
from .registry import art
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg

# Unfolded garments are drawn at 0.75 of the figure's size; a hanger's hook is at the top centre.
UNFOLDED_SCALE = 0.75
HOOK = 34  # px from the top of the picture to the hanger's bar


def hanger(cx, w):
    """A wooden hanger whose bar runs across the garment's shoulders at y HOOK."""
    return [path(f"M{cx} {HOOK - 6} L{cx} 14 Q{cx} 4 {cx + 9} 4 Q{cx + 18} 4 {cx + 18} 13", None, stroke=C["grey_dark"], sw=5),
            path(f"M{cx - w / 2} {HOOK + 6} L{cx} {HOOK - 8} L{cx + w / 2} {HOOK + 6} Z", C["wood"], sw=5)]


def placed(part, x, y, angle=0.0):
    """A part's drawing with its joint at (x, y), turned `angle` degrees about the joint."""
    p, _ = part
    jx, jy = p.joint
    return g(p.body, transform=f"translate({x} {y}) rotate({angle}) translate({-jx} {-jy})")


def sleeve(parts, side, style, shoulder, angle):
    """An outfit's sleeve (upper arm and forearm, the hand left out) hanging from `shoulder`, turned
    outward."""
    up = parts[f"upper_arm_{side}_{style}"]
    fore_part, scale = parts[f"forearm_{side}_{style}"]
    fore = (Part(fore_part.w, fore_part.h, outfits.forearm_body(FIGURES["woman"], side, style, with_hand=False),
                 joint=fore_part.joint), scale)
    ex, ey = up[0].attach["elbow"]
    jx, jy = up[0].joint
    a = math.radians(angle)
    # The elbow, turned with the upper arm about its joint.
    dx, dy = ex - jx, ey - jy
    elbow = (shoulder[0] + dx * math.cos(a) - dy * math.sin(a), shoulder[1] + dx * math.sin(a) + dy * math.cos(a))
    return [placed(up, *shoulder, angle), placed(fore, *elbow, angle)]


TROUSERS = {1: "navy", 2: "brown", 3: "hair_black"}
TROUSER_LENGTH = 150


def trouser_leg(n, side):
    """One leg of the men's trousers n as the figure's trousers part draws it (64 px wide, its joint at
    (32, 14)), ending in a hem where the figure's shoe would be."""
    seam_x = 40 if side == "left" else 24
    return [rect(8, 0, 48, TROUSER_LENGTH, C[TROUSERS[n]], rx=10),
            line([(seam_x, 20), (seam_x, TROUSER_LENGTH - 10)], stroke=C["white"], sw=3, stroke_opacity=0.45)]


def unfolded(female, n):
    w, h, body = unfolded_drawing(female, n)
    return svg(w, h, body)


def unfolded_drawing(female, n):
    """Garment n on its hanger: its width and height in px and its drawing, for pictures that show it
    (the rack's, the catalogue's pages)."""
    o = outfits.outfits(female)[n - 1]
    parts = figure_parts("woman" if female else "man")
    torso, _ = parts[o["torso"]]
    pad = 40
    w = torso.w + pad * 2
    top = HOOK - 6
    cx = w / 2
    # The torso hangs from the bar by its neck.
    ox, oy = cx - torso.joint[0], top + 4 - torso.joint[1] + 10
    body = []
    sleeves = []
    if o["arms"]:
        for side, key, sign in (("left", "leftShoulder", 1), ("right", "rightShoulder", -1)):
            sx, sy = torso.attach[key]
            sleeves += sleeve(parts, side, o["arms"], (ox + sx, oy + sy), sign * 16)
    below = []
    h = oy + torso.h + 10
    if not female:
        # The trousers hang behind the shirt's hem, from its hips, without the figure's shoes.
        leg = parts["trousers_left_1"][0]
        for side, key in (("left", "leftHip"), ("right", "rightHip")):
            hx, hy = torso.attach[key]
            below.append(g(trouser_leg(o["trousers"], side),
                           transform=f"translate({ox + hx - leg.joint[0]} {oy + hy - 10 - leg.joint[1]})"))
        h = oy + torso.attach["leftHip"][1] + TROUSER_LENGTH + 6
    body = [below, sleeves, hanger(cx, torso.w * 0.8), g(torso.body, transform=f"translate({ox} {oy})")]
    s = UNFOLDED_SCALE
    return round(w * s, 2), round(h * s, 2), g(body, transform=f"scale({s})")


def motif(kind, cx, cy, colour, trim):
    """The mark a folded garment shows on its top: what tells the outfits apart on a shelf."""
    if kind == "dots":
        return [circle(cx + dx, cy + dy, 5, C[trim], stroke=None) for dx, dy in ((-24, -6), (0, 4), (24, -6), (-12, 14), (12, 14))]
    if kind == "flower":
        return [circle(cx + 10 * math.cos(math.radians(a)), cy + 10 * math.sin(math.radians(a)), 7, C["white"], sw=3)
                for a in range(0, 360, 72)] + [circle(cx, cy, 6, C[trim], sw=3)]
    if kind == "heart":
        return [path(heart_d(cx, cy, 12), C["pink"], sw=4)]
    if kind == "star":
        return [poly(star_pts(cx, cy, 16, 7), C[trim], sw=4)]
    if kind == "pocket":
        return [rect(cx - 16, cy - 12, 32, 26, C["blue_light"], rx=5, sw=4), path(heart_d(cx, cy + 1, 7), C[trim], sw=3)]
    if kind == "stripes":
        return [rect(cx - 50, cy - 12 + i * 16, 100, 8, C[trim], stroke=None) for i in range(2)]
    if kind == "collar":
        return [poly([(cx - 22, cy - 20), (cx, cy + 2), (cx - 6, cy + 8)], C[trim], sw=4),
                poly([(cx + 22, cy - 20), (cx, cy + 2), (cx + 6, cy + 8)], C[trim], sw=4)]
    if kind == "bow":
        return [poly([(cx, cy), (cx - 20, cy - 12), (cx - 20, cy + 12)], C["red"], sw=4),
                poly([(cx, cy), (cx + 20, cy - 12), (cx + 20, cy + 12)], C["red"], sw=4), circle(cx, cy, 6, C["red_dark"], sw=3)]
    if kind == "rose":
        return [poly([(cx - 26, cy - 18), (cx + 26, cy - 18), (cx, cy + 14)], C["white"], sw=4),
                poly([(cx, cy - 8), (cx - 12, cy - 16), (cx - 12, cy)], C["outline"], sw=3),
                poly([(cx, cy - 8), (cx + 12, cy - 16), (cx + 12, cy)], C["outline"], sw=3), circle(cx + 30, cy + 4, 8, C["red"], sw=3)]
    raise ValueError(kind)


def folded(female, n):
    """A garment folded flat, seen from the front: a soft block in the outfit's colour with its mark,
    and a fold across it."""
    o = outfits.outfits(female)[n - 1]
    colour, trim = o["colour"], o["trim"]
    w, h = 150, 84
    b = [rect(6, 18, w - 12, h - 24, C[colour], rx=14),
         path(f"M14 {h - 24} Q{w / 2} {h - 14} {w - 14} {h - 24}", None, stroke=C["outline"], sw=3, stroke_opacity=0.35),
         motif(o["motif"], w / 2, 40, colour, trim),
         rect(6, 18, w - 12, h - 24, None, rx=14),
         shine(36, 28, 16, 5, 0.35)]
    if not female:
        # The trousers folded under the shirt.
        b.insert(0, rect(14, 8, w - 28, 30, C[TROUSERS[o["trousers"]]], rx=10))
    else:
        b.insert(0, rect(20, 8, w - 40, 26, C[colour], rx=10))
    return svg(w, h, b)


for _female, _label in ((True, "women"), (False, "men")):
    for _n in range(1, len(outfits.outfits(_female)) + 1):
        art(f"clothes/{_label}_{_n}_unfolded")(lambda f=_female, n=_n: unfolded(f, n))
        art(f"clothes/{_label}_{_n}_folded")(lambda f=_female, n=_n: folded(f, n))


@art("clothes/crown")
def crown():
    """A gold crown with three points and gems; it stands on its band (pivot at the bottom middle)."""
    return svg(140, 104,
               path("M14 96 L8 24 L44 58 L70 10 L96 58 L132 24 L126 96 Z", C["sun"], sw=6),
               rect(10, 76, 120, 22, C["orange"], rx=8, sw=5),
               circle(8, 24, 9, C["red"], sw=4), circle(70, 10, 10, C["blue_light"], sw=4), circle(132, 24, 9, C["red"], sw=4),
               [circle(x, 87, 6, c, sw=3) for x, c in ((36, C["pink"]), (70, C["teal"]), (104, C["pink"]))],
               shine(48, 62, 10, 5, 0.6), path("M28 70 L24 36", None, stroke=C["white"], sw=4, stroke_opacity=0.5))
