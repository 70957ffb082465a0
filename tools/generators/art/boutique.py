"""The boutique: the shop, its racks and shelves, the changing rooms and their curtains, the catalogue
and its open book, the crown's stand, hats, handbags, shoes, the till, mirrors, lamps, plants, and the
pictures of the checklist's rows. Garments and the crown are clothes.py's."""

import math

from .clothes import unfolded_drawing
from .icons import icon_dress
from .palette import C
from .registry import art
from .shapes import heart_d, round_button, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad

W = 3600  # the room, 36 units
FLOOR = 860  # px from the top: the floor's surface (world y -3.2)

# The room's two sides: the women's in pink, the men's in blue.
WOMEN, MEN = "pink", "blue"


# ================================================================ the room

def wallpaper():
    out = [rect(0, 0, W, FLOOR, C["pink_light"], stroke=None)]
    out += [rect(x, 0, 70, FLOOR, C["white"], stroke=None, fill_opacity=0.45) for x in range(0, W, 140)]
    # Little hearts and stars between the stripes.
    for i, x in enumerate(range(105, W, 140)):
        for j, y in enumerate(range(90 + (i % 2) * 60, 560, 120)):
            if (i + j) % 2:
                out.append(path(heart_d(x, y, 9), C["pink"], stroke=None, fill_opacity=0.55))
            else:
                out.append(poly(star_pts(x, y, 10, 4), C["sun_light"], stroke=None))
    return out


def bunting_row(y):
    cols = [C["pink"], C["yellow"], C["teal"], C["purple"], C["blue_light"]]
    out = []
    for k, x0 in enumerate(range(0, W, 600)):
        x1 = x0 + 600
        out.append(path(f"M{x0} {y} Q{x0 + 300} {y + 60} {x1} {y}", None, sw=5))
        for i in range(1, 8):
            t = i / 8
            px = x0 + 600 * t
            py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + 60) + t * t * y
            out.append(poly([(px - 24, py), (px + 24, py), (px, py + 46)], cols[(i + k) % len(cols)], sw=4))
    return out


def shop_window(x, y, w, h):
    """A window onto the street, with an awning over it."""
    stripes = [rect(x - 30 + i * (w + 60) / 8, y - 70, (w + 60) / 8, 50, C["pink"] if i % 2 else C["white"], sw=4)
               for i in range(8)]
    scallops = [path(f"M{x - 30 + i * (w + 60) / 8} {y - 20} q{(w + 60) / 16} 30 {(w + 60) / 8} 0 Z",
                     C["pink"] if i % 2 else C["white"], sw=4) for i in range(8)]
    return [rect(x - 16, y - 16, w + 32, h + 32, C["white"], rx=14),
            rect(x, y, w, h, vgrad(f"bwin{x}", C["sky"], C["sky_light"]), rx=8, sw=5),
            path(f"M{x} {y + h * 0.75} Q{x + w * 0.3} {y + h * 0.55} {x + w * 0.6} {y + h * 0.7} Q{x + w * 0.85} {y + h * 0.6} {x + w} {y + h * 0.72} L{x + w} {y + h} L{x} {y + h} Z",
                 C["green"], stroke=None),
            circle(x + w * 0.8, y + h * 0.25, 34, C["sun"], sw=4),
            line([(x + w / 2, y), (x + w / 2, y + h)], stroke=C["white"], sw=12),
            rect(x - 16, y - 16, w + 32, h + 32, None, rx=14),
            stripes, scallops]


def wall_frame(cx, cy, picture):
    return [rect(cx - 90, cy - 110, 180, 220, C["wood"], rx=10),
            rect(cx - 70, cy - 90, 140, 180, C["cream"], sw=4), picture]


