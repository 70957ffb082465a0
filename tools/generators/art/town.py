"""The town map: the street, the six buildings, the vehicles and their tyre notes (town/VEHICLES.md)."""

from ..outputs import generated_by, module_file
from .icons import icon_cake, icon_comb, icon_dress, icon_gift, icon_plate, icon_rings, icon_scissors
from .palette import C
from .registry import art
from .scenery import cloud, little_car, sun, tree
from .shapes import heart_d, shine, wheel
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad

# ================================================================ town
@art("town/street")
def street():
    W = 4800
    sky = vgrad("townsky", C["sky"], C["sky_light"])
    hills = "M0 560 " + " ".join(f"Q{x + 200} {430 + (x // 400 % 3) * 40} {x + 400} 560" for x in range(0, W, 400)) + f" L{W} 800 L0 800 Z"
    return svg(W, 1080,
               rect(0, 0, W, 1080, sky, stroke=None),
               # Between the first two buildings, clear of the map's character button at the top left.
               sun(880, 120, 64),
               path(hills, C["green_light"], sw=5),
               [tree(x, 690, 0.7, C["green"] if x % 3 else C["green_dark"]) for x in range(140, W, 520)],
               rect(-10, 680, W + 20, 120, C["grass"], sw=5),
               rect(-10, 770, W + 20, 70, C["grey_light"], sw=5),
               [line([(x, 774), (x - 20, 836)], stroke=C["grey"], sw=4) for x in range(80, W, 120)],
               rect(-10, 832, W + 20, 16, C["grey"], sw=5),
               rect(-10, 848, W + 20, 240, C["road"], stroke=None),
               [rect(x, 952, 140, 18, C["white"], rx=9, stroke=None) for x in range(40, W, 300)],
               rect(-10, 1060, W + 20, 30, C["grey_dark"], stroke=None))


@art("town/cloud")
def town_cloud():
    return svg(420, 200, cloud(16, 30, 390, 160))


def window(x, y, w, h, frame=None, inner=None):
    frame = frame or C["white"]
    return [rect(x, y, w, h, inner or C["sky_light"], rx=10), line([(x + w / 2, y + 4), (x + w / 2, y + h - 4)], stroke=frame, sw=6),
            line([(x + 4, y + h / 2), (x + w - 4, y + h / 2)], stroke=frame, sw=6),
            poly([(x + 10, y + h - 14), (x + w * 0.45, y + 12), (x + w * 0.45 + 14, y + 12), (x + 24, y + h - 14)],
                 C["white"], stroke=None, fill_opacity=0.5)]


def door(x, y, w, h, col):
    return [rect(x, y, w, h, col, rx=14), rect(x + 12, y + 14, w - 24, h * 0.4, C["sky_light"], rx=8, sw=4),
            circle(x + w - 16, y + h * 0.6, 6, C["yellow"], sw=3)]


def awning(x, y, w, cols, n=8):
    sw_ = w / n
    out = []
    for i in range(n):
        out.append(path(f"M{x + i * sw_} {y} L{x + (i + 1) * sw_} {y} L{x + (i + 1) * sw_} {y + 50} "
                        f"Q{x + (i + 0.5) * sw_} {y + 80} {x + i * sw_} {y + 50} Z", cols[i % 2], sw=5))
    return [rect(x - 10, y - 16, w + 20, 22, cols[0], rx=8, sw=5)] + out


def sign(cx, cy, r, bg, icon):
    return [circle(cx, cy + 6, r, C["outline"], stroke=None), circle(cx, cy, r, bg, sw=7),
            circle(cx, cy, r - 14, C["white"], stroke=None, fill_opacity=0.85), icon]


BW, BH = 640, 720  # every building is drawn in the same box; ground line at the bottom


def building_base(wall, trim):
    return [rect(40, 200, 560, 510, wall, sw=7), rect(30, 690, 580, 24, trim, rx=8, sw=6)]


def salon_chair(cx, bottom):
    # A styling chair in front of a round mirror, seen through a shop window.
    return [ellipse(cx, bottom - 110, 40, 50, C["white"], sw=5), ellipse(cx, bottom - 110, 30, 40, C["sky"], stroke=None, fill_opacity=0.5),
            rect(cx - 30, bottom - 78, 60, 50, C["purple"], rx=14, sw=5), rect(cx - 38, bottom - 36, 76, 16, C["purple"], rx=8, sw=5),
            rect(cx - 5, bottom - 22, 10, 20, C["grey_dark"], sw=3)]


