"""The main menu: background, title, privacy panel."""

import random

from .palette import C
from .registry import art
from .scenery import balloon, cloud, flower, sun, tree
from .shapes import star_pts
from .svg import g, line, path, poly, rect, svg, vgrad

# ================================================================ menu
# Stroke letters of the title, in a 100 px cap-height box (y down, baseline 100).
LETTERS = {
    "P": (56, ["M0 100 L0 0 L28 0 C64 0 64 54 28 54 L0 54"]),
    "l": (0, ["M0 0 L0 100"]),
    "a": (58, ["M58 72 C58 34 0 34 0 72 C0 110 58 110 58 72 M58 44 L58 100"]),
    "y": (58, ["M0 44 L29 100", "M58 44 L18 142"]),
    "t": (36, ["M14 8 L14 86 Q14 100 34 100", "M0 44 L34 44"]),
    "o": (58, ["M29 44 C-9 44 -9 100 29 100 C67 100 67 44 29 44 Z"]),
    "w": (74, ["M0 44 L17 100 L37 56 L57 100 L74 44"]),
    "n": (56, ["M0 100 L0 44 M0 70 Q0 44 28 44 Q56 44 56 70 L56 100"]),
}


def lettering(word, x, y, scale, colours, width=24, tilt=True):
    back, front = [], []
    cx = 0
    for i, ch in enumerate(word):
        adv, ds = LETTERS[ch]
        rot = (-5 if i % 2 else 5) if tilt else 0
        tr = f"translate({x + cx * scale} {y}) scale({scale}) rotate({rot} {adv / 2} 60)"
        back.append(g([path(d, None, sw=width + 14) for d in ds], transform=tr))
        front.append(g([path(d, None, stroke=colours[i % len(colours)], sw=width) for d in ds],
                       [path(d, None, stroke=C["white"], sw=5, stroke_opacity=0.5, transform="translate(-4 -5)") for d in ds],
                       transform=tr))
        cx += adv + 34
    return back + front, (cx - 34) * scale


def house_row(x0, base, count, seed, scale=1.0):
    rnd = random.Random(seed)
    walls = [C["pink_light"], C["sun_light"], C["blue_light"], C["green_light"], C["purple_light"], C["cream"]]
    roofs = [C["red"], C["orange"], C["purple"], C["blue"], C["teal"]]
    out, x = [], x0
    for i in range(count):
        w = rnd.choice([120, 150, 180]) * scale
        h = rnd.choice([140, 180, 230, 270]) * scale
        wall = walls[rnd.randrange(len(walls))]
        out.append(rect(x, base - h, w, h, wall, sw=5))
        kind = rnd.randrange(3)
        if kind == 0:
            out.append(poly([(x - 8, base - h), (x + w / 2, base - h - 60 * scale), (x + w + 8, base - h)], roofs[i % 5], sw=5))
        elif kind == 1:
            out.append(rect(x - 6, base - h - 16 * scale, w + 12, 20 * scale, roofs[i % 5], rx=6, sw=5))
        if h > 150 * scale:
            out.append(rect(x + w * 0.38, base - 46 * scale, w * 0.24, 46 * scale, roofs[(i + 2) % 5], rx=6, sw=4))
        for wy in range(int(base - h + 30 * scale), int(base - 80 * scale), int(60 * scale)):
            for wx in (x + w * 0.22, x + w * 0.6):
                out.append(rect(wx, wy, w * 0.2, 30 * scale, C["sky_light"], rx=4, sw=4))
        x += w + rnd.choice([10, 20, 30]) * scale
    return out