@art("boutique/background")
def background():
    return svg(W, 1080,
               wallpaper(),
               bunting_row(40),
               shop_window(1500, 150, 600, 330),
               wall_frame(760, 300, icon_dress(760, 300, 1.4, C["pink"])),
               wall_frame(2840, 300, [rect(2810, 250, 60, 100, C["blue"], rx=10, sw=5), poly([(2840, 262), (2826, 250), (2854, 250)], C["white"], sw=3),
                                      poly([(2840, 268), (2826, 258), (2826, 278)], C["red"], sw=3),
                                      poly([(2840, 268), (2854, 258), (2854, 278)], C["red"], sw=3)]),
               rect(0, 640, W, 220, C["pink"], stroke=None, fill_opacity=0.25),
               rect(-10, 630, W + 20, 20, C["wood_light"], sw=5),
               rect(0, FLOOR, W, 1080 - FLOOR, C["wood"], stroke=None),
               rect(-10, FLOOR - 20, W + 20, 26, C["white"], sw=5))


@art("boutique/floor")
def floor():
    # Planks with a soft rug in the middle.
    boards = [rect(0, 0, W, 220, C["wood"], stroke=None)]
    for r in range(3):
        y = r * 73
        boards.append(line([(0, y), (W, y)], stroke=C["brown"], sw=4))
        for x in range((r % 2) * 90, W, 180):
            boards.append(line([(x, y), (x, y + 73)], stroke=C["brown"], sw=4))
    rug = [ellipse(1800, 120, 700, 80, C["purple_light"], sw=6), ellipse(1800, 120, 600, 58, C["pink_light"], sw=4),
           [poly(star_pts(1800 + dx, 120, 16, 7), C["yellow"], sw=3) for dx in (-420, -210, 0, 210, 420)]]
    return svg(W, 220, boards, rug, rect(-10, -6, W + 20, 18, C["white"], sw=5))


# ================================================================ the racks

def rack(colour):
    """A clothes rack: a rail on two uprights with feet on wheels. The garment's hanger hooks on the
    rail at y 30."""
    w, h = 300, 480
    col = C[colour]
    return svg(w, h,
               rect(40, 24, 16, 420, C["grey"], rx=8, sw=5), rect(244, 24, 16, 420, C["grey"], rx=8, sw=5),
               rect(20, 20, 260, 20, C["grey_light"], rx=10, sw=5),
               circle(30, 30, 14, col, sw=4), circle(270, 30, 14, col, sw=4),
               rect(10, 436, 110, 20, col, rx=10, sw=5), rect(180, 436, 110, 20, col, rx=10, sw=5),
               [circle(x, 464, 12, C["grey_dark"], sw=4) for x in (22, 108, 192, 278)],
               shine(60, 26, 30, 4, 0.6))


art("boutique/rack_women")(lambda: rack(WOMEN))
art("boutique/rack_men")(lambda: rack(MEN))


def arrow(pointing_right):
    tri = [(62, 44), (112, 80), (62, 116)] if pointing_right else [(98, 44), (48, 80), (98, 116)]
    return round_button(C["yellow"], poly(tri, C["white"], sw=8))


art("boutique/arrow_left")(lambda: arrow(False))
art("boutique/arrow_right")(lambda: arrow(True))


# ================================================================ shelves, rail, stands

SHELF_BOARDS = (120, 260, 400)  # surfaces, px from the top of the shelves' picture


@art("boutique/shelves")
def shelves():
    w, h = 260, 440
    boards = [rect(6, y, w - 12, 20, C["wood_light"], rx=6, sw=5) for y in SHELF_BOARDS]
    brackets = [poly([(20, y + 20), (44, y + 20), (20, y + 48)], C["wood"], sw=4) for y in SHELF_BOARDS] + \
               [poly([(w - 20, y + 20), (w - 44, y + 20), (w - 20, y + 48)], C["wood"], sw=4) for y in SHELF_BOARDS]
    return svg(w, h, rect(16, 0, w - 32, h - 10, C["white"], rx=12, fill_opacity=0.7), brackets, boards)


@art("boutique/wall_rail")
def wall_rail():
    # A brass rail on two brackets with three hooks; a garment's hanger hangs from each hook's tip.
    return svg(440, 80,
               rect(10, 8, 30, 40, C["wood"], rx=6, sw=4), rect(400, 8, 30, 40, C["wood"], rx=6, sw=4),
               rect(20, 18, 400, 16, C["sun"], rx=8, sw=5), shine(100, 22, 40, 3, 0.6),
               [path(f"M{x} 32 L{x} 58 Q{x} 70 {x + 12} 66", None, stroke=C["grey_dark"], sw=6) for x in (100, 220, 340)])