@art("town/building_salon")
def b_salon():
    return svg(BW, BH, building_base(C["pink_light"], C["pink"]),
               rect(40, 170, 560, 44, C["pink"], rx=10, sw=7),
               window(80, 420, 170, 170), window(390, 420, 170, 170),
               awning(70, 380, 500, [C["pink"], C["white"]], 10),
               door(262, 530, 116, 170, C["purple"]),
               rect(560, 260, 26, 110, C["white"], rx=13, sw=5),
               [path(f"M562 {y} L584 {y - 18} L584 {y - 6} L562 {y + 12} Z", C["red"], stroke=None) for y in (290, 320, 350)],
               salon_chair(165, 590), salon_chair(475, 590),
               sign(320, 120, 112, C["pink"], [icon_comb(350, 100, 0.55), icon_scissors(306, 126, 0.85)]))


@art("town/building_gift_shop")
def b_gift():
    return svg(BW, BH, building_base(C["teal_light"], C["teal"]),
               poly([(20, 220), (320, 120), (620, 220)], C["teal"], sw=7),
               window(80, 420, 170, 170, inner=C["cream"]), window(390, 420, 170, 170, inner=C["cream"]),
               icon_gift(165, 520, 0.7, C["purple"], C["yellow"]), icon_gift(475, 520, 0.7, C["red"], C["green_light"]),
               awning(70, 380, 500, [C["teal"], C["yellow"]], 10),
               door(262, 530, 116, 170, C["orange"]),
               sign(320, 250, 100, C["purple"], icon_gift(320, 256, 1.15, C["red"], C["yellow"])))


@art("town/building_boutique")
def b_boutique():
    return svg(BW, BH, building_base(C["purple_light"], C["purple"]),
               path("M40 210 Q320 40 600 210 Z", C["purple"], sw=7),
               rect(70, 400, 200, 220, C["white"], rx=12), rect(370, 400, 200, 220, C["white"], rx=12),
               icon_dress(170, 510, 1.05, C["pink"]), icon_dress(470, 510, 1.05, C["teal"]),
               awning(60, 360, 520, [C["purple"], C["pink_light"]], 8),
               door(270, 540, 100, 160, C["pink"]),
               rect(270, 240, 100, 14, C["yellow"], rx=7, sw=4),
               sign(320, 200, 96, C["pink"], icon_dress(320, 206, 1.25, C["purple"])))


@art("town/building_bakery")
def b_bakery():
    drips = "M40 200 " + " ".join(f"Q{x + 35} {260 if (x // 70) % 2 else 240} {x + 70} 200" for x in range(40, 600, 70)) + " Z"
    return svg(BW, BH, building_base(C["cream"], C["brown"]),
               rect(30, 170, 580, 44, C["brown"], rx=14, sw=7), path(drips, C["pink"], sw=6),
               window(80, 420, 170, 170, inner=C["pink_light"]), window(390, 420, 170, 170, inner=C["pink_light"]),
               icon_cake(165, 530, 0.6), icon_cake(475, 530, 0.6),
               awning(70, 372, 500, [C["brown"], C["pink"]], 10),
               door(262, 530, 116, 170, C["red"]),
               icon_cake(320, 110, 1.6))


@art("town/building_wedding_hall")
def b_wedding():
    return svg(BW, BH, building_base(C["white"], C["pink"]),
               path("M180 220 Q180 40 320 40 Q460 40 460 220 Z", C["pink_light"], sw=7),
               circle(320, 36, 14, C["yellow"], sw=5),
               rect(20, 200, 600, 40, C["pink"], rx=12, sw=7),
               [rect(x, 260, 40, 420, C["cream"], rx=8, sw=5) for x in (64, 172, 428, 536)],
               window(100 + 12, 320, 60, 140, inner=C["pink_light"]), window(468, 320, 60, 140, inner=C["pink_light"]),
               path("M236 690 L236 520 Q320 440 404 520 L404 690 Z", C["red"], sw=7),
               line([(320, 480), (320, 690)], sw=5),
               [path(heart_d(x, y, 16), C["red"], sw=4) for x, y in ((120, 560), (520, 560), (140, 620), (500, 620))],
               sign(320, 130, 86, C["white"], icon_rings(320, 146, 1.0)))


