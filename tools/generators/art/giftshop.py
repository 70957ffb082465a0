"""The gift shop: the shop itself (walls, window, floor), its furniture, the flowers, ribbons and bouquet
wrapper, the gift box and its lids, the gifts, the cash register and its money, the pop-up boxes, the
plants and vases, the pointers, and the pictures of the checklist's rows.

Items are drawn at their size on the floor (the room draws them a little smaller higher up); things that
stand on something have their base on the bottom edge of the box."""

import math

from .icons import icon_gift
from .palette import C, OUT
from .registry import art
from .scenery import cloud, flower, tree
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad
from .town import awning

W = 3600  # the room's width in px (36 units)

# ================================================================ the shop


def tiles(x, y, w, h, size, a, b):
    out = [rect(x, y, w, h, a, stroke=None)]
    for j in range(int(h // size) + 1):
        for i in range(int(w // size) + 1):
            if (i + j) % 2:
                out.append(rect(x + i * size, y + j * size, size, min(size, h - j * size), b, stroke=None))
    return out


def shop_window(x, y, w, h):
    """The big window on the street: sky, the houses across the road, trees and flowers in a box."""
    inside = [rect(x, y, w, h, vgrad(f"shopwin{x}", C["sky"], C["sky_light"]), rx=10, sw=5),
              cloud(x + w * 0.1, y + h * 0.1, w * 0.3, h * 0.14), cloud(x + w * 0.6, y + h * 0.18, w * 0.25, h * 0.11),
              rect(x + w * 0.05, y + h * 0.42, w * 0.22, h * 0.5, C["pink_light"], sw=4),
              poly([(x + w * 0.03, y + h * 0.43), (x + w * 0.16, y + h * 0.3), (x + w * 0.29, y + h * 0.43)], C["red"], sw=4),
              rect(x + w * 0.72, y + h * 0.38, w * 0.24, h * 0.55, C["sun_light"], sw=4),
              poly([(x + w * 0.7, y + h * 0.39), (x + w * 0.84, y + h * 0.26), (x + w * 0.98, y + h * 0.39)], C["blue"], sw=4),
              tree(x + w * 0.45, y + h * 0.86, 0.8),
              rect(x, y + h * 0.85, w, h * 0.15, C["grass"], stroke=None)]
    bars = [line([(x + w / 3, y), (x + w / 3, y + h)], stroke=C["white"], sw=14),
            line([(x + 2 * w / 3, y), (x + 2 * w / 3, y + h)], stroke=C["white"], sw=14)]
    # The sill: what stands on it is the room's own (items), so nothing is drawn on it here.
    box = [rect(x - 10, y + h - 50, w + 20, 60, C["wood"], rx=10, sw=5)]
    return [rect(x - 30, y - 30, w + 60, h + 60, C["white"], rx=18), inside, bars,
            rect(x - 30, y - 30, w + 60, h + 60, None, rx=18), box,
            awning(x - 40, y - 70, w + 80, [C["yellow"], C["teal"]], 10)]


def garland(x0, x1, y, sag):
    """A string of paper hearts and flowers across the wall."""
    out = [path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", None, sw=5)]
    n = int((x1 - x0) // 90)
    cols = [C["pink"], C["yellow"], C["teal"], C["purple"], C["red"]]
    for i in range(1, n):
        t = i / n
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        if i % 2:
            out.append(path(heart_d(px, py + 22, 20), cols[i % 5], sw=4))
        else:
            out.append(circle(px, py + 20, 18, cols[i % 5], sw=4))
            out.append(circle(px, py + 20, 7, C["white"], stroke=None))
    return out


@art("giftshop/background")
def background():
    stripes = [rect(x, 0, 70, 600, C["white"], stroke=None, fill_opacity=0.45) for x in range(0, W, 140)]
    dots = [circle(x + (70 if (y // 90) % 2 else 0), y, 8, C["pink"], stroke=None, fill_opacity=0.35)
            for y in range(660, 840, 90) for x in range(40, W, 140)]
    sign = g(circle(0, 8, 130, C["outline"], stroke=None), circle(0, 0, 130, C["teal"], sw=8),
             circle(0, 0, 108, C["white"], stroke=None, fill_opacity=0.9), icon_gift(-34, 18, 0.75),
             flower(48, -8, C["pink"], 1.1), transform="translate(1610 190)")
    return svg(W, 1080,
               rect(0, 0, W, 620, C["teal_light"], stroke=None), stripes,
               rect(0, 620, W, 240, C["pink_light"], stroke=None), dots,
               rect(-10, 606, W + 20, 22, C["white"], sw=5),
               garland(1150, 2450, 40, 50), garland(2650, 3560, 60, 40),
               shop_window(180, 190, 900, 470),
               sign,
               tiles(0, 860, W, 220, 110, C["cream"], C["pink_light"]),
               rect(-10, 842, W + 20, 26, C["white"], sw=5))


@art("giftshop/floor")
def floor():
    return svg(W, 220, tiles(0, 0, W, 220, 110, C["cream"], C["pink_light"]), rect(-10, -6, W + 20, 18, C["white"], sw=5))


# ================================================================ furniture


def table(width, top_col, cloth):
    """A shop table seen from the front, its top surface at y 20."""
    h = 270
    legs = [rect(40, 60, 28, h - 66, C["brown"], sw=6), rect(width - 68, 60, 28, h - 66, C["brown"], sw=6)]
    scallops = [path(f"M{x} 104 Q{x + 20} 126 {x + 40} 104 Z", C["white"], sw=4) for x in range(22, width - 40, 40)]
    return svg(width, h, legs, rect(8, 20, width - 16, 46, top_col, rx=14, sw=7),
               rect(22, 58, width - 44, 48, cloth, sw=5), scallops,
               rect(8, 20, width - 16, 16, C["wood_light"], rx=8, stroke=None))


@art("giftshop/work_table")
def work_table():
    return table(480, C["wood"], C["yellow"])


@art("giftshop/gift_table")
def gift_table():
    return table(440, C["wood"], C["teal"])


@art("giftshop/cash_counter")
def cash_counter():
    # Its top at y 20; a heart on the front panel.
    return svg(440, 300, rect(20, 40, 400, 254, C["pink"], rx=18),
               rect(44, 70, 352, 200, C["pink_light"], rx=14, sw=5), path(heart_d(220, 170, 46), C["red"], sw=6),
               shine(150, 120, 40, 12, 0.4),
               rect(6, 14, 428, 40, C["wood"], rx=14, sw=7), rect(6, 14, 428, 14, C["wood_light"], rx=7, stroke=None))


@art("giftshop/wall_shelf")
def wall_shelf():
    # The board's top at y 8.
    return svg(560, 80, poly([(60, 30), (60, 74), (100, 30)], C["brown"], sw=5), poly([(500, 30), (500, 74), (460, 30)], C["brown"], sw=5),
               rect(6, 8, 548, 28, C["wood"], rx=10, sw=6), rect(6, 8, 548, 10, C["wood_light"], rx=5, stroke=None))


@art("giftshop/ribbon_rack")
def ribbon_rack():
    # A board on the wall with three pegs; each peg's tip is 140 px apart, at y 56.
    pegs = [g(rect(-9, 0, 18, 46, C["grey"], rx=6, sw=4), circle(0, 46, 12, C["yellow"], sw=4), transform=f"translate({x} 14)")
            for x in (70, 210, 350)]
    return svg(420, 120, rect(6, 6, 408, 40, C["wood_light"], rx=12, sw=6), pegs)


@art("giftshop/flower_stand")
def flower_stand():
    # Three zinc buckets on a little stepped stand; each bucket's opening is 120 px wide.
    def bucket(cx, top):
        return [path(f"M{cx - 62} {top} L{cx + 62} {top} L{cx + 50} {top + 110} L{cx - 50} {top + 110} Z", C["grey"], sw=6),
                rect(cx - 68, top - 8, 136, 18, C["grey_light"], rx=8, sw=5),
                line([(cx - 56, top + 40), (cx + 56, top + 40)], stroke=C["grey_dark"], sw=4), shine(cx - 30, top + 66, 8, 26, 0.4)]
    return svg(460, 340, rect(20, 300, 420, 34, C["wood"], rx=10, sw=6), rect(40, 200, 380, 104, C["wood_light"], rx=10, sw=6),
               rect(150, 130, 160, 74, C["wood"], rx=10, sw=6),
               bucket(90, 190), bucket(370, 190), bucket(230, 40))


@art("giftshop/tall_shelf")
def tall_shelf():
    # A shelf unit with three boards, their tops at y 150, 330 and 510 of 620.
    boards = [rect(16, y, 448, 26, C["wood_light"], rx=8, sw=6) for y in (150, 330, 510)]
    return svg(480, 620, rect(10, 10, 460, 604, C["wood"], rx=16), rect(34, 30, 412, 584, C["cream"], rx=10, sw=5),
               [rect(34, y - 150, 412, 150, C["teal_light"], stroke=None, fill_opacity=0.5) for y in (180, 360)],
               boards, rect(10, 10, 460, 30, C["brown"], rx=12, sw=6))


# ================================================================ flowers, ribbons and the wrapper

FLOWERS = {  # name: (petal colour, centre colour, kind)
    "rose": (C["red"], C["red_dark"], "rose"),
    "tulip": (C["pink"], C["pink_light"], "tulip"),
    "sunflower": (C["yellow"], C["brown"], "sun"),
    "daisy": (C["white"], C["sun"], "daisy"),
    "bluebell": (C["blue"], C["blue_light"], "bell"),
    "lavender": (C["purple"], C["purple_light"], "spike"),
}


def flower_head(kind, col, centre):
    """A flower's head centred on (0, 0), about 90 px across."""
    if kind == "rose":
        return [circle(0, 0, 40, col, sw=6), path("M-22 -4 Q0 -30 22 -4 Q0 22 -22 -4 Z", centre, sw=4),
                path("M-10 -2 Q0 -14 10 -2", None, sw=4), shine(-16, -18, 8, 5, 0.5)]
    if kind == "tulip":
        return [path("M-34 -30 L-16 -12 L0 -40 L16 -12 L34 -30 L30 18 Q0 44 -30 18 Z", col, sw=6),
                path("M-12 0 Q0 24 12 0", None, stroke=centre, sw=5)]
    if kind == "sun":
        petals = [g(ellipse(0, -32, 13, 22, col, sw=4), transform=f"rotate({a})") for a in range(0, 360, 30)]
        return [petals, circle(0, 0, 24, centre, sw=5), circle(-7, -6, 3, C["sun"], stroke=None), circle(6, 4, 3, C["sun"], stroke=None)]
    if kind == "daisy":
        petals = [g(ellipse(0, -28, 10, 20, col, sw=4), transform=f"rotate({a})") for a in range(0, 360, 36)]
        return [petals, circle(0, 0, 16, centre, sw=4)]
    if kind == "bell":
        bells = [g(path("M-16 -14 Q0 -28 16 -14 L20 12 Q10 6 6 14 Q0 6 -6 14 Q-10 6 -20 12 Z", col, sw=5),
                   transform=f"translate({dx} {dy}) scale(0.8)") for dx, dy in ((-18, 8), (18, 0), (0, -22))]
        return [bells, circle(-18, 18, 4, centre, stroke=None)]
    # a spike of little blossoms
    return [circle(0, y, 14 - abs(y) * 0.05, col, sw=4) for y in range(36, -50, -14)] + \
           [circle(-6, y, 4, centre, stroke=None) for y in range(36, -50, -28)]


def flower_item(name):
    col, centre, kind = FLOWERS[name]
    stem = [path("M45 210 Q40 150 45 90", None, stroke=C["green_dark"], sw=14), path("M45 210 Q40 150 45 90", None, stroke=C["green"], sw=8),
            path("M44 170 Q14 150 10 120 Q38 128 44 158 Z", C["green"], sw=4), path("M46 140 Q76 124 82 96 Q56 104 46 130 Z", C["green"], sw=4)]
    return svg(90, 220, stem, g(flower_head(kind, col, centre), transform="translate(45 52)"))


for _name in FLOWERS:
    art(f"giftshop/flower_{_name}")(lambda n=_name: flower_item(n))


BOWS = {"red": C["red"], "purple": C["purple"], "blue": C["blue"]}


def bow(col, w=120, h=90):
    s = w / 120
    return svg(w, h, g(path("M60 44 C30 4 4 14 10 40 C14 62 40 60 60 44 Z", col, sw=6),
                       path("M60 44 C90 4 116 14 110 40 C106 62 80 60 60 44 Z", col, sw=6),
                       path("M54 48 L38 84 L50 80 L56 88 L62 50 Z", col, sw=5), path("M66 48 L82 84 L70 80 L64 88 L58 50 Z", col, sw=5),
                       circle(60, 44, 13, col, sw=6), shine(30, 28, 8, 5, 0.5), shine(90, 28, 8, 5, 0.5),
                       transform=f"scale({s})"))


for _name, _col in BOWS.items():
    art(f"giftshop/ribbon_{_name}")(lambda c=_col: bow(c))


@art("giftshop/wrapper_back")
def wrapper_back():
    # The inside of the paper cone, seen over its rim; drawn behind the flowers.
    return svg(200, 240, path("M14 40 Q100 -6 186 40 L100 236 Z", C["pink_light"], sw=6),
               path("M40 44 Q100 20 160 44", None, stroke=C["pink"], sw=5))


@art("giftshop/wrapper_front")
def wrapper_front():
    # The front of the cone, drawn over the flowers' stems, with a scalloped rim.
    rim = "M10 72 " + " ".join(f"Q{25 + i * 30} {48} {40 + i * 30} 72" for i in range(6))
    return svg(200, 240, path(rim + " L100 236 Z", C["pink"], sw=6),
               [circle(x, y, 7, C["white"], stroke=None, fill_opacity=0.7) for x, y in ((70, 110), (120, 120), (96, 160), (80, 140), (130, 96))],
               shine(64, 120, 8, 34, 0.35))


# ================================================================ the gift box, its lids and the gifts

BOX_DESIGNS = {1: (C["red"], C["yellow"], "dots"), 2: (C["blue"], C["white"], "stars"),
               3: (C["green"], C["yellow"], "hearts"), 4: (C["purple"], C["pink_light"], "stripes")}


def pattern(kind, col, x, y, w, h):
    if kind == "dots":
        return [circle(x + i, y + j, 9, col, stroke=None) for j in range(20, int(h), 44) for i in range(24 + (j // 44 % 2) * 22, int(w) - 10, 44)]
    if kind == "stars":
        return [poly(star_pts(x + i, y + j, 14, 6), col, stroke=None) for j in range(26, int(h), 50) for i in range(30 + (j // 50 % 2) * 25, int(w) - 10, 50)]
    if kind == "hearts":
        return [path(heart_d(x + i, y + j, 11), col, stroke=None) for j in range(24, int(h), 46) for i in range(28 + (j // 46 % 2) * 23, int(w) - 10, 46)]
    return [rect(x + i, y, 18, h, col, stroke=None, fill_opacity=0.8) for i in range(14, int(w) - 10, 46)]


@art("giftshop/box_back")
def box_back():
    # The inside of the open box: its back wall, seen over the front.
    return svg(300, 200, rect(14, 10, 272, 180, C["cream"], rx=10, sw=6), rect(30, 24, 240, 60, C["wood_light"], rx=6, stroke=None, fill_opacity=0.6))


def box_body(n):
    col, dots, kind = BOX_DESIGNS[n]
    return svg(300, 200, rect(8, 40, 284, 156, col, rx=12), pattern(kind, dots, 8, 40, 284, 156),
               rect(8, 40, 284, 156, None, rx=12), rect(130, 40, 40, 156, C["yellow"] if kind != "dots" else C["white"], sw=5),
               shine(50, 70, 26, 8, 0.4))


for _n in BOX_DESIGNS:
    art(f"giftshop/box_body_{_n}")(lambda n=_n: box_body(n))


def box_lid(col, band):
    return svg(320, 80, rect(6, 10, 308, 64, col, rx=14), rect(140, 10, 40, 64, band, sw=5), shine(60, 28, 30, 7, 0.45))


@art("giftshop/lid_pink")
def lid_pink():
    return box_lid(C["pink"], C["yellow"])


@art("giftshop/lid_blue")
def lid_blue():
    return box_lid(C["teal"], C["white"])


@art("giftshop/box_bow")
def box_bow():
    return bow(C["yellow"], 180, 135)


@art("giftshop/teddy")
def teddy():
    fur, light = C["wood"], C["wood_light"]
    return svg(140, 150, circle(30, 30, 20, fur), circle(110, 30, 20, fur), circle(30, 30, 9, light, stroke=None), circle(110, 30, 9, light, stroke=None),
               ellipse(70, 110, 46, 38, fur), ellipse(70, 116, 24, 20, light, stroke=None),
               circle(22, 118, 16, fur), circle(118, 118, 16, fur), circle(44, 140, 14, fur), circle(96, 140, 14, fur),
               circle(70, 56, 40, fur), ellipse(70, 70, 18, 13, light, sw=4),
               circle(56, 50, 5, OUT, stroke=None), circle(84, 50, 5, OUT, stroke=None), ellipse(70, 64, 7, 5, OUT, stroke=None),
               path("M62 74 Q70 82 78 74", None, sw=4), path(heart_d(70, 104, 9), C["red"], sw=3))


@art("giftshop/ball")
def ball():
    return svg(120, 120, circle(60, 60, 52, C["red"]), path("M12 52 Q60 80 108 52 L108 70 Q60 96 12 70 Z", C["white"], sw=5),
               path("M60 8 Q42 60 60 112", None, stroke=C["yellow"], sw=10), circle(60, 60, 52, None), shine(38, 32, 14, 8, 0.55))


@art("giftshop/toy_car")
def toy_car():
    return svg(160, 100, path("M10 74 L10 52 Q10 44 22 42 L44 40 L62 16 Q66 12 74 12 L114 12 Q122 12 126 20 L138 42 L146 46 Q152 50 152 60 L152 74 Z", C["orange"]),
               path("M70 22 L56 40 L92 40 L92 22 Z", C["sky_light"], sw=4), path("M102 22 L102 40 L128 40 L118 22 Z", C["sky_light"], sw=4),
               circle(44, 80, 17, C["hair_black"]), circle(44, 80, 7, C["grey_light"], sw=4), circle(120, 80, 17, C["hair_black"]),
               circle(120, 80, 7, C["grey_light"], sw=4), shine(30, 54, 12, 4, 0.5))


@art("giftshop/duck")
def duck():
    return svg(130, 110, path("M14 60 Q14 104 64 104 Q118 104 118 64 Q96 74 84 56 Q70 44 50 56 Q30 64 14 60 Z", C["yellow"]),
               circle(78, 36, 28, C["yellow"]), path("M102 34 L126 40 L102 48 Z", C["orange"], sw=5),
               circle(84, 30, 5, OUT, stroke=None), path("M40 74 Q60 90 80 74", None, stroke=C["orange"], sw=5), shine(66, 22, 8, 5, 0.55))


@art("giftshop/rocket")
def rocket():
    return svg(90, 160, path("M45 6 Q76 40 70 110 L20 110 Q14 40 45 6 Z", C["white"]), path("M45 6 Q60 22 64 40 L26 40 Q30 22 45 6 Z", C["red"], sw=5),
               circle(45, 66, 14, C["sky"], sw=5), path("M20 84 L4 124 L22 116 Z", C["red"], sw=5), path("M70 84 L86 124 L68 116 Z", C["red"], sw=5),
               path("M30 112 Q45 156 60 112 Z", C["orange"], sw=5), path("M38 112 Q45 138 52 112 Z", C["yellow"], stroke=None))


@art("giftshop/doll")
def doll():
    return svg(110, 160, path("M55 60 L88 150 L22 150 Z", C["purple"]), path("M30 118 L80 118", None, stroke=C["pink_light"], sw=6),
               circle(55, 40, 30, C["skin_light"]), path("M25 40 Q22 6 55 8 Q88 6 85 40 Q74 20 55 22 Q36 20 25 40 Z", C["hair_blond"], sw=5),
               circle(44, 42, 4, OUT, stroke=None), circle(66, 42, 4, OUT, stroke=None), path("M46 54 Q55 62 64 54", None, sw=4),
               circle(36, 52, 6, C["cheek"], stroke=None, fill_opacity=0.6), circle(74, 52, 6, C["cheek"], stroke=None, fill_opacity=0.6),
               path(heart_d(55, 6, 9), C["pink"], sw=3))


@art("giftshop/drum")
def drum():
    return svg(140, 130, rect(14, 40, 112, 84, C["red"], rx=8), ellipse(70, 40, 56, 18, C["cream"]),
               [line([(x, 52), (x + 20, 118)], stroke=C["yellow"], sw=6) for x in (24, 58, 92)],
               line([(34, 12), (76, 36)], stroke=C["brown"], sw=8), line([(108, 12), (66, 36)], stroke=C["brown"], sw=8),
               circle(34, 12, 8, C["yellow"], sw=3), circle(108, 12, 8, C["yellow"], sw=3))


# ================================================================ the register and the money


@art("giftshop/register_body")
def register_body():
    # The register's back and top: its slot at the top, its keys; the drawer is the front (drawn apart).
    keys = [rect(54 + (i % 3) * 34, 96 + (i // 3) * 26, 26, 18, [C["yellow"], C["green_light"], C["pink_light"]][i % 3], rx=5, sw=3)
            for i in range(6)]
    return svg(240, 200, path("M30 60 L210 60 L226 196 L14 196 Z", C["teal"]),
               rect(70, 44, 100, 22, C["grey_dark"], rx=8, sw=5), rect(84, 50, 72, 8, OUT, rx=4, stroke=None),
               rect(30, 80, 180, 74, C["teal_light"], rx=10, sw=5), keys,
               rect(156, 92, 42, 54, C["yellow"], rx=8, sw=4), rect(164, 100, 26, 10, C["orange"], rx=4, stroke=None),
               shine(60, 70, 30, 6, 0.4))


@art("giftshop/register_front")
def register_front():
    # The drawer across the bottom, in front of anything that drops into the register.
    return svg(240, 200, rect(10, 152, 220, 46, C["teal"], rx=10), rect(96, 166, 48, 14, C["yellow"], rx=7, sw=4))


def register_screen(icon):
    # The display on its post, the post's foot on the bottom edge.
    return svg(120, 110, rect(50, 60, 20, 48, C["grey"], sw=5), rect(6, 6, 108, 58, C["grey_dark"], rx=12),
               rect(16, 14, 88, 42, C["green_light"], rx=8, sw=4), icon)


@art("giftshop/register_screen_smile")
def register_screen_smile():
    return register_screen([circle(46, 32, 4, OUT, stroke=None), circle(74, 32, 4, OUT, stroke=None), path("M44 40 Q60 52 76 40", None, sw=4)])


@art("giftshop/register_screen_heart")
def register_screen_heart():
    return register_screen(path(heart_d(60, 36, 13), C["red"], sw=4))


@art("giftshop/register_screen_star")
def register_screen_star():
    return register_screen(poly(star_pts(60, 36, 16, 7), C["yellow"], sw=4))


@art("giftshop/money")
def money():
    # A green note with a gold coin on it.
    return svg(170, 100, rect(8, 10, 154, 80, C["green"], rx=12), rect(20, 22, 130, 56, C["green_light"], rx=8, sw=4),
               circle(85, 50, 24, C["yellow"], sw=5), poly(star_pts(85, 51, 13, 6), C["orange"], sw=3),
               circle(36, 50, 6, C["green"], stroke=None), circle(134, 50, 6, C["green"], stroke=None))


# ================================================================ the pop-up boxes


def popup_box(col, band):
    return svg(140, 130, rect(10, 20, 120, 106, col, rx=10), rect(58, 20, 24, 106, band, sw=5),
               path(heart_d(34, 74, 12), C["white"], sw=4), path(heart_d(106, 74, 12), C["white"], sw=4), shine(30, 40, 14, 5, 0.4))


@art("giftshop/popup_box_1")
def popup_box_1():
    return popup_box(C["purple"], C["yellow"])


@art("giftshop/popup_box_2")
def popup_box_2():
    return popup_box(C["orange"], C["teal"])


@art("giftshop/popup_lid")
def popup_lid():
    return svg(160, 50, rect(6, 8, 148, 36, C["pink"], rx=10), rect(68, 8, 24, 36, C["yellow"], sw=4), shine(40, 18, 16, 4, 0.5))


@art("giftshop/popup_toy")
def popup_toy():
    # The springy clown that the box hides: his spring, then a round smiling face.
    spring = [path(f"M50 {y} Q80 {y - 8} 50 {y - 16} Q20 {y - 24} 50 {y - 32}", None, stroke=C["grey_dark"], sw=6) for y in (150, 118)]
    return svg(100, 160, spring, circle(50, 44, 34, C["skin_light"]), circle(50, 54, 9, C["red"], sw=4),
               circle(38, 38, 4, OUT, stroke=None), circle(62, 38, 4, OUT, stroke=None), path("M36 64 Q50 74 64 64", None, sw=4),
               path("M18 30 Q50 -16 82 30 Q66 18 50 20 Q34 18 18 30 Z", C["green"], sw=5), circle(50, 4, 8, C["yellow"], sw=4))


# ================================================================ plants and vases


@art("giftshop/plant_1")
def plant_1():
    leaves = [g(ellipse(0, -46, 16, 44, C["green"], sw=5), transform=f"translate(70 110) rotate({a})") for a in (-50, -25, 0, 25, 50)]
    return svg(140, 190, leaves, path("M30 110 L110 110 L98 186 L42 186 Z", C["orange"], sw=6), rect(24, 104, 92, 18, C["red_dark"], rx=6, sw=5))


@art("giftshop/plant_2")
def plant_2():
    return svg(130, 200, rect(60, 30, 12, 100, C["green_dark"], sw=4), circle(66, 50, 40, C["green"], sw=6), circle(44, 80, 28, C["grass"], sw=5),
               circle(90, 84, 26, C["grass"], sw=5), path("M28 126 L102 126 L92 196 L38 196 Z", C["blue"], sw=6), rect(22, 120, 86, 16, C["navy"], rx=6, sw=5))


@art("giftshop/cactus")
def cactus():
    return svg(110, 170, path("M40 120 L40 40 Q40 16 56 16 Q72 16 72 40 L72 120 Z", C["green"]),
               path("M40 80 L24 80 Q12 80 12 66 L12 50", None, stroke=OUT, sw=20), path("M40 80 L24 80 Q12 80 12 66 L12 50", None, stroke=C["green"], sw=10),
               path("M72 70 L88 70 Q98 70 98 58 L98 44", None, stroke=OUT, sw=20), path("M72 70 L88 70 Q98 70 98 58 L98 44", None, stroke=C["green"], sw=10),
               flower(56, 14, C["pink"], 0.5), path("M20 116 L90 116 L82 166 L28 166 Z", C["yellow"], sw=6))


def vase(col, flowers):
    heads = [flower(x, y, c, 0.9) for x, y, c in flowers]
    return svg(140, 220, heads, path("M40 110 Q20 150 40 214 L100 214 Q120 150 100 110 Z", col), rect(46, 100, 48, 16, col, rx=6, sw=5),
               shine(50, 150, 7, 24, 0.4))


@art("giftshop/vase_1")
def vase_1():
    return vase(C["blue_light"], [(50, 50, C["red"]), (90, 40, C["yellow"]), (70, 20, C["pink"])])


@art("giftshop/vase_2")
def vase_2():
    return vase(C["yellow"], [(46, 44, C["purple"]), (94, 48, C["white"]), (70, 24, C["orange"])])


@art("giftshop/vase_3")
def vase_3():
    return vase(C["pink"], [(50, 40, C["blue"]), (90, 44, C["red"]), (70, 18, C["yellow"])])


# ================================================================ the shop sign, the pointer


def heart_bulbs(cols):
    """Eighteen bulbs along a heart."""
    out = []
    n = 16
    for i in range(n):
        t = 0.32 + i * (2 * math.pi - 0.64) / (n - 1)
        x = 100 + 4.6 * 16 * math.sin(t) ** 3
        y = 82 - 4.6 * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out.append(circle(x, y, 10, cols[i % len(cols)], sw=4))
    return out


@art("giftshop/sign_off")
def sign_off():
    # A heart of little bulbs on the wall; the lit picture shows over it.
    return svg(200, 190, rect(6, 6, 188, 178, C["white"], rx=30), heart_bulbs([C["grey_light"]]))


@art("giftshop/sign_on")
def sign_on():
    glow = path(heart_d(100, 96, 66), C["sun_light"], stroke=None, fill_opacity=0.7)
    return svg(200, 190, rect(6, 6, 188, 178, C["white"], rx=30), glow, heart_bulbs([C["red"], C["yellow"], C["pink"]]))


@art("giftshop/pointer")
def pointer():
    # A pointing hand, pointing down at what to do next: drawn finger up, then turned over, so the
    # fingertip is the picture's bottom edge (the pointer's pivot).
    return svg(110, 140, g(path("M36 10 Q36 0 46 0 Q56 0 56 10 L56 62 L62 62 Q64 52 72 52 Q80 52 80 62 L84 64 Q86 56 94 56 Q102 58 102 68 "
                              "L102 96 Q102 128 70 136 L60 138 Q34 136 24 110 L10 84 Q6 74 14 70 Q22 66 28 74 L36 86 Z", C["white"], sw=7),
               path("M56 62 L56 90", None, sw=4), path("M80 64 L80 92", None, sw=4), shine(46, 24, 5, 12, 0.5),
               transform="translate(0 140) scale(1 -1)"))


# ================================================================ the checklist's rows


@art("giftshop/task_bouquet")
def task_bouquet():
    # A wrapped bouquet with a bow: make a bouquet.
    return svg(200, 200, [flower(x, y, c, 1.4) for x, y, c in ((60, 60, C["red"]), (140, 56, C["yellow"]), (100, 36, C["pink"]), (80, 90, C["purple"]), (122, 90, C["blue"]))],
               path("M40 96 L160 96 L100 196 Z", C["pink"], sw=6), g(path("M100 128 C76 100 56 110 60 128 C64 144 84 142 100 128 Z", C["purple"], sw=5),
               path("M100 128 C124 100 144 110 140 128 C136 144 116 142 100 128 Z", C["purple"], sw=5), circle(100, 128, 10, C["purple"], sw=5)))


@art("giftshop/task_gift")
def task_gift():
    # A gift box with its lid and bow: pack a gift.
    return svg(200, 200, rect(30, 86, 140, 104, C["red"], rx=10), [circle(x, y, 7, C["yellow"], stroke=None) for x, y in ((56, 120), (144, 120), (56, 164), (144, 164))],
               rect(30, 86, 140, 104, None, rx=10), rect(88, 86, 24, 104, C["yellow"], sw=5),
               rect(20, 62, 160, 32, C["pink"], rx=10), rect(88, 62, 24, 32, C["yellow"], sw=5),
               path("M100 62 C70 20 40 34 50 56 C56 68 82 66 100 62 Z", C["yellow"], sw=5), path("M100 62 C130 20 160 34 150 56 C144 68 118 66 100 62 Z", C["yellow"], sw=5))


@art("giftshop/task_pay")
def task_pay():
    # A coin going into the register: pay.
    return svg(200, 200, path("M40 100 L160 100 L172 190 L28 190 Z", C["teal"]), rect(70, 88, 60, 18, C["grey_dark"], rx=7, sw=5),
               rect(46, 116, 108, 40, C["teal_light"], rx=8, sw=5), rect(30, 160, 140, 30, C["teal"], rx=8),
               circle(100, 46, 34, C["yellow"], sw=6), poly(star_pts(100, 47, 18, 8), C["orange"], sw=4),
               path("M100 84 L100 96", None, sw=6), poly([(90, 90), (110, 90), (100, 102)], OUT, stroke=None))


# ================================================================ the information pop-up's pages


@art("giftshop/howto")
def howto():
    """How the shop is played, one task a page and no words: a flower and a ribbon into the paper cone
    (a bouquet), a toy into the box and the lid on it (a gift), the money onto the register (paying)."""
    from . import popups as p

    pages = 3
    counter = [rect(300, 372, 760, 34, C["wood"], rx=12), rect(330, 406, 700, 110, C["pink_light"], sw=5)]
    # The bouquet: the rose and the red bow carried into the cone on the table.
    cone = [p.embed(wrapper_back(), 640, 150), p.embed(flower_item("rose"), 695, 100, s=0.8),
            p.embed(wrapper_front(), 640, 150), p.embed(bow(C["red"]), 674, 250, s=1.1)]
    bouquet = [counter, p.embed(flower_item("rose"), 90, 150, opacity=0.4),
               p.arrow([(190, 170), (380, 20), (640, 140)]),
               p.embed(bow(C["red"]), 90, 410, s=1.3, opacity=0.4),
               p.arrow([(260, 440), (450, 360), (660, 300)]),
               cone, p.hand(760, 330, angle=-15, s=0.8), p.tick(930, 180)]
    # The gift: the teddy into the open box, then the lid on top.
    box = [p.embed(box_back(), 560, 176), p.embed(teddy(), 640, 130, s=0.9), p.embed(box_body(1), 560, 176)]
    gift = [counter, p.embed(teddy(), 60, 200, s=0.9, opacity=0.4),
            p.arrow([(200, 250), (360, 120), (600, 190)]),
            box, p.embed(lid_pink(), 560, 40, s=1.0),
            p.embed(lid_pink(), 40, 430, s=0.8, opacity=0.4), p.arrow([(180, 420), (300, 60), (540, 70)]),
            p.hand(720, 150, angle=-10, s=0.8), p.tick(960, 160)]
    # Paying: the money carried onto the register, which swallows it.
    register = [p.embed(register_body(), 620, 172), p.embed(register_front(), 620, 172)]
    pay = [counter, p.embed(money(), 90, 250, opacity=0.4), p.arrow([(270, 270), (440, 90), (660, 150)]),
           register, p.embed(money(), 650, 96, s=0.8), p.hand(740, 190, angle=-10, s=0.8), p.tick(950, 170)]
    return {"giftshop/howto_1": p.page(1, pages, bouquet, backdrop=C["sky_light"]),
            "giftshop/howto_2": p.page(2, pages, gift, backdrop=C["sun_light"]),
            "giftshop/howto_3": p.page(3, pages, pay, backdrop=C["purple_light"])}