@art("boutique/hook")
def hook():
    return svg(80, 90, circle(40, 18, 14, C["sun"], sw=5),
               path("M40 30 L40 62 Q40 80 58 74", None, stroke=C["grey_dark"], sw=7))


@art("boutique/hat_stand")
def hat_stand():
    # A pole with three pegs; each peg holds a hat by its crown.
    w, h = 200, 540
    pegs = [(38, 120), (162, 200), (38, 280)]
    return svg(w, h, rect(90, 40, 20, 470, C["wood"], rx=10, sw=5),
               ellipse(100, 516, 80, 18, C["brown"], sw=5), circle(100, 34, 18, C["sun"], sw=5),
               [line([(100, y), (x, y - 20)], stroke=C["brown"], sw=12) for x, y in pegs],
               [circle(x, y - 20, 10, C["sun"], sw=4) for x, y in pegs])


@art("boutique/shoe_bench")
def shoe_bench():
    # A low bench; its top board's surface is at y 20.
    return svg(260, 150, rect(20, 40, 24, 104, C["wood"], rx=6, sw=5), rect(216, 40, 24, 104, C["wood"], rx=6, sw=5),
               rect(30, 86, 200, 14, C["wood_light"], rx=6, sw=4),
               rect(6, 16, 248, 30, C["wood_light"], rx=10, sw=5), rect(10, 18, 240, 10, C["pink_light"], rx=5, stroke=None))


@art("boutique/bag_hooks")
def bag_hooks():
    return svg(380, 90, rect(6, 6, 368, 30, C["wood_light"], rx=12, sw=5),
               [path(f"M{x} 30 L{x} 60 Q{x} 78 {x + 16} 72", None, stroke=C["grey_dark"], sw=7) for x in (70, 190, 310)])


@art("boutique/crown_stand")
def crown_stand():
    # A white column with gold bands and a red cushion; the crown stands on the cushion at y 34.
    return svg(200, 250,
               rect(50, 60, 100, 170, C["white"], rx=10),
               [line([(x, 70), (x, 222)], stroke=C["grey"], sw=5) for x in (76, 100, 124)],
               rect(36, 220, 128, 26, C["sun"], rx=8, sw=5), rect(40, 52, 120, 20, C["sun"], rx=8, sw=5),
               path("M18 52 Q10 26 40 24 L160 24 Q190 26 182 52 Q100 66 18 52 Z", C["red"]),
               [circle(x, 54, 6, C["sun"], sw=3) for x in (24, 176)],
               shine(70, 34, 22, 5, 0.45))


# ================================================================ changing rooms

BOOTH_W, BOOTH_H = 540, 600


def booth(colour):
    """A changing room's frame and the back wall inside it; its curtain (478 x 516) hangs from the rod
    at y 46 and is drawn in front."""
    col = C[colour]
    return svg(BOOTH_W, BOOTH_H,
               rect(24, 40, BOOTH_W - 48, 540, C["cream"], rx=8),
               [rect(40 + i * 92, 60, 46, 510, C["white"], stroke=None, fill_opacity=0.5) for i in range(5)],
               rect(8, 30, 30, 560, col, rx=10, sw=5), rect(BOOTH_W - 38, 30, 30, 560, col, rx=10, sw=5),
               rect(0, 24, BOOTH_W, 28, C["sun"], rx=12, sw=5),
               path(f"M{BOOTH_W / 2 - 90} 26 Q{BOOTH_W / 2} -30 {BOOTH_W / 2 + 90} 26 Z", col, sw=5),
               poly(star_pts(BOOTH_W / 2, 6, 18, 8), C["yellow"], sw=4),
               rect(0, 580, BOOTH_W, 20, C["wood_light"], rx=6, sw=5))


art("boutique/booth_women")(lambda: booth(WOMEN))
art("boutique/booth_men")(lambda: booth(MEN))

CURTAIN_W, CURTAIN_H = 478, 516