@art("town/building_dining_house")
def b_dining():
    return svg(BW, BH, rect(440, 60, 70, 120, C["red_dark"], sw=7),
               rect(40, 240, 560, 470, C["sun_light"], sw=7), rect(30, 690, 580, 24, C["orange"], rx=8, sw=6),
               poly([(10, 250), (320, 40), (630, 250)], C["red"], sw=8),
               window(80, 300, 160, 140), window(400, 300, 160, 140),
               rect(80, 500, 160, 150, C["sky_light"], rx=10),
               rect(96, 590, 128, 14, C["wood"], rx=6, sw=4), rect(108, 600, 10, 40, C["wood"], sw=3), rect(202, 600, 10, 40, C["wood"], sw=3),
               circle(160, 580, 16, C["white"], sw=3),
               door(400, 500, 130, 200, C["green_dark"]),
               rect(30, 700, 580, 14, C["orange"], stroke=None),
               sign(320, 180, 70, C["white"], icon_plate(320, 180, 0.7)))


def vehicle_notes():
    return ("# Vehicles\n\n" + generated_by("make-art", module_file(__name__), quote="`") + "\n\n"
            "Vehicles are drawn facing right without their tyres; a tyre is a child at the centre given (px in\n"
            "the vehicle's SVG, y down). Flip with a negative x scale for traffic that drives left.\n\n"
            "| vehicle | size px | tyre | tyre centres px |\n|---|---|---|---|\n"
            "| `bus` | 520 × 260 | `tyre_big` | (120, 228), (400, 228) |\n"
            "| `car` | 340 × 150 | `tyre_small` | (90, 126), (250, 126) |\n"
            "| `taxi` | 340 × 190 | `tyre_small` | (90, 166), (250, 166) |\n"
            "| `wedding_car` | 380 × 200 | `tyre_small` | (109, 178), (285, 178) |\n")


@art("town/vehicles")
def vehicles():
    out = {}
    out["town/tyre_small"] = wheel(30)
    out["town/tyre_big"] = wheel(38)
    out["town/bus"] = svg(520, 260,
                          rect(10, 20, 500, 210, C["orange"], rx=30, sw=7),
                          rect(10, 150, 500, 30, C["yellow"], stroke=None), rect(10, 20, 500, 210, None, rx=30, sw=7),
                          [rect(40 + i * 100, 50, 80, 70, C["sky_light"], rx=12, sw=5) for i in range(4)],
                          rect(440, 50, 56, 130, C["sky_light"], rx=12, sw=5),
                          circle(80, 85, 16, C["skin_light"], sw=4), circle(280, 85, 16, C["skin_brown"], sw=4),
                          circle(380, 85, 16, C["skin_tan"], sw=4),
                          rect(494, 184, 20, 24, C["sun_light"], rx=6, sw=4), rect(6, 184, 16, 22, C["red"], rx=4, sw=4),
                          shine(200, 36, 120, 6, 0.35))
    out["town/car"] = svg(340, 150, little_car(C["blue"], C["blue"], 0, -4, face=False))
    out["town/taxi"] = svg(340, 190,
                           rect(124, 4, 80, 30, C["yellow"], rx=8, sw=5),
                           [rect(136 + i * 18, 12, 9, 9, C["outline"] if i % 2 == 0 else C["white"], stroke=None) for i in range(3)],
                           little_car(C["yellow"], C["yellow"], 0, 36, face=False),
                           [rect(40 + i * 28, 126, 14, 14, C["outline"], stroke=None) for i in range(10)])
    out["town/wedding_car"] = svg(380, 200,
                                  g(little_car(C["white"], C["white"], 0, 0, face=False), transform="translate(10 48) scale(1.1 1)"),
                                  path("M20 140 Q190 120 360 140", None, stroke=C["pink"], sw=10),
                                  path("M300 40 Q330 60 350 100", None, stroke=C["pink"], sw=8),
                                  path(heart_d(70, 98, 18), C["red"], sw=4), path(heart_d(120, 70, 12), C["pink"], sw=3),
                                  path("M40 118 C10 100 10 140 36 134 M40 118 C70 100 70 140 44 134", None, stroke=C["pink"], sw=7),
                                  path(heart_d(300, 38, 16), C["pink"], sw=4))
    out["town/VEHICLES.md"] = vehicle_notes()
    return out