@art("menu/background")
def menu_background():
    sky = vgrad("menusky", C["sky"], C["sky_light"])
    hill = vgrad("menuhill", C["green"], C["grass"])
    rainbow = [path(f"M{1080 - r} 760 A{r} {r} 0 0 1 {1080 + r} 760", None, stroke=c, sw=34, stroke_opacity=0.55)
               for r, c in ((620, C["red"]), (586, C["orange"]), (552, C["yellow"]), (518, C["green"]), (484, C["blue"]), (450, C["purple"]))]
    return svg(1920, 1080,
               rect(0, 0, 1920, 1080, sky, stroke=None),
               rainbow,
               sun(230, 190, 100),
               cloud(1380, 90, 300, 130), cloud(1620, 250, 220, 100), cloud(640, 60, 240, 100),
               path("M0 700 Q300 560 640 680 Q960 560 1300 670 Q1620 560 1920 660 L1920 1080 L0 1080 Z", C["green_light"], sw=5),
               house_row(30, 772, 14, 7),
               path("M0 790 Q480 740 960 790 Q1440 740 1920 790 L1920 1080 L0 1080 Z", hill, sw=6),
               path("M900 1080 Q860 960 940 880 Q1000 820 960 790 L1000 790 Q1050 830 990 890 Q920 960 1020 1080 Z", C["wood_light"], sw=5),
               tree(90, 840, 1.1), tree(1820, 850, 1.2, C["green_dark"]), tree(1620, 880, 0.8),
               tree(300, 900, 0.8, C["green_dark"]),
               balloon(470, 330, C["red"], 0.9), balloon(540, 300, C["yellow"], 0.8), balloon(1440, 350, C["pink"], 0.9),
               balloon(1370, 320, C["teal"], 0.75),
               [flower(x, y, c, sc) for x, y, c, sc in
                ((420, 950, C["red"], 0.9), (560, 1000, C["purple"], 1.0), (1380, 960, C["pink"], 0.9), (1520, 1010, C["orange"], 1.0),
                 (180, 990, C["blue"], 0.8), (1740, 990, C["red"], 0.8), (700, 940, C["yellow"], 0.7), (1230, 930, C["teal"], 0.7))],
               )


@art("menu/title")
def menu_title():
    letters, width = lettering("Playtown", 0, 0, 1.45,
                               [C["red"], C["orange"], C["yellow"], C["green"], C["teal"], C["blue"], C["purple"], C["pink"]])
    x0 = (1160 - width) / 2
    letters, _ = lettering("Playtown", x0, 92, 1.45,
                           [C["red"], C["orange"], C["yellow"], C["green"], C["teal"], C["blue"], C["purple"], C["pink"]])
    return svg(1160, 420,
               poly([(60, 150), (10, 230), (60, 320), (150, 320), (150, 150)], C["red_dark"]),
               poly([(1100, 150), (1150, 230), (1100, 320), (1010, 320), (1010, 150)], C["red_dark"]),
               path("M110 60 Q580 10 1050 60 L1070 340 Q580 300 90 340 Z", C["cream"], sw=8),
               path("M130 82 Q580 36 1030 82 L1046 318 Q580 280 114 318 Z", None, stroke=C["pink_light"], sw=6),
               poly(star_pts(70, 70, 40, 17), C["yellow"], sw=5), poly(star_pts(1092, 66, 34, 14), C["yellow"], sw=5),
               letters)


@art("menu/privacy_panel")
def privacy_panel():
    return svg(1400, 900,
               rect(10, 22, 1380, 868, C["outline"], rx=60, stroke=None),
               rect(10, 10, 1380, 866, C["cream"], rx=60, sw=8),
               rect(10, 10, 1380, 170, C["blue"], rx=60, sw=8),
               rect(14, 120, 1372, 60, C["blue"], stroke=None),
               line([(14, 180), (1386, 180)], sw=8),
               path("M700 34 L764 58 L760 112 Q750 150 700 168 Q650 150 640 112 L636 58 Z", C["white"], sw=7,
                    transform="translate(0 -8)"),
               path("M672 96 L694 118 L732 76", None, stroke=C["green_dark"], sw=11),
               rect(70, 220, 1260, 600, C["white"], rx=30, sw=5))