def curtain_closed(colour, fold):
    col, dark = C[colour], C[fold]
    w, h = CURTAIN_W, CURTAIN_H
    folds = [path(f"M{x} 24 Q{x + 18} {h / 2} {x - 6} {h - 20}", None, stroke=dark, sw=6, stroke_opacity=0.6)
             for x in range(50, w, 64)]
    rings = [circle(x, 12, 10, C["sun"], sw=4) for x in range(24, w, 48)]
    hem = " ".join(f"Q{x - 16} {h + 4} {x - 32} {h - 14}" for x in range(int(w) - 4, 36, -32))
    return svg(w, h, path(f"M4 16 L{w - 4} 16 L{w - 4} {h - 14} {hem} L4 {h - 14} Z", col),
               folds, rings, rect(4, h - 40, w - 8, 18, C["sun"], rx=6, sw=4),
               poly(star_pts(w / 2, h / 2 - 30, 40, 17), C["yellow"], sw=5), shine(90, 80, 30, 70, 0.2))


def curtain_open(colour, fold):
    # Gathered to the left, as wide as the curtain's open collider (69 px), held by a gold tie.
    col, dark = C[colour], C[fold]
    h = CURTAIN_H
    return svg(90, h, path(f"M8 16 L80 16 Q60 {h * 0.45} 82 {h - 14} L8 {h - 14} Q20 {h * 0.45} 8 16 Z", col),
               [path(f"M{x} 24 Q{x + 6} {h / 2} {x} {h - 20}", None, stroke=dark, sw=5, stroke_opacity=0.6) for x in (30, 52)],
               circle(20, 12, 10, C["sun"], sw=4), circle(60, 12, 10, C["sun"], sw=4),
               rect(4, h * 0.48, 80, 20, C["sun"], rx=10, sw=4))


art("boutique/curtain_women_closed")(lambda: curtain_closed("purple", "purple_light"))
art("boutique/curtain_women_open")(lambda: curtain_open("purple", "purple_light"))
art("boutique/curtain_men_closed")(lambda: curtain_closed("teal", "teal_light"))
art("boutique/curtain_men_open")(lambda: curtain_open("teal", "teal_light"))


@art("boutique/stool")
def stool():
    return svg(160, 130, rect(30, 40, 18, 84, C["wood"], rx=6, sw=5), rect(112, 40, 18, 84, C["wood"], rx=6, sw=5),
               ellipse(80, 34, 72, 26, C["pink"]), ellipse(80, 28, 60, 16, C["pink_light"], stroke=None))


# ================================================================ mirrors, lamps, plants, sign

def mirror_glass(cx, cy, rx, ry, gid):
    return [ellipse(cx, cy, rx, ry, vgrad(gid, C["sky_light"], C["blue_light"])),
            path(f"M{cx - rx * 0.5} {cy - ry * 0.2} L{cx - rx * 0.1} {cy - ry * 0.6}", None, stroke=C["white"], sw=10, stroke_opacity=0.8),
            path(f"M{cx - rx * 0.45} {cy + ry * 0.15} L{cx + rx * 0.15} {cy - ry * 0.55}", None, stroke=C["white"], sw=6, stroke_opacity=0.6)]


@art("boutique/mirror_wall")
def mirror_wall():
    return svg(260, 340, ellipse(130, 170, 120, 160, C["sun"], sw=7), mirror_glass(130, 170, 96, 134, "mw"),
               [poly(star_pts(130 + 118 * math.cos(math.radians(a)), 170 + 158 * math.sin(math.radians(a)), 14, 6), C["pink"], sw=3)
                for a in range(0, 360, 60)])


@art("boutique/mirror_standing")
def mirror_standing():
    return svg(170, 360, rect(76, 250, 18, 90, C["wood"], rx=6, sw=5), ellipse(85, 344, 60, 12, C["brown"], sw=5),
               ellipse(85, 140, 74, 126, C["wood_light"], sw=6), mirror_glass(85, 140, 58, 108, "ms"))


def lamp(lit):
    glow = [ellipse(80, 200, 76, 40, C["sun_light"], stroke=None, fill_opacity=0.75)] if lit else []
    shade = C["sun"] if lit else C["pink"]
    return svg(160, 260, line([(80, 0), (80, 120)], stroke=C["grey_dark"], sw=5), glow,
               path("M30 190 Q30 126 80 120 Q130 126 130 190 Z", shade),
               circle(80, 196, 16, C["sun_light"] if lit else C["grey_light"], sw=4),
               rect(70, 112, 20, 14, C["sun"], rx=4, sw=4), shine(56, 150, 10, 18, 0.4))


