"""The dining room: the room, its furniture, food, machines and music."""

import math
import random

from .icons import icon_note
from .palette import C
from .registry import art
from .scenery import cloud
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad

# ================================================================ dining room
def planks(x, y, w, h, col, dark, step=160, vertical=False):
    out = [rect(x, y, w, h, col, stroke=None)]
    rows = max(1, int(h // 60))
    rh = h / rows
    for r in range(rows):
        yy = y + r * rh
        out.append(line([(x, yy), (x + w, yy)], stroke=dark, sw=4))
        off = (r % 2) * step / 2
        xx = x + off
        while xx < x + w:
            out.append(line([(xx, yy), (xx, yy + rh)], stroke=dark, sw=4))
            xx += step
    return out


def room_window(x, y, w, h):
    return [rect(x - 20, y - 20, w + 40, h + 40, C["white"], rx=16),
            rect(x, y, w, h, vgrad(f"win{x}", C["sky"], C["sky_light"]), rx=8, sw=5),
            cloud(x + w * 0.15, y + h * 0.15, w * 0.45, h * 0.2),
            path(f"M{x} {y + h} Q{x + w * 0.3} {y + h * 0.7} {x + w * 0.55} {y + h * 0.78} Q{x + w * 0.8} {y + h * 0.7} {x + w} {y + h * 0.82} L{x + w} {y + h} Z",
                 C["green"], stroke=None),
            line([(x + w / 2, y), (x + w / 2, y + h)], stroke=C["white"], sw=12),
            line([(x, y + h / 2), (x + w, y + h / 2)], stroke=C["white"], sw=12),
            rect(x - 20, y - 20, w + 40, h + 40, None, rx=16),
            rect(x - 60, y - 50, w + 120, 24, C["brown"], rx=12, sw=5)]


# A window's curtain, hung from its top edge (the scene pivots it there, so it sways from the rail).
# The left one; the scene flips it for the right side. 110 x 410 px, the rail at the top, the window's
# edge at x 55.
def window_curtain(col):
    return svg(110, 410, path("M5 5 L95 5 Q75 205 105 405 L5 405 Z", col),
               rect(25, 222, 60, 16, C["yellow"], rx=8, sw=4))


def wall_picture():
    return svg(150, 190, g(rect(-70, -90, 140, 180, C["wood"], rx=8), rect(-52, -72, 104, 144, C["sky_light"], sw=4),
                           circle(0, -10, 28, C["yellow"], sw=4), path("M-52 60 L-20 20 L10 50 L30 30 L52 60 Z", C["green"], sw=4),
                           transform="translate(75 95)"))


@art("dining/background")
def dining_background():
    W = 3600
    stripes = [rect(x, 0, 60, 860, C["white"], stroke=None, fill_opacity=0.35) for x in range(0, W, 120)]
    return svg(W, 1080, rect(0, 0, W, 860, C["sun_light"], stroke=None), stripes,
               rect(0, 600, W, 260, C["orange"], stroke=None, fill_opacity=0.25),
               rect(-10, 590, W + 20, 20, C["wood_light"], sw=5),
               room_window(500, 170, 460, 340), room_window(1570, 170, 460, 340), room_window(2640, 170, 460, 340),
               planks(0, 860, W, 220, C["wood"], C["brown"]),
               rect(-10, 840, W + 20, 26, C["white"], sw=5))


@art("dining/wall_decorations")
def wall_decorations():
    # The curtains and the pictures hang in front of the room's background as objects of their own,
    # so that each answers a tap.
    out = {f"dining/curtain_{name}": window_curtain(C[name]) for name in ("red", "teal", "purple")}
    out["dining/wall_picture"] = wall_picture()
    return out


@art("dining/floor")
def dining_floor():
    return svg(3600, 220, planks(0, 0, 3600, 220, C["wood"], C["brown"]), rect(-10, -6, 3620, 18, C["white"], sw=5))


@art("dining/table")
def dining_table():
    return svg(720, 320,
               rect(60, 60, 30, 250, C["brown"], sw=6), rect(630, 60, 30, 250, C["brown"], sw=6),
               rect(140, 60, 26, 220, C["brown_dark"], sw=5), rect(554, 60, 26, 220, C["brown_dark"], sw=5),
               rect(10, 20, 700, 50, C["wood"], rx=14, sw=7),
               rect(30, 62, 660, 50, C["red"], sw=5),
               [path(f"M{x} 112 Q{x + 22} 132 {x + 44} 112 Z", C["white"], sw=4) for x in range(30, 690, 44)],
               rect(10, 20, 700, 18, C["wood_light"], rx=9, stroke=None))


@art("dining/chair")
def dining_chair():
    # Side view, back on the left; the seat top sits at y 210.
    return svg(220, 360, rect(20, 10, 32, 340, C["wood"], rx=10, sw=6),
               rect(20, 10, 32, 200, C["red"], rx=10, sw=6), rect(44, 40, 16, 150, C["red_dark"], stroke=None, fill_opacity=0.4),
               rect(160, 210, 28, 140, C["wood"], rx=8, sw=6),
               rect(14, 196, 196, 36, C["wood_light"], rx=14, sw=6), rect(24, 182, 176, 22, C["red"], rx=11, sw=5))


@art("dining/sofa")
def dining_sofa():
    return svg(640, 320,
               rect(50, 270, 30, 40, C["brown_dark"], sw=5), rect(560, 270, 30, 40, C["brown_dark"], sw=5),
               rect(60, 20, 520, 200, C["teal"], rx=50),
               rect(20, 150, 600, 130, C["teal"], rx=40),
               rect(80, 160, 230, 70, C["teal_light"], rx=26, sw=5), rect(330, 160, 230, 70, C["teal_light"], rx=26, sw=5),
               rect(4, 110, 90, 180, C["teal"], rx=40), rect(546, 110, 90, 180, C["teal"], rx=40),
               rect(130, 60, 110, 90, C["yellow"], rx=26, sw=5, transform="rotate(-8 185 105)"),
               rect(400, 60, 110, 90, C["pink"], rx=26, sw=5, transform="rotate(8 455 105)"))


# Lipsticks: a gold tube with the colour showing as a slanted stick; the cap is a separate item that
# slides over the stick, so the tube's top (y 0-70) is what the cap hides.
LIPSTICKS = {"purple": "lip_purple", "pink": "lip_pink", "red": "lip_red", "blue": "lip_blue"}


def lipstick(colour):
    return svg(60, 180, path("M16 70 L16 22 Q30 2 44 12 L44 70 Z", C[colour], sw=5),
               shine(22, 26, 5, 16, 0.5),
               rect(10, 66, 40, 30, C["sun"], rx=4, sw=5),
               rect(6, 92, 48, 84, C[colour], rx=8, sw=6), shine(14, 104, 6, 26, 0.45))


def lipstick_cap(colour):
    return svg(60, 90, rect(6, 4, 48, 82, C[colour], rx=10, sw=6), rect(6, 62, 48, 12, C["sun"], stroke=None),
               shine(14, 14, 6, 22, 0.45))


for _name, _colour in LIPSTICKS.items():
    art(f"dining/lipstick_{_name}")(lambda c=_colour: lipstick(c))
    art(f"dining/lipstick_cap_{_name}")(lambda c=_colour: lipstick_cap(c))


@art("dining/plate")
def plate():
    return svg(200, 70, ellipse(100, 38, 92, 26, C["white"]), ellipse(100, 36, 58, 15, C["grey_light"], sw=4),
               path("M14 40 Q100 78 186 40", None, stroke=C["blue_light"], sw=5))


@art("dining/fork")
def fork():
    return svg(50, 180, rect(18, 70, 14, 104, C["grey"], rx=7, sw=5),
               path("M8 6 L8 54 Q8 76 25 76 Q42 76 42 54 L42 6", C["grey"], sw=5),
               line([(19, 8), (19, 46)], sw=4), line([(31, 8), (31, 46)], sw=4))


@art("dining/spoon")
def spoon():
    return svg(50, 180, rect(18, 64, 14, 110, C["grey"], rx=7, sw=5), ellipse(25, 36, 20, 30, C["grey"]),
               shine(19, 28, 6, 12, 0.6))


@art("dining/knife")
def knife():
    return svg(50, 180, rect(17, 96, 16, 78, C["brown"], rx=7, sw=5),
               path("M18 100 L18 10 Q36 14 34 60 L32 100 Z", C["grey_light"], sw=5))


@art("dining/apple")
def apple():
    return svg(100, 110, path("M50 26 C20 10 0 40 8 70 C16 100 38 104 50 96 C62 104 84 100 92 70 C100 40 80 10 50 26 Z", C["red"]),
               path("M50 28 Q48 12 56 4", None, stroke=C["brown"], sw=6), path("M56 16 Q72 0 84 12 Q70 24 56 16 Z", C["green"], sw=4),
               shine(28, 46, 8, 14, 0.5))


@art("dining/banana")
def banana():
    return svg(170, 90, path("M10 22 Q40 80 100 76 Q146 72 160 38 Q150 44 130 50 Q80 62 40 30 Q26 18 10 22 Z", C["yellow"]),
               path("M10 22 L4 12 L14 8 L20 20", C["brown"], sw=4), path("M40 40 Q80 66 140 52", None, stroke=C["orange"], sw=4),
               circle(160, 38, 4, C["brown_dark"], stroke=None))


@art("dining/sandwich")
def sandwich():
    return svg(170, 110,
               path("M12 70 L86 20 L160 70 Z", C["wood_light"]),
               path("M16 72 Q40 60 60 74 Q80 60 100 74 Q120 60 140 74 Q150 66 162 72 L162 82 L12 82 Z", C["green"], sw=5),
               rect(12, 78, 150, 12, C["red"], rx=6, sw=5), rect(12, 86, 150, 14, C["yellow"], rx=6, sw=5),
               rect(8, 94, 158, 14, C["wood_light"], rx=7, sw=5))


@art("dining/cake_slice")
def cake_slice():
    return svg(150, 130, poly([(10, 50), (130, 20), (140, 60), (140, 116), (10, 116)], C["cream"]),
               rect(10, 74, 130, 12, C["pink"], stroke=None), poly([(10, 50), (130, 20), (140, 60), (14, 60)], C["pink"]),
               path("M14 58 Q24 76 34 60 Q44 74 54 60 Q64 76 74 60", None, stroke=C["pink"], sw=10),
               circle(84, 24, 12, C["red"], sw=4), path("M84 12 Q88 2 96 0", None, stroke=C["green_dark"], sw=4),
               poly([(10, 50), (130, 20), (140, 60), (140, 116), (10, 116)], None))


@art("dining/soup_bowl")
def soup_bowl():
    return svg(190, 120, ellipse(95, 40, 84, 22, C["orange"]),
               path("M11 40 Q20 112 95 112 Q170 112 179 40 Z", C["blue"]),
               path("M30 70 Q95 96 160 70", None, stroke=C["white"], sw=6), ellipse(95, 40, 70, 14, C["orange"], sw=4),
               circle(70, 38, 6, C["green"], sw=3), circle(110, 42, 5, C["red"], sw=3),
               [path(f"M{x} 14 Q{x - 8} 4 {x} -6", None, stroke=C["white"], sw=4, stroke_opacity=0.8) for x in (80, 110)])


@art("dining/bottle")
def bottle():
    return svg(100, 260, path("M36 26 L64 26 L64 70 Q92 90 92 128 L92 236 Q92 252 76 252 L24 252 Q8 252 8 236 L8 128 Q8 90 36 70 Z",
                              C["green_light"], fill_opacity=0.95),
               rect(12, 140, 76, 70, C["orange"], rx=6, sw=5), circle(50, 175, 20, C["yellow"], sw=4),
               path("M40 170 Q50 150 60 170 Q50 190 40 170 Z", C["orange"], sw=3),
               shine(24, 120, 6, 20, 0.6))


@art("dining/bottle_cap")
def bottle_cap():
    return svg(50, 36, rect(4, 4, 42, 28, C["red"], rx=6, sw=5), [line([(12 + i * 9, 8), (12 + i * 9, 28)], stroke=C["red_dark"], sw=3) for i in range(4)])


@art("dining/glass")
def glass():
    # The liquid is a separate sliced sprite drawn behind the glass between x 16..84, y 24..124.
    return svg(100, 140, path("M6 6 L94 6 L84 128 Q82 134 74 134 L26 134 Q18 134 16 128 Z", C["sky_light"], fill_opacity=0.35),
               ellipse(50, 8, 44, 4, C["white"], stroke=None, fill_opacity=0.6),
               poly([(20, 20), (30, 20), (34, 116), (26, 116)], C["white"], stroke=None, fill_opacity=0.55))


@art("dining/liquid_water")
def liquid_water():
    # Sliced: 10 px border; stretch to any fill level.
    return svg(40, 40, rect(0, 0, 40, 40, C["blue_light"], rx=8, stroke=None), rect(0, 0, 40, 8, C["white"], rx=4, stroke=None, fill_opacity=0.6))


@art("dining/liquid_juice")
def liquid_juice():
    return svg(40, 40, rect(0, 0, 40, 40, C["orange"], rx=8, stroke=None), rect(0, 0, 40, 8, C["yellow"], rx=4, stroke=None, fill_opacity=0.8))


@art("dining/kitchen_counter")
def kitchen_counter():
    # Things stand on the worktop at y 12; two cupboard doors and a drawer row below it.
    doors = [rect(x, 70, 196, 66, C["teal_light"], rx=8, sw=5) for x in (26, 258)]
    knobs = [circle(x, 103, 8, C["yellow"], sw=4) for x in (206, 274)]
    drawers = [rect(x, 38, 196, 26, C["teal_light"], rx=6, sw=5) for x in (26, 258)]
    pulls = [rect(x, 47, 40, 8, C["grey"], rx=4, sw=3) for x in (104, 336)]
    return svg(480, 150, rect(12, 24, 456, 120, C["teal"], rx=10), drawers, pulls, doors, knobs,
               rect(4, 6, 472, 26, C["wood"], rx=10), rect(8, 8, 464, 8, C["wood_light"], rx=4, stroke=None))


@art("dining/water_lever_open")
def water_lever_open():
    # The lever pushed over to the right: water runs.
    return svg(90, 90, rect(36, 10, 18, 44, C["blue"], rx=9, sw=5, transform="rotate(35 45 45)"),
               circle(45, 45, 16, C["grey"], sw=5), circle(45, 45, 5, C["outline"], stroke=None))


@art("dining/water_dispenser")
def water_dispenser():
    # Tap spout at (150, 300); a glass stands on the drip tray (top at y 440).
    return svg(300, 580,
               rect(80, 6, 140, 150, C["blue_light"], rx=40, fill_opacity=0.85), rect(120, 150, 60, 20, C["blue"], sw=5),
               shine(110, 50, 10, 30, 0.6),
               rect(30, 160, 240, 410, C["white"], rx=24),
               rect(70, 240, 160, 230, C["grey_light"], rx=16, sw=5),
               rect(130, 248, 40, 40, C["grey"], rx=8, sw=5), rect(142, 286, 16, 18, C["grey_dark"], sw=4),
               rect(84, 440, 132, 22, C["grey"], rx=8, sw=5),
               circle(80, 200, 12, C["blue"], sw=4), circle(120, 200, 12, C["red"], sw=4),
               rect(30, 520, 240, 50, C["blue"], rx=12))


@art("dining/water_lever")
def water_lever():
    # Pivot at the centre: the knob end is up-left, the hinge at the centre.
    return svg(90, 90, rect(36, 10, 18, 44, C["blue"], rx=9, sw=5, transform="rotate(-35 45 45)"),
               circle(45, 45, 16, C["grey"], sw=5), circle(45, 45, 5, C["outline"], stroke=None))


def fridge_body(open_):
    out = [rect(10, 10, 300, 580, C["white"], rx=30)]
    if open_:
        out += [rect(30, 30, 260, 540, C["sky_light"], rx=18, sw=5)]
        for y in (160, 290, 420):
            out.append(rect(34, y, 252, 12, C["white"], rx=4, sw=4))
        # Only the fridge's light; what stands on its shelves is the room's own food, which can be taken.
        out += [ellipse(160, 60, 60, 14, C["sun_light"], stroke=None, fill_opacity=0.7),
                rect(60, 470, 200, 80, C["white"], rx=14, sw=4, fill_opacity=0.5)]
        out += [path("M310 30 L340 50 L340 570 L310 580 Z", C["grey_light"])]
    else:
        out += [line([(14, 210), (306, 210)], sw=6), rect(40, 90, 18, 90, C["grey"], rx=9, sw=5), rect(40, 250, 18, 120, C["grey"], rx=9, sw=5),
                circle(230, 110, 18, C["red"], sw=4), rect(200, 300, 50, 36, C["yellow"], rx=6, sw=4, transform="rotate(10 225 318)"),
                shine(260, 400, 12, 80, 0.5)]
    return out


@art("dining/fridge")
def fridge():
    return {"dining/fridge_closed": svg(360, 600, fridge_body(False)),
            "dining/fridge_open": svg(360, 600, fridge_body(True))}


@art("dining/cupboard")
def cupboard():
    body = svg(320, 420, rect(10, 10, 300, 400, C["wood"], rx=16), rect(30, 30, 260, 340, C["brown_dark"], rx=8, sw=5),
               rect(34, 190, 252, 14, C["wood_light"], sw=4), rect(30, 380, 260, 20, C["wood_light"], rx=6, sw=4))
    closed = svg(280, 360, rect(6, 6, 268, 348, C["wood_light"], rx=10),
                 rect(30, 30, 220, 300, C["wood"], rx=10, sw=5), circle(240, 180, 12, C["yellow"], sw=4))
    opened = svg(70, 380, poly([(6, 6), (64, 30), (64, 350), (6, 374)], C["wood_light"]), circle(46, 190, 9, C["yellow"], sw=4))
    return {"dining/cupboard_body": body, "dining/cupboard_door_closed": closed, "dining/cupboard_door_open": opened}


@art("dining/fruit_basket")
def fruit_basket():
    weave = [line([(x, 86), (x - 10, 146)], stroke=C["brown"], sw=4) for x in range(50, 240, 26)]
    return svg(280, 160, circle(90, 70, 32, C["red"]), circle(140, 58, 34, C["orange"]), circle(190, 72, 30, C["green"]),
               path("M110 60 Q150 20 210 40", None, stroke=C["yellow"], sw=22), path("M110 60 Q150 20 210 40", None, stroke=C["yellow"], sw=12),
               path("M20 84 L260 84 L234 150 L46 150 Z", C["wood"]), weave, rect(14, 78, 252, 18, C["wood_light"], rx=9, sw=5))


def lamp(on):
    glow = [circle(100, 130, 96, C["sun_light"], stroke=None, fill_opacity=0.5),
            poly([(14, 200), (186, 200), (200, 470), (0, 470)], C["sun_light"], stroke=None, fill_opacity=0.45),
            [line([(100 + 84 * math.cos(math.radians(a)), 130 + 84 * math.sin(math.radians(a))),
                   (100 + 98 * math.cos(math.radians(a)), 130 + 98 * math.sin(math.radians(a)))], stroke=C["orange"], sw=6)
             for a in (-150, -120, -90, -60, -30)]] if on else []
    shade = C["yellow"] if on else C["orange"]
    return svg(200, 600, glow, rect(92, 200, 16, 360, C["grey_dark"], rx=8, sw=5),
               ellipse(100, 570, 70, 20, C["grey_dark"]),
               path("M40 60 L160 60 L190 200 L10 200 Z", shade),
               ellipse(100, 196, 40, 10, C["white"] if on else C["grey_light"], sw=4),
               rect(10, 190, 180, 14, C["red"], rx=7, sw=5))


@art("dining/lamp")
def lamps():
    return {"dining/lamp_off": lamp(False), "dining/lamp_on": lamp(True)}


@art("dining/air_conditioner")
def air_conditioner():
    # Indicator light sits at (410, 50).
    return {"dining/air_conditioner": svg(480, 180, rect(10, 10, 460, 150, C["white"], rx=30),
                                          rect(40, 110, 400, 34, C["grey_light"], rx=12, sw=5),
                                          [line([(60, 120 + i * 8), (420, 120 + i * 8)], stroke=C["grey"], sw=3) for i in range(3)],
                                          rect(40, 36, 200, 14, C["grey_light"], rx=7, stroke=None), circle(410, 50, 16, C["grey_light"], sw=4)),
            "dining/ac_indicator_on": svg(40, 40, circle(20, 20, 14, C["green"], sw=4), shine(16, 15, 4, 3, 0.8)),
            "dining/ac_indicator_off": svg(40, 40, circle(20, 20, 14, C["red"], sw=4), shine(16, 15, 4, 3, 0.5))}


@art("dining/piano")
def piano():
    keys = [rect(60 + i * 40, 250, 40, 70, C["white"], sw=4) for i in range(10)]
    black = [rect(88 + i * 40, 250, 22, 42, C["outline"], stroke=None) for i in range(9) if i not in (2, 6)]
    return svg(520, 460, rect(30, 20, 460, 230, C["hair_black"], rx=20),
               rect(60, 60, 400, 100, C["purple"], rx=12, sw=5), icon_note(260, 110, 0.9, C["yellow"]),
               rect(20, 236, 480, 30, C["hair_black"], rx=8), keys, black,
               rect(30, 320, 460, 40, C["hair_black"], rx=8),
               rect(50, 360, 30, 90, C["hair_black"], rx=6), rect(440, 360, 30, 90, C["hair_black"], rx=6),
               rect(40, 30, 440, 16, C["white"], rx=8, stroke=None, fill_opacity=0.2))


@art("dining/clock")
def clock():
    ticks = [line([(110 + 78 * math.cos(math.radians(a)), 110 + 78 * math.sin(math.radians(a))),
                   (110 + 90 * math.cos(math.radians(a)), 110 + 90 * math.sin(math.radians(a)))], sw=6 if a % 90 == 0 else 4)
             for a in range(0, 360, 30)]
    face = svg(220, 220, circle(110, 110, 104, C["orange"], sw=7), circle(110, 110, 90, C["white"], sw=5), ticks,
               circle(110, 110, 10, C["outline"], stroke=None))
    # Hands point up from the pivot; each box is padded downwards so the pivot is the centre.
    hour = svg(30, 140, rect(8, 16, 14, 60, C["outline"], rx=7, stroke=None), circle(15, 70, 8, C["outline"], stroke=None))
    minute = svg(24, 190, rect(6, 8, 12, 90, C["red"], rx=6, sw=3), circle(12, 95, 6, C["red_dark"], stroke=None))
    return {"dining/clock_face": face, "dining/clock_hour_hand": hour, "dining/clock_minute_hand": minute}


@art("dining/air_freshener")
def air_freshener():
    # Nozzle at (60, 20).
    return svg(100, 220, rect(22, 40, 56, 170, C["pink"], rx=14), rect(30, 24, 40, 22, C["grey"], rx=6, sw=5),
               rect(46, 12, 24, 16, C["white"], rx=4, sw=4), circle(50, 120, 18, C["white"], sw=4),
               path("M42 116 Q50 100 58 116 Q50 134 42 116 Z", C["purple"], sw=3), shine(34, 80, 5, 22, 0.5))


DISK_COLOURS = [("red", "yellow"), ("blue", "green_light"), ("purple", "pink_light")]


def disk_label(n, r):
    a, b = (C[x] for x in DISK_COLOURS[n - 1])
    mark = [poly(star_pts(0, 0, r * 0.55, r * 0.24), b, sw=3), path(heart_d(0, 2, r * 0.45), b, sw=3),
            icon_note(0, 0, r / 60, b)][n - 1]
    return [circle(0, 0, r, a, sw=4), mark, circle(0, 0, r * 0.18, C["outline"], stroke=None)]


@art("dining/music")
def music():
    out = {"dining/music_player": svg(380, 260, rect(10, 30, 360, 220, C["teal"], rx=30),
                                      rect(60, 10, 260, 30, C["grey_dark"], rx=10, sw=5),
                                      rect(90, 60, 200, 16, C["outline"], rx=8, stroke=None),
                                      circle(90, 160, 54, C["grey_dark"]), circle(90, 160, 30, C["grey"], sw=4),
                                      circle(290, 160, 54, C["grey_dark"]), circle(290, 160, 30, C["grey"], sw=4),
                                      rect(160, 130, 60, 24, C["yellow"], rx=8, sw=4), rect(160, 170, 60, 24, C["red"], rx=8, sw=4)),
           "dining/music_player_slot": svg(200, 40, rect(6, 6, 188, 28, C["outline"], rx=14, stroke=None))}
    for n in (1, 2, 3):
        out[f"dining/disk_{n}"] = svg(170, 170, circle(85, 85, 78, C["grey_light"]),
                                      circle(85, 85, 62, None, stroke=C["white"], sw=3, stroke_opacity=0.8),
                                      g(disk_label(n, 40), transform="translate(85 85)"),
                                      path("M40 50 Q60 28 90 22", None, stroke=C["white"], sw=6, stroke_opacity=0.8))
        out[f"dining/disk_label_{n}"] = svg(100, 100, g(disk_label(n, 44), transform="translate(50 50)"))
    return out


@art("dining/music_cabinet")
def music_cabinet():
    # A low open cabinet: the music player stands on its top (y 0), the disks on the inner shelf (y 136).
    cabinet = svg(240, 170, rect(12, 14, 216, 148, C["wood"], rx=12),
                  rect(30, 40, 180, 96, C["brown_dark"], rx=8, sw=5),
                  rect(30, 128, 180, 8, C["brown"], stroke=None),
                  rect(4, 4, 232, 22, C["brown"], rx=8),
                  rect(22, 146, 196, 10, C["wood_light"], rx=5, stroke=None),
                  shine(20, 30, 6, 40, 0.35))
    # A note for the piano's tune, drawn white so the effect can tint it.
    note = svg(90, 90, icon_note(42, 48, 1.0, C["white"]))
    return {"dining/music_cabinet": cabinet, "dining/music_note": note}


@art("dining/coin_jar")
def coin_jar():
    # Back, coins between, front on top; the opening (top of the neck) is at y 40.
    back = svg(240, 300, path("M50 40 L190 40 L190 70 Q230 90 230 150 L230 250 Q230 290 190 290 L50 290 Q10 290 10 250 L10 150 Q10 90 50 70 Z",
                              C["blue_light"], fill_opacity=0.6))
    front = svg(240, 300, path("M50 40 L190 40 L190 70 Q230 90 230 150 L230 250 Q230 290 190 290 L50 290 Q10 290 10 250 L10 150 Q10 90 50 70 Z",
                               C["white"], fill_opacity=0.18),
                poly([(34, 130), (52, 110), (56, 250), (38, 262)], C["white"], stroke=None, fill_opacity=0.6),
                rect(50, 52, 140, 16, C["pink"], rx=8, sw=5), path(heart_d(120, 60, 13), C["red"], sw=4))
    lid = svg(170, 60, rect(6, 14, 158, 40, C["red"], rx=12), rect(60, 4, 50, 18, C["red_dark"], rx=6, sw=5),
              [line([(30 + i * 22, 22), (30 + i * 22, 46)], stroke=C["red_dark"], sw=4) for i in range(6)])
    return {"dining/coin_jar_back": back, "dining/coin_jar_front": front, "dining/coin_jar_lid": lid}


@art("dining/side_table")
def side_table():
    # A small side table for the coin jar; things stand on its top board at y 14.
    return svg(180, 200, rect(80, 40, 20, 140, C["wood"], sw=5),
               poly([(40, 190), (80, 160), (100, 160), (140, 190)], C["wood"], sw=5),
               rect(6, 14, 168, 28, C["wood_light"], rx=12), rect(20, 38, 140, 10, C["wood"], rx=4, sw=4))


@art("dining/candy_machine")
def candy_machine():
    rnd = random.Random(3)
    balls = []
    for _ in range(40):
        x, y = rnd.uniform(50, 210), rnd.uniform(60, 200)
        if (x - 130) ** 2 + (y - 130) ** 2 < 90 ** 2:
            balls.append(circle(x, y, 15, rnd.choice([C["red"], C["yellow"], C["green"], C["blue"], C["pink"], C["purple"]]), sw=4))
    body = svg(260, 520, circle(130, 130, 110, C["sky_light"], fill_opacity=0.6), balls,
               circle(130, 130, 110, None), shine(90, 70, 22, 12, 0.7),
               rect(110, 6, 40, 24, C["red"], rx=8, sw=5),
               path("M40 230 L220 230 L240 500 L20 500 Z", C["red"]),
               rect(28, 490, 204, 24, C["red_dark"], rx=8),
               rect(105, 270, 50, 70, C["grey_light"], rx=10, sw=5), rect(124, 282, 12, 46, C["outline"], rx=4, stroke=None),
               rect(90, 400, 80, 60, C["outline"], rx=14), rect(98, 408, 64, 30, C["grey_dark"], rx=10, stroke=None),
               circle(200, 300, 16, C["grey_light"], sw=4))
    crank = svg(90, 90, circle(45, 45, 34, C["grey_light"]), rect(38, 8, 14, 74, C["grey"], rx=7, sw=5), circle(45, 45, 10, C["red"], sw=4))
    out = {"dining/candy_machine": body, "dining/candy_machine_crank": crank,
           "dining/candy_indicator_off": svg(40, 40, circle(20, 20, 14, C["grey"], sw=4)),
           "dining/candy_indicator_on": svg(40, 40, circle(20, 20, 14, C["yellow"], sw=4), shine(16, 15, 4, 3, 0.8))}
    for i, col in enumerate(("pink", "green", "blue"), 1):
        c = C[col]
        out[f"dining/candy_{i}"] = svg(110, 60, poly([(8, 10), (30, 30), (8, 50)], c, sw=4), poly([(102, 10), (80, 30), (102, 50)], c, sw=4),
                                       circle(55, 30, 24, c), path("M40 20 Q55 40 70 20", None, stroke=C["white"], sw=5))
    return out


@art("dining/vending_machine")
def vending_machine():
    items = []
    cols = [C["red"], C["blue"], C["green"], C["orange"], C["purple"], C["yellow"]]
    for r in range(3):
        for k in range(3):
            x, y = 50 + k * 70, 60 + r * 110
            items += [rect(x, y, 44, 76, cols[(r * 3 + k) % 6], rx=10, sw=4), rect(x + 8, y + 26, 28, 20, C["white"], rx=4, stroke=None),
                      line([(x - 6, y + 84), (x + 50, y + 84)], stroke=C["grey"], sw=5)]
    body = svg(380, 640, rect(10, 10, 360, 620, C["blue"], rx=26),
               rect(36, 36, 230, 380, C["sky_light"], rx=14, sw=5), items,
               rect(280, 36, 70, 380, C["navy"], rx=12, sw=5),
               rect(296, 60, 38, 14, C["outline"], rx=7, stroke=None),
               rect(60, 460, 260, 90, C["outline"], rx=16), rect(72, 472, 236, 50, C["grey_dark"], rx=10, stroke=None),
               shine(80, 150, 12, 80, 0.4))
    can = svg(70, 120, rect(6, 10, 58, 104, C["red"], rx=12), rect(12, 4, 46, 14, C["grey_light"], rx=6, sw=4),
              rect(8, 44, 54, 34, C["white"], stroke=None), path(heart_d(35, 62, 11), C["red"], sw=3))
    snack = svg(110, 140, path("M10 14 L100 14 L94 126 L16 126 Z", C["orange"]), rect(6, 6, 98, 16, C["orange"], rx=4, sw=5),
                rect(6, 118, 98, 16, C["orange"], rx=4, sw=5), circle(55, 70, 24, C["yellow"], sw=4),
                circle(48, 64, 4, C["brown"], stroke=None), circle(62, 76, 4, C["brown"], stroke=None))
    return {"dining/vending_machine": body, "dining/vending_can": can, "dining/vending_snack": snack,
            "dining/vending_button": svg(70, 70, circle(35, 38, 28, C["outline"], stroke=None), circle(35, 34, 28, C["green"]),
                                         shine(28, 24, 10, 5, 0.6)),
            "dining/vending_indicator_ready": svg(60, 30, rect(4, 4, 52, 22, C["green"], rx=11, sw=4)),
            "dining/vending_indicator_used": svg(60, 30, rect(4, 4, 52, 22, C["red"], rx=11, sw=4))}


# ================================================================ how to play (the information pop-up's pages)
@art("dining/howto")
def howto():
    from . import popups as p

    pages = 3
    table = [rect(380, 330, 640, 34, C["wood"], rx=12), rect(420, 364, 24, 150, C["brown"], sw=5),
             rect(956, 364, 24, 150, C["brown"], sw=5), rect(388, 350, 624, 30, C["red"], stroke=None, fill_opacity=0.8)]
    food = [table,
            p.embed(plate(), 600, 282),
            # the apple, where it was, and on its way to the plate
            rect(80, 392, 200, 24, C["wood_light"], rx=10), p.embed(apple(), 130, 284, opacity=0.4),
            p.arrow([(240, 270), (420, 90), (650, 190)]),
            p.embed(apple(), 650, 196),
            p.hand(700, 292, angle=-20, s=0.9),
            p.tick(900, 200)]
    chair = p.embed(dining_chair(), 700, 150, s=0.8)
    seat = [chair,
            p.person(210, 520, s=0.8, shirt=C["pink"], skin=C["skin_light"]),
            p.arrow([(300, 200), (520, 40), (760, 150)]),
            p.sitting_person(790, 318, s=0.8, shirt=C["pink"], skin=C["skin_light"]),
            p.hand(830, 280, angle=-10, s=0.8),
            p.tick(990, 150)]
    lamp_off, lamp_on = lamp(False), lamp(True)
    tap = [p.embed(lamp_off, 200, 60, s=0.75),
           p.hand(275, 230, angle=15, s=0.9, press=True),
           p.arrow([(430, 260), (550, 200), (680, 260)]),
           p.embed(lamp_on, 760, 60, s=0.75),
           p.tick(980, 140)]
    return {"dining/howto_1": p.page(1, pages, food, backdrop=C["sun_light"]),
            "dining/howto_2": p.page(2, pages, seat, backdrop=C["sun_light"]),
            "dining/howto_3": p.page(3, pages, tap, backdrop=C["purple_light"])}