art("boutique/lamp_off")(lambda: lamp(False))
art("boutique/lamp_on")(lambda: lamp(True))


def pot(cx, bottom, w, h, col):
    return [path(f"M{cx - w / 2} {bottom - h} L{cx + w / 2} {bottom - h} L{cx + w * 0.38} {bottom} L{cx - w * 0.38} {bottom} Z", col),
            rect(cx - w / 2 - 6, bottom - h - 6, w + 12, 18, col, rx=6, sw=5)]


@art("boutique/plant_big")
def plant_big():
    leaves = [g(path("M0 0 Q-30 -60 0 -130 Q30 -60 0 0 Z", C["green"] if i % 2 else C["green_dark"], sw=5),
                line([(0, -4), (0, -120)], stroke=C["green_light"], sw=3), transform=f"translate(90 190) rotate({a})")
              for i, a in enumerate((-60, -30, 0, 30, 60, -45, 45))]
    return svg(180, 320, leaves, pot(90, 314, 110, 120, C["teal"]), circle(90, 254, 10, C["white"], stroke=None, fill_opacity=0.5))


@art("boutique/plant_round")
def plant_round():
    flowers = [g(circle(0, 0, 14, C[c], sw=4), circle(0, 0, 5, C["yellow"], stroke=None), transform=f"translate({x} {y})")
               for x, y, c in ((50, 50, "pink"), (100, 40, "red"), (76, 80, "purple"), (36, 96, "pink"), (116, 90, "red"))]
    return svg(150, 220, circle(75, 76, 66, C["green"]), shine(50, 44, 20, 12, 0.3), flowers, pot(75, 214, 96, 90, C["orange"]))


@art("boutique/cactus")
def cactus():
    return svg(100, 150, rect(36, 20, 28, 90, C["green"], rx=14, sw=5),
               path("M36 70 L20 70 Q12 70 12 60 L12 40", None, stroke=C["green"], sw=14),
               path("M36 70 L20 70 Q12 70 12 60 L12 40", None, sw=4),
               circle(50, 18, 10, C["pink"], sw=4), pot(50, 146, 70, 40, C["blue"]))


@art("boutique/sign")
def sign():
    """The shop's hanging sign: a hanger between a dress and a crown."""
    return svg(560, 200, line([(120, 0), (120, 40)], stroke=C["grey_dark"], sw=5), line([(440, 0), (440, 40)], stroke=C["grey_dark"], sw=5),
               rect(20, 36, 520, 150, C["white"], rx=40, sw=7), rect(36, 52, 488, 118, C["pink_light"], rx=30, stroke=None),
               icon_dress(130, 112, 0.8, C["pink"]),
               g(path("M0 -40 L0 -58 Q0 -70 12 -70 Q24 -70 24 -58", None, stroke=C["grey_dark"], sw=6),
                 path("M-70 20 L0 -30 L70 20 Z", C["wood"], sw=6), transform="translate(280 120)"),
               g(path("M-40 30 L-46 -20 L-20 4 L0 -30 L20 4 L46 -20 L40 30 Z", C["sun"], sw=5),
                 rect(-42, 18, 84, 14, C["orange"], rx=5, sw=4), transform="translate(430 110)"))


# ================================================================ hats, bags, shoes

@art("boutique/hat_sun")
def hat_sun():
    return svg(190, 96, ellipse(95, 70, 88, 22, C["sun_light"]), path("M48 70 Q50 14 95 12 Q140 14 142 70 Z", C["sun_light"]),
               rect(50, 50, 90, 16, C["pink"], stroke=None), path("M48 70 Q50 14 95 12 Q140 14 142 70", None),
               circle(132, 56, 12, C["pink"], sw=4))


@art("boutique/hat_top")
def hat_top():
    return svg(150, 130, ellipse(75, 112, 68, 14, C["hair_black"]), rect(34, 14, 82, 98, C["hair_black"], rx=6),
               rect(34, 80, 82, 16, C["red"], stroke=None), rect(34, 14, 82, 98, None, rx=6), shine(52, 40, 6, 20, 0.3))


@art("boutique/hat_cap")
def hat_cap():
    return svg(170, 90, path("M20 74 Q20 10 86 8 Q150 10 150 74 Z", C["blue"]), path("M100 74 L166 74 Q168 88 150 86 L100 86 Z", C["blue"]),
               circle(86, 10, 8, C["white"], sw=4), poly(star_pts(80, 46, 16, 7), C["yellow"], sw=4))


@art("boutique/bag_red")
def bag_red():
    return svg(120, 130, path("M34 54 Q34 10 60 10 Q86 10 86 54", None, stroke=C["red_dark"], sw=8),
               rect(10, 50, 100, 74, C["red"], rx=18), path(heart_d(60, 86, 14), C["pink_light"], sw=4), shine(30, 64, 8, 12, 0.4))


@art("boutique/bag_yellow")
def bag_yellow():
    return svg(130, 130, path("M30 56 L40 10 L90 10 L100 56", None, stroke=C["orange"], sw=8),
               path("M10 50 L120 50 L108 124 L22 124 Z", C["yellow"]), circle(65, 86, 16, C["white"], sw=4),
               circle(65, 86, 6, C["orange"], stroke=None))


@art("boutique/bag_purple")
def bag_purple():
    return svg(140, 100, path("M30 40 Q70 -10 110 40", None, stroke=C["purple"], sw=6),
               rect(8, 36, 124, 58, C["purple"], rx=20), path("M8 56 Q70 80 132 56", None, stroke=C["purple_light"], sw=6),
               poly(star_pts(70, 64, 12, 5), C["sun"], sw=3))


def pair(shoe, w=160, h=70):
    return svg(w, h, g(shoe, transform="translate(4 0)"), g(shoe, transform=f"translate({w / 2 - 6} 0)"))


@art("boutique/shoes_red")
def shoes_red():
    one = [path("M6 50 Q10 26 40 28 L62 40 L66 56 L8 60 Z", C["red"]), rect(60, 40, 8, 24, C["red_dark"], rx=3, sw=3),
           circle(28, 32, 6, C["pink_light"], sw=3)]
    return pair(one)


@art("boutique/shoes_sneakers")
def shoes_sneakers():
    one = [path("M6 48 Q6 20 34 22 Q50 24 70 42 L70 56 L6 56 Z", C["teal"]), rect(4, 52, 70, 10, C["white"], rx=5, sw=4),
           line([(26, 30), (38, 30)], stroke=C["white"], sw=3), line([(26, 38), (42, 38)], stroke=C["white"], sw=3)]
    return pair(one)


@art("boutique/shoes_boots")
def shoes_boots():
    one = [path("M16 8 L44 8 L46 52 L70 56 L70 70 L12 70 Z", C["brown"]), rect(12, 8, 34, 12, C["brown_dark"], rx=4, sw=4),
           shine(26, 34, 5, 12, 0.35)]
    return pair(one, 170, 80)


@art("boutique/shoes_black")
def shoes_black():
    one = [path("M6 50 Q6 30 30 30 L50 32 Q70 40 70 54 L70 60 L6 60 Z", C["hair_black"]), shine(40, 40, 10, 4, 0.5)]
    return pair(one)


# ================================================================ till, counter, catalogue

@art("boutique/counter")
def counter():
    # The top's surface is at y 22.
    return svg(320, 240, rect(14, 40, 292, 196, C["white"], rx=12),
               [rect(34 + i * 90, 66, 72, 150, C["pink_light"], rx=10, sw=4) for i in range(3)],
               rect(4, 14, 312, 32, C["wood_light"], rx=10, sw=5), path(heart_d(160, 140, 18), C["pink"], sw=4))


@art("boutique/till")
def till():
    return svg(180, 160, rect(14, 70, 152, 84, C["teal"], rx=14), rect(34, 18, 112, 56, C["teal_light"], rx=10),
               rect(48, 28, 84, 24, C["green_light"], rx=6, sw=4),
               [rect(30 + (i % 4) * 32, 86 + (i // 4) * 26, 24, 18, C["white"], rx=5, sw=3) for i in range(8)],
               rect(24, 140, 132, 12, C["grey_dark"], rx=4, sw=3), circle(150, 40, 10, C["red"], sw=4))


@art("boutique/catalogue")
def catalogue():
    """The closed catalogue, standing on its little easel: a dress on its cover."""
    return svg(150, 190, line([(30, 184), (50, 120)], stroke=C["brown"], sw=8), line([(120, 184), (100, 120)], stroke=C["brown"], sw=8),
               rect(22, 10, 106, 140, C["purple"], rx=10), rect(34, 22, 82, 116, C["pink_light"], rx=6, sw=4),
               icon_dress(75, 78, 0.7, C["pink"]), poly(star_pts(104, 34, 10, 4), C["yellow"], sw=3),
               rect(18, 148, 114, 10, C["wood"], rx=4, sw=4))


@art("boutique/catalogue_book")
def catalogue_book():
    """The catalogue open over the room: every outfit on its pages, the women's on the left and the
    men's on the right, and the crown; the red button shows where it closes."""
    w, h = 1300, 820
    pages = [rect(20, 30, w / 2 - 20, h - 60, C["cream"], rx=24), rect(w / 2, 30, w / 2 - 20, h - 60, C["cream"], rx=24),
             rect(w / 2 - 10, 20, 20, h - 40, C["purple"], rx=8, sw=4)]
    cover = rect(0, 10, w, h - 20, C["purple"], rx=36)
    shown = []
    for female, x0 in ((True, 60), (False, w / 2 + 40)):
        for i in range(5):
            gw, gh, body = unfolded_drawing(female, i + 1)
            col, row = i % 3, i // 3
            cx = x0 + 95 + col * 190
            cy = 80 + row * 340
            s = min(170 / gw, 290 / gh)
            shown.append(rect(cx - 88, cy - 10, 176, 310, C["white"], rx=16, sw=4))
            shown.append(g(body, transform=f"translate({cx - gw * s / 2} {cy}) scale({s})"))
    crown = g(path("M-40 30 L-46 -20 L-20 4 L0 -30 L20 4 L46 -20 L40 30 Z", C["sun"], sw=5),
              rect(-42, 18, 84, 14, C["orange"], rx=5, sw=4), transform=f"translate({w / 2 + 40 + 95 + 2 * 190} 560) scale(1.3)")
    close = g(circle(0, 0, 40, C["red"], sw=6), line([(-16, -16), (16, 16)], stroke=C["white"], sw=9),
              line([(16, -16), (-16, 16)], stroke=C["white"], sw=9), transform=f"translate({w - 40} 40)")
    return svg(w, h, cover, pages, shown, crown, close)


# ================================================================ the checklist

@art("boutique/list_button")
def list_button():
    """The checklist's button: a clipboard with ticks."""
    return round_button(C["pink"], [rect(46, 36, 68, 88, C["white"], rx=8, sw=6), rect(64, 28, 32, 16, C["sun"], rx=6, sw=5),
                                    path("M56 62 L64 70 L78 54", None, stroke=C["green_dark"], sw=6),
                                    path("M56 92 L64 100 L78 84", None, stroke=C["green_dark"], sw=6),
                                    line([(86, 64), (102, 64)], sw=5), line([(86, 94), (102, 94)], sw=5)])


def task_frame(body):
    return svg(240, 240, rect(8, 8, 224, 224, C["white"], rx=36, sw=6), body)


def little_figure(skin, hair, outfit):
    """A figure's head and shoulders over an outfit drawn below."""
    return [outfit, circle(120, 70, 40, C[skin]), path("M80 64 Q84 24 120 24 Q156 24 160 64 Q140 44 120 46 Q100 44 80 64 Z", C[hair]),
            circle(106, 72, 5, C["outline"], stroke=None), circle(134, 72, 5, C["outline"], stroke=None),
            path("M108 88 Q120 98 132 88", None, sw=4)]


@art("boutique/task_woman")
def task_woman():
    gown = [path("M90 110 Q120 126 150 110 L156 130 L148 160 L188 220 Q120 236 52 220 L92 160 L84 130 Z", C["white"]),
            rect(90, 150, 60, 12, C["pink"], rx=6, sw=4)]
    sparkles = [poly(star_pts(x, y, 12, 5), C["yellow"], sw=3) for x, y in ((40, 60), (200, 80), (196, 170))]
    return task_frame(little_figure("skin_light", "hair_brown", gown) + sparkles)


@art("boutique/task_man")
def task_man():
    suit_ = [rect(76, 108, 88, 120, C["hair_black"], rx=20), poly([(104, 108), (136, 108), (120, 150)], C["white"], sw=4),
             poly([(120, 118), (106, 110), (106, 126)], C["outline"], sw=3), poly([(120, 118), (134, 110), (134, 126)], C["outline"], sw=3)]
    sparkles = [poly(star_pts(x, y, 12, 5), C["yellow"], sw=3) for x, y in ((40, 60), (200, 80), (40, 170))]
    return task_frame(little_figure("skin_tan", "hair_black", suit_) + sparkles)


@art("boutique/task_crown")
def task_crown():
    head = little_figure("skin_light", "hair_brown", rect(80, 112, 80, 110, C["pink"], rx=20))
    crown = g(path("M-40 30 L-46 -20 L-20 4 L0 -30 L20 4 L46 -20 L40 30 Z", C["sun"], sw=5),
              rect(-42, 18, 84, 14, C["orange"], rx=5, sw=4), transform="translate(120 8) scale(0.9)")
    return task_frame([head, crown])


# ================================================================ how to play

@art("boutique/howto")
def howto():
    """How the shop is played, one task a page and no words: a dress from the rack carried onto the
    woman, a shirt and trousers onto the man, the crown from its stand onto a head."""
    from . import popups as p
    from .clothes import crown, unfolded

    pages = 3
    rack_rail = [rect(40, 90, 300, 16, C["grey_light"], rx=8, sw=5), rect(60, 100, 14, 300, C["grey"], rx=7, sw=4),
                 rect(306, 100, 14, 300, C["grey"], rx=7, sw=4)]
    dress = [rack_rail, p.embed(unfolded(True, 2), 96, 92, s=1.0, opacity=0.45),
             p.arrow([(250, 220), (470, 60), (690, 170)]),
             # The woman: long hair behind her head, and her new yellow dress's skirt.
             rect(700, 190, 120, 130, C["hair_brown"], rx=40, sw=5),
             p.person(760, 470, s=1.0, shirt=C["yellow"], hair=C["hair_brown"]),
             poly([(712, 350), (808, 350), (836, 430), (684, 430)], C["yellow"], sw=5),
             p.hand(850, 260, angle=-15, s=0.8), p.tick(950, 140)]
    suit = [rack_rail, p.embed(unfolded(False, 2), 92, 92, s=0.9, opacity=0.45),
            p.arrow([(250, 220), (470, 60), (690, 170)]),
            p.person(760, 470, s=1.0, shirt=C["green"], skin=C["skin_tan"], hair=C["hair_black"]),
            p.hand(850, 260, angle=-15, s=0.8), p.tick(950, 140)]
    stand = p.embed(crown_stand(), 60, 220, s=1.0)
    crowned = [stand, p.embed(crown(), 90, 130, s=1.0, opacity=0.45),
               p.arrow([(210, 150), (450, 20), (700, 100)]),
               rect(700, 190, 120, 130, C["hair_brown"], rx=40, sw=5),
               p.person(760, 470, s=1.0, shirt=C["pink"], hair=C["hair_brown"]),
               poly([(712, 350), (808, 350), (836, 430), (684, 430)], C["pink"], sw=5),
               p.embed(crown(), 690, 84, s=1.0), p.hand(860, 200, angle=-15, s=0.8), p.tick(960, 120)]
    return {"boutique/howto_1": p.page(1, pages, dress, backdrop=C["pink_light"]),
            "boutique/howto_2": p.page(2, pages, suit, backdrop=C["sky_light"]),
            "boutique/howto_3": p.page(3, pages, crowned, backdrop=C["sun_light"])}
