"""The salon: the room, the reception (computer, receipt printer, cash machine, bank note), the pedicure
corner, the hair corner, the waiting corner, the elevator, the hints, the job pop-up and the
checklist's pictures."""

import math

from .icons import icon_comb, icon_scissors
from .palette import C, OUT
from .registry import art
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad

W = 3600  # the room is 36 units wide


# ================================================================ small pieces drawn into pictures
def icon_foot(cx, cy, s, nails=None):
    """A bare foot seen from above, toes up; `nails` paints the toenails."""
    toes = [(-30, -58, 15), (-6, -66, 13), (14, -62, 11), (30, -54, 10), (42, -42, 9)]
    out = [path("M-40 -30 Q-52 20 -34 60 Q-20 86 8 84 Q34 80 40 50 Q46 10 48 -30 Q30 -48 0 -46 Q-26 -46 -40 -30 Z",
                C["skin_light"], sw=6)]
    for x, y, r in toes:
        out.append(circle(x, y, r, C["skin_light"], sw=5))
        if nails:
            out.append(ellipse(x, y - r * 0.25, r * 0.55, r * 0.45, nails, sw=2))
    out.append(path("M-20 40 Q0 52 20 40", None, stroke=C["skin_tan"], sw=4))
    return g(out, transform=f"translate({cx} {cy}) scale({s})")


def icon_dryer(cx, cy, s, col=None):
    """A hair dryer pointing right, handle down."""
    col = col or C["pink"]
    return g(rect(-26, 10, 34, 70, col, rx=14, sw=6),
             path("M-70 -30 Q-70 -70 -20 -70 L50 -56 L50 -6 L-20 8 Q-70 8 -70 -30 Z", col, sw=6),
             rect(46, -60, 26, 58, C["grey"], rx=8, sw=5),
             circle(-36, -31, 20, C["white"], sw=5), circle(-36, -31, 8, C["grey_dark"], stroke=None),
             [line([(84, y), (110, y + d)], stroke=C["sky"], sw=6) for y, d in ((-48, -8), (-31, 0), (-14, 8))],
             shine(-6, -56, 16, 6, 0.5),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_note(cx, cy, s):
    """A bank note with a heart."""
    return g(rect(-60, -30, 120, 60, C["green_light"], rx=8, sw=6),
             rect(-48, -20, 96, 40, None, rx=6, stroke=C["green_dark"], sw=3),
             circle(0, 0, 15, C["green"], sw=3), path(heart_d(0, 0, 8), C["white"], stroke=None),
             circle(-38, 0, 5, C["green_dark"], stroke=None), circle(38, 0, 5, C["green_dark"], stroke=None),
             transform=f"translate({cx} {cy}) scale({s})")


def icon_bottle(cx, cy, s, col):
    return g(rect(-10, -50, 20, 30, C["grey_dark"], rx=4, sw=4), rect(-22, -24, 44, 56, col, rx=12, sw=5),
             shine(-10, -8, 5, 14, 0.5), transform=f"translate({cx} {cy}) scale({s})")


def icon_shower(cx, cy, s):
    return g(path("M-50 -40 Q-50 -70 -10 -70 L30 -70", None, stroke=C["grey_dark"], sw=10),
             rect(20, -86, 50, 34, C["grey"], rx=12, sw=5),
             [line([(30 + i * 10, -48), (26 + i * 12, -10)], stroke=C["sky"], sw=5) for i in range(4)],
             transform=f"translate({cx} {cy}) scale({s})")


def sparkles(points, size=14):
    return [poly(star_pts(x, y, size, size * 0.3, n=4), C["sun_light"], sw=3) for x, y in points]


def tile_floor(x, y, w, h, a, b, step=120):
    out = [rect(x, y, w, h, a, stroke=None)]
    rows = int(h // (step / 2)) + 1
    for r in range(rows):
        for cx in range(x + (r % 2) * step // 2, x + w, step):
            out.append(rect(cx, y + r * step // 2, step // 2, step // 2, b, stroke=None))
    return out


# ================================================================ the room
@art("salon/background")
def salon_background():
    stripes = [rect(x, 0, 70, 850, C["pink_light"], stroke=None) for x in range(0, W, 140)]
    # Scalloped trim under the ceiling, and a dado rail.
    scallops = [path(f"M{x} 0 Q{x + 45} 70 {x + 90} 0 Z", C["pink"], sw=5) for x in range(0, W, 90)]
    dots = [circle(x + 45, 30, 8, C["white"], stroke=None) for x in range(0, W, 90)]

    def window(x):
        return [rect(x - 16, 150, 392, 322, C["white"], rx=20, sw=6),
                rect(x, 166, 360, 290, vgrad(f"sw{x}", C["sky"], C["sky_light"]), rx=12, sw=5),
                path(f"M{x} 456 Q{x + 120} 380 {x + 220} 420 Q{x + 300} 380 {x + 360} 410 L{x + 360} 456 Z",
                     C["green"], stroke=None),
                circle(x + 290, 220, 30, C["sun"], sw=4),
                line([(x + 180, 166), (x + 180, 456)], stroke=C["white"], sw=12),
                rect(x - 30, 468, 420, 22, C["pink"], rx=11, sw=5)]

    def sign(x):
        # The salon's sign: scissors and a comb on a round board, hearts around.
        return [circle(x, 300, 120, C["purple_light"], sw=7), circle(x, 300, 100, C["white"], stroke=None,
                                                                   fill_opacity=0.6),
                icon_scissors(x - 10, 300, 0.9), icon_comb(x + 10, 380, 0.6),
                path(heart_d(x - 150, 220, 16), C["red"], sw=4), path(heart_d(x + 150, 220, 16), C["red"], sw=4)]

    def frame(x, y, inner):
        return [rect(x - 80, y - 100, 160, 200, C["wood"], rx=10, sw=6),
                rect(x - 62, y - 82, 124, 164, C["cream"], sw=4), inner]

    return svg(W, 1080,
               rect(0, 0, W, 850, C["cream"], stroke=None), stripes,
               rect(0, 560, W, 290, C["purple_light"], stroke=None),
               [line([(x, 575), (x, 840)], stroke=C["white"], sw=6, stroke_opacity=0.6) for x in range(60, W, 120)],
               rect(-10, 548, W + 20, 24, C["white"], sw=5),
               scallops, dots,
               window(150), window(1700), window(3150),
               sign(2420), sign(820),
               frame(1320, 300, icon_foot(1320, 300, 0.8, C["red"])),
               frame(2960, 300, icon_dryer(2960, 300, 0.7)),
               tile_floor(0, 850, W, 230, C["white"], C["pink_light"]),
               rect(-10, 836, W + 20, 24, C["pink"], sw=5))


@art("salon/floor")
def salon_floor():
    return svg(W, 220, tile_floor(0, 0, W, 220, C["white"], C["pink_light"]),
               rect(-10, -6, W + 20, 18, C["pink"], sw=5))


# ================================================================ reception
@art("salon/reception_desk")
def reception_desk():
    # The top's surface is at y 30; the receipt slot sits in it at x 392.
    return svg(700, 300,
               rect(20, 40, 660, 250, C["purple"], rx=24, sw=7),
               rect(50, 80, 600, 180, C["purple_light"], rx=18, sw=5),
               [path(heart_d(x, 170, 22), C["pink"], sw=4) for x in (160, 350, 540)],
               rect(6, 20, 688, 40, C["white"], rx=18, sw=6),
               rect(352, 26, 80, 14, C["outline"], rx=6, stroke=None))


@art("salon/computer")
def computer():
    return svg(200, 170,
               rect(80, 120, 40, 34, C["grey"], sw=5), rect(40, 148, 120, 16, C["grey_dark"], rx=8, sw=5),
               rect(6, 6, 188, 124, C["grey_dark"], rx=16, sw=6),
               rect(22, 20, 156, 96, C["outline"], rx=8, stroke=None))


@art("salon/computer_screen")
def computer_screen():
    # A booking screen: a calendar with a heart on today.
    cells = [rect(20 + c * 30, 30 + r * 20, 24, 14, C["white"], rx=3, stroke=None) for r in range(3) for c in range(4)]
    return svg(156, 96, rect(0, 0, 156, 96, C["sky_light"], rx=8, stroke=None),
               rect(10, 8, 136, 16, C["pink"], rx=6, stroke=None), cells,
               path(heart_d(95, 57, 9), C["red"], stroke=None))


@art("salon/receipt_printer")
def receipt_printer():
    return svg(140, 80, rect(6, 10, 128, 64, C["grey_light"], rx=14, sw=6),
               rect(30, 4, 80, 16, C["outline"], rx=6, stroke=None),
               circle(112, 50, 8, C["green"], sw=3), rect(24, 42, 60, 10, C["grey"], rx=5, stroke=None))


@art("salon/receipt")
def receipt():
    zig = "".join(f" L{x + 8} 112 L{x + 16} 104" for x in range(0, 64, 16))
    return svg(80, 116,
               path(f"M4 4 L76 4 L76 104{zig[:0]} L72 112 L64 104 L56 112 L48 104 L40 112 L32 104 L24 112 L16 104 L8 112 L4 104 Z",
                    C["white"], sw=5),
               [rect(14, y, 52, 6, C["grey"], rx=3, stroke=None) for y in (18, 34, 50)],
               poly(star_pts(40, 80, 16, 7), C["yellow"], sw=3))


@art("salon/cash_machine")
def cash_machine():
    # 220 x 620: the screen and keys at the top, the note slot at y 300, the tray at the foot.
    keys = [rect(56 + c * 40, 200 + r * 28, 28, 18, C["white"], rx=5, sw=3) for r in range(2) for c in range(3)]
    return svg(220, 620,
               rect(10, 20, 200, 596, C["teal"], rx=26, sw=7),
               rect(30, 40, 160, 110, C["outline"], rx=12, stroke=None),
               rect(42, 52, 136, 86, C["teal_light"], rx=8, stroke=None),
               g(icon_note(110, 95, 0.7)),
               keys,
               rect(40, 290, 140, 22, C["outline"], rx=10, stroke=None),
               rect(30, 330, 160, 200, C["teal_light"], rx=14, sw=5),
               path(heart_d(110, 420, 40), C["pink"], sw=5),
               rect(24, 560, 172, 40, C["grey"], rx=12, sw=5),
               shine(50, 70, 10, 30, 0.35))


@art("salon/mask")
def mask():
    return svg(100, 100, rect(0, 0, 100, 100, C["white"], stroke=None))


@art("salon/bank_note")
def bank_note():
    return svg(130, 70, icon_note(65, 35, 1.0))


# ================================================================ hints and pop-ups
@art("salon/hint_arrow")
def hint_arrow():
    # Points down at what to touch.
    return svg(110, 140, path("M30 6 L80 6 L80 70 L104 70 L55 134 L6 70 L30 70 Z", C["yellow"], sw=7),
               shine(46, 30, 8, 16, 0.6))


@art("salon/hint_ring")
def hint_ring():
    # A ring round what to rub or where to bring something.
    return svg(160, 160, circle(80, 80, 68, None, stroke=OUT, sw=16),
               circle(80, 80, 68, None, stroke=C["yellow"], sw=9), sparkles([(20, 24), (140, 28), (136, 140)], 12))


@art("salon/job_pedicure")
def job_pedicure():
    return svg(300, 300, rect(8, 8, 284, 284, C["pink_light"], rx=40, sw=7),
               icon_foot(130, 160, 1.3, C["red"]), icon_bottle(230, 190, 1.0, C["red"]),
               sparkles([(230, 70), (60, 60)], 16))


@art("salon/job_hair")
def job_hair():
    return svg(300, 300, rect(8, 8, 284, 284, C["sky_light"], rx=40, sw=7),
               icon_dryer(130, 150, 1.2), icon_shower(200, 270, 0.9), sparkles([(240, 60), (60, 240)], 16))


@art("salon/done_badge")
def done_badge():
    # "Done already": a green badge with a big tick.
    return svg(300, 300, circle(150, 156, 130, C["outline"], stroke=None), circle(150, 150, 130, C["green"]),
               circle(150, 150, 104, C["green_light"], stroke=None, fill_opacity=0.5),
               path("M84 152 L134 200 L220 102", None, stroke=OUT, sw=40),
               path("M84 152 L134 200 L220 102", None, stroke=C["white"], sw=24))


# ================================================================ the pedicure corner
@art("salon/pedicure_chair")
def pedicure_chair():
    # Front view; the seat's top at y 250.
    return svg(360, 420,
               rect(60, 330, 30, 80, C["grey_dark"], sw=5), rect(270, 330, 30, 80, C["grey_dark"], sw=5),
               rect(50, 20, 260, 260, C["pink"], rx=70, sw=7),
               rect(80, 50, 200, 190, C["pink_light"], rx=50, sw=5),
               rect(20, 230, 320, 110, C["pink"], rx=40, sw=7),
               rect(4, 160, 70, 170, C["pink"], rx=30, sw=6), rect(286, 160, 70, 170, C["pink"], rx=30, sw=6),
               [circle(x, 140, 8, C["white"], stroke=None, fill_opacity=0.8) for x in (130, 180, 230)],
               shine(110, 60, 30, 10, 0.4))


@art("salon/foot_bath")
def foot_bath():
    return svg(240, 110, ellipse(120, 34, 112, 28, C["sky"], sw=6),
               path("M8 34 Q14 104 120 104 Q226 104 232 34 Z", C["teal"], sw=6),
               ellipse(120, 34, 96, 20, C["sky_light"], sw=4),
               [circle(x, 32, 7, C["white"], stroke=None, fill_opacity=0.8) for x in (70, 110, 160)],
               path("M40 70 Q120 96 200 70", None, stroke=C["white"], sw=6, stroke_opacity=0.6))


POLISH = {"red": "red", "pink": "pink", "purple": "purple", "blue": "blue"}


def polish_bottle(colour):
    return svg(60, 100, rect(18, 4, 24, 36, C["grey_dark"], rx=6, sw=5),
               rect(6, 36, 48, 60, C[colour], rx=16, sw=6), shine(20, 54, 6, 14, 0.55),
               rect(14, 68, 32, 14, C["white"], rx=5, stroke=None, fill_opacity=0.5))


for _name, _colour in POLISH.items():
    art(f"salon/polish_{_name}")(lambda c=_colour: polish_bottle(c))


@art("salon/polish_shelf")
def polish_shelf():
    return svg(340, 60, rect(6, 10, 328, 28, C["wood_light"], rx=10, sw=6),
               rect(30, 36, 22, 20, C["wood"], sw=4), rect(288, 36, 22, 20, C["wood"], sw=4))


@art("salon/polish_drop")
def polish_drop():
    return svg(24, 32, path("M12 2 Q24 18 20 24 Q16 30 12 30 Q8 30 4 24 Q0 18 12 2 Z", C["white"], stroke=None))


@art("salon/bubble")
def bubble():
    return svg(40, 40, circle(20, 20, 16, C["white"], stroke=C["sky"], sw=3, fill_opacity=0.5),
               circle(14, 14, 4, C["white"], stroke=None))


# ================================================================ the hair corner
@art("salon/hair_chair")
def hair_chair():
    # Front view with the wash basin behind the head; the seat's top at y 250.
    return svg(360, 440,
               rect(60, 340, 30, 90, C["grey_dark"], sw=5), rect(270, 340, 30, 90, C["grey_dark"], sw=5),
               ellipse(180, 40, 120, 34, C["white"], sw=6), ellipse(180, 36, 96, 20, C["sky_light"], sw=4),
               rect(50, 40, 260, 250, C["blue"], rx=70, sw=7),
               rect(80, 70, 200, 180, C["blue_light"], rx=50, sw=5),
               rect(20, 240, 320, 110, C["blue"], rx=40, sw=7),
               rect(4, 170, 70, 170, C["blue"], rx=30, sw=6), rect(286, 170, 70, 170, C["blue"], rx=30, sw=6),
               shine(110, 80, 30, 10, 0.4))


@art("salon/shower")
def shower():
    # A hand shower hanging from the wall tap, head down.
    return svg(200, 220,
               rect(20, 20, 60, 60, C["grey_light"], rx=14, sw=6), circle(50, 50, 14, C["red"], sw=4),
               path("M50 80 Q50 180 120 170 Q160 164 150 110", None, stroke=OUT, sw=16),
               path("M50 80 Q50 180 120 170 Q160 164 150 110", None, stroke=C["grey"], sw=8),
               path("M110 70 L190 70 Q196 110 150 118 Q104 110 110 70 Z", C["grey_light"], sw=6),
               [circle(130 + i * 14, 92, 4, C["grey_dark"], stroke=None) for i in range(4)])


@art("salon/water_drop")
def water_drop():
    return svg(24, 32, path("M12 2 Q24 18 20 24 Q16 30 12 30 Q8 30 4 24 Q0 18 12 2 Z", C["sky"], sw=2),
               circle(9, 20, 3, C["white"], stroke=None))


@art("salon/shampoo")
def shampoo():
    return svg(80, 150, rect(28, 4, 24, 28, C["pink"], rx=6, sw=5), rect(16, 26, 48, 16, C["white"], rx=5, sw=4),
               rect(6, 40, 68, 104, C["purple"], rx=18, sw=6), circle(40, 92, 20, C["white"], sw=4),
               [circle(34 + dx, 88 + dy, 5, C["sky_light"], sw=2) for dx, dy in ((0, 0), (10, 6), (4, 10))],
               shine(20, 60, 6, 20, 0.5))


@art("salon/hair_dryer")
def hair_dryer():
    return svg(200, 170, icon_dryer(90, 80, 1.0))


@art("salon/hair_dryer_blue")
def hair_dryer_blue():
    return svg(200, 170, icon_dryer(90, 80, 1.0, C["teal"]))


@art("salon/air_puff")
def air_puff():
    return svg(40, 40, path("M8 20 Q20 6 32 20 Q20 34 8 20 Z", C["white"], stroke=C["sky"], sw=3, fill_opacity=0.7))


@art("salon/dryer_hook")
def dryer_hook():
    return svg(300, 70, rect(6, 10, 288, 26, C["grey_light"], rx=10, sw=6),
               [path(f"M{x} 36 L{x} 56 Q{x} 66 {x + 10} 62", None, stroke=OUT, sw=6) for x in (90, 200)])


@art("salon/hair_foam")
def hair_foam():
    # The lather over a head: a fluffy white cap of bubbles.
    puffs = [(40, 80, 34), (80, 56, 40), (124, 48, 42), (168, 56, 40), (206, 80, 34), (124, 86, 44),
             (70, 94, 30), (180, 94, 30)]
    return svg(250, 140, [circle(x, y, r, C["white"], sw=5) for x, y, r in puffs],
               [circle(x, y, r, C["white"], stroke=None) for x, y, r in puffs],
               [circle(x, y, 6, C["sky_light"], sw=2) for x, y in ((70, 60), (150, 50), (200, 74), (110, 90))])


@art("salon/shampoo_shelf")
def shampoo_shelf():
    return svg(260, 60, rect(6, 10, 248, 28, C["wood_light"], rx=10, sw=6),
               rect(24, 36, 20, 20, C["wood"], sw=4), rect(216, 36, 20, 20, C["wood"], sw=4))


# ================================================================ waiting corner and decoration
@art("salon/waiting_sofa")
def waiting_sofa():
    return svg(640, 320,
               rect(50, 270, 30, 40, C["brown_dark"], sw=5), rect(560, 270, 30, 40, C["brown_dark"], sw=5),
               rect(60, 20, 520, 200, C["purple"], rx=50),
               rect(20, 150, 600, 130, C["purple"], rx=40),
               rect(80, 160, 230, 70, C["purple_light"], rx=26, sw=5), rect(330, 160, 230, 70, C["purple_light"], rx=26, sw=5),
               rect(4, 110, 90, 180, C["purple"], rx=40), rect(546, 110, 90, 180, C["purple"], rx=40),
               path(heart_d(200, 100, 34), C["pink"], sw=5), path(heart_d(440, 100, 34), C["pink"], sw=5))


@art("salon/coffee_table")
def coffee_table():
    # The top's surface at y 24.
    return svg(320, 150, rect(40, 40, 24, 104, C["wood"], sw=5), rect(256, 40, 24, 104, C["wood"], sw=5),
               rect(6, 16, 308, 34, C["wood_light"], rx=14, sw=6))


MAGAZINES = {1: ("pink", "dress"), 2: ("sky", "dryer"), 3: ("yellow", "foot"), 4: ("green_light", "polish")}


def magazine(n):
    colour, cover = MAGAZINES[n]
    pic = {"dress": g(circle(60, 60, 24, C["skin_light"], sw=4), path("M30 120 L44 84 L76 84 L90 120 Z", C["purple"], sw=4),
                      path("M36 52 Q60 20 84 52 Q80 34 60 30 Q40 34 36 52 Z", C["hair_brown"], sw=4)),
           "dryer": icon_dryer(60, 80, 0.5),
           "foot": icon_foot(60, 80, 0.5, C["purple"]),
           "polish": g(icon_bottle(42, 86, 0.8, C["red"]), icon_bottle(80, 86, 0.8, C["blue"]))}[cover]
    return svg(120, 150, rect(6, 6, 108, 138, C[colour], rx=8, sw=6),
               rect(18, 16, 84, 14, C["white"], rx=6, stroke=None), pic)


for _n in MAGAZINES:
    art(f"salon/magazine_{_n}")(lambda n=_n: magazine(n))


TOWELS = {1: "pink", 2: "teal", 3: "yellow"}


def towel(colour):
    return svg(140, 70, rect(6, 10, 128, 54, C[colour], rx=16, sw=6),
               line([(20, 30), (120, 30)], stroke=C["white"], sw=6, stroke_opacity=0.7),
               line([(20, 44), (120, 44)], stroke=C["white"], sw=6, stroke_opacity=0.7))


for _n, _c in TOWELS.items():
    art(f"salon/towel_{_n}")(lambda c=_c: towel(c))


@art("salon/towel_shelf")
def towel_shelf():
    return svg(320, 300, rect(10, 10, 300, 280, C["wood"], rx=14, sw=7),
               rect(30, 30, 260, 240, C["wood_light"], rx=8, sw=4),
               rect(24, 140, 272, 20, C["wood"], sw=5))


@art("salon/plant")
def plant():
    leaves = [path(f"M100 200 Q{100 + dx} {120 + dy} {100 + dx * 1.4} {74 + dy}", None, stroke=C["green_dark"], sw=8)
              for dx, dy in ((-50, 0), (0, -30), (50, 0), (-80, 50), (80, 50))]
    blobs = [ellipse(100 + dx * 1.4, 74 + dy, 30, 44, C["green"], sw=5, transform=f"rotate({dx * 0.6} {100 + dx * 1.4} {74 + dy})")
             for dx, dy in ((-50, 0), (0, -30), (50, 0), (-80, 50), (80, 50))]
    return svg(200, 320, leaves, blobs, path("M50 200 L150 200 L136 310 L64 310 Z", C["orange"], sw=6),
               rect(40, 190, 120, 24, C["orange"], rx=8, sw=6))


@art("salon/plant_flowers")
def plant_flowers():
    # The same plant in bloom.
    leaves = [path(f"M100 200 Q{100 + dx} {120 + dy} {100 + dx * 1.4} {74 + dy}", None, stroke=C["green_dark"], sw=8)
              for dx, dy in ((-50, 0), (0, -30), (50, 0), (-80, 50), (80, 50))]
    blooms = []
    for dx, dy, col in ((-50, 0, "pink"), (0, -30, "red"), (50, 0, "purple"), (-80, 50, "yellow"), (80, 50, "pink")):
        cx, cy = 100 + dx * 1.4, 74 + dy
        blooms += [circle(cx + 16 * math.cos(math.radians(a)), cy + 16 * math.sin(math.radians(a)), 12, C[col], sw=4)
                   for a in range(0, 360, 72)]
        blooms.append(circle(cx, cy, 10, C["yellow"], sw=4))
    return svg(200, 320, leaves, blooms, path("M50 200 L150 200 L136 310 L64 310 Z", C["orange"], sw=6),
               rect(40, 190, 120, 24, C["orange"], rx=8, sw=6))


@art("salon/mirror")
def mirror():
    return svg(240, 320, ellipse(120, 160, 110, 150, C["sun"], sw=7),
               ellipse(120, 160, 88, 126, vgrad("mirrorglass", C["sky_light"], C["white"]), sw=5),
               path("M70 100 L110 60", None, stroke=C["white"], sw=12, stroke_opacity=0.8),
               path("M80 140 L140 80", None, stroke=C["white"], sw=8, stroke_opacity=0.6),
               [circle(120 + 110 * math.cos(math.radians(a)), 160 + 150 * math.sin(math.radians(a)), 9, C["pink"], sw=3)
                for a in range(0, 360, 45)])


@art("salon/wall_lamp_off")
def wall_lamp_off():
    return svg(120, 180, rect(50, 100, 20, 70, C["grey_dark"], rx=6, sw=5),
               path("M20 100 L100 100 L80 20 L40 20 Z", C["pink_light"], sw=6))


@art("salon/wall_lamp_on")
def wall_lamp_on():
    rays = [line([(60 + 40 * math.cos(math.radians(a)), 60 + 40 * math.sin(math.radians(a))),
                  (60 + 58 * math.cos(math.radians(a)), 60 + 58 * math.sin(math.radians(a)))], stroke=C["sun"], sw=6)
            for a in range(200, 341, 35)]
    return svg(120, 180, rays, rect(50, 100, 20, 70, C["grey_dark"], rx=6, sw=5),
               path("M20 100 L100 100 L80 20 L40 20 Z", C["sun_light"], sw=6),
               ellipse(60, 70, 26, 20, C["white"], stroke=None, fill_opacity=0.7))


@art("salon/comb")
def comb():
    return svg(140, 60, g(icon_comb(70, 24, 1.2)))


@art("salon/brush")
def brush():
    return svg(80, 180, rect(30, 80, 20, 94, C["pink"], rx=10, sw=5), ellipse(40, 46, 34, 42, C["pink"], sw=6),
               ellipse(40, 46, 24, 32, C["white"], sw=3),
               [circle(30 + (i % 3) * 10, 30 + (i // 3) * 10, 3, C["grey_dark"], stroke=None) for i in range(12)])


@art("salon/hairspray")
def hairspray():
    return svg(70, 170, rect(22, 4, 26, 22, C["white"], rx=6, sw=5), rect(14, 22, 42, 14, C["grey"], rx=5, sw=4),
               rect(8, 34, 54, 130, C["teal"], rx=14, sw=6), poly(star_pts(35, 98, 16, 7), C["yellow"], sw=3),
               shine(22, 60, 6, 20, 0.5))


@art("salon/tea_cup")
def tea_cup():
    return svg(110, 80, ellipse(55, 70, 48, 8, C["white"], sw=4),
               path("M14 14 L96 14 Q94 64 55 66 Q16 64 14 14 Z", C["pink_light"], sw=6),
               path("M94 24 Q118 24 112 42 Q106 56 90 52", None, sw=6),
               ellipse(55, 16, 38, 6, C["brown"], sw=3),
               [path(f"M{x} 4 Q{x - 6} -4 {x} -12", None, stroke=C["white"], sw=4, stroke_opacity=0.8) for x in (44, 66)])


# ================================================================ the elevator
@art("salon/elevator_frame")
def elevator_frame():
    # 300 x 460: the doorway 210 x 360 from (45, 80); an arrow up over it.
    return svg(300, 460, rect(10, 40, 280, 414, C["grey"], rx=16, sw=7),
               rect(45, 80, 210, 370, C["grey_dark"], sw=5),
               circle(150, 30, 26, C["yellow"], sw=5), poly([(150, 14), (166, 36), (134, 36)], OUT, stroke=None))


@art("salon/elevator_door")
def elevator_door():
    return svg(105, 360, rect(3, 3, 99, 354, C["grey_light"], sw=5),
               line([(20, 40), (20, 320)], stroke=C["white"], sw=8, stroke_opacity=0.7))


# ================================================================ the checklist
@art("salon/checklist_button")
def checklist_button():
    # A clipboard with ticks.
    return svg(160, 160, circle(80, 84, 72, OUT, stroke=None), circle(80, 78, 72, C["yellow"]),
               rect(46, 36, 68, 86, C["white"], rx=8, sw=5), rect(62, 28, 36, 16, C["grey_dark"], rx=6, sw=4),
               [path(f"M54 {y} L62 {y + 8} L74 {y - 6}", None, stroke=C["green_dark"], sw=5) for y in (60, 84, 106)],
               [rect(80, y - 2, 26, 6, C["grey"], rx=3, stroke=None) for y in (58, 82, 104)])


@art("salon/checklist_panel")
def checklist_panel():
    return svg(900, 760, rect(10, 40, 880, 710, C["cream"], rx=40, sw=8),
               rect(330, 10, 240, 60, C["grey_dark"], rx=20, sw=6),
               rect(40, 90, 820, 630, C["white"], rx=28, stroke=None, fill_opacity=0.6))


@art("salon/tick_box")
def tick_box():
    return svg(120, 120, rect(10, 10, 100, 100, C["white"], rx=18, sw=7))


def row(icons, colour):
    return svg(560, 150, rect(6, 6, 548, 138, C[colour], rx=30, sw=6), icons)


@art("salon/row_pedicure_paid")
def row_pedicure_paid():
    return row([icon_note(120, 75, 0.9), path("M215 75 L255 75", None, stroke=OUT, sw=10),
                poly([(255, 55), (285, 75), (255, 95)], OUT, stroke=None), icon_foot(380, 80, 0.7)], "pink_light")


@art("salon/row_pedicure_done")
def row_pedicure_done():
    return row([icon_foot(140, 80, 0.7, C["red"]), icon_bottle(260, 80, 1.1, C["red"]),
                sparkles([(350, 40), (420, 100), (470, 50)], 18)], "pink_light")


@art("salon/row_hair_paid")
def row_hair_paid():
    return row([icon_note(120, 75, 0.9), path("M215 75 L255 75", None, stroke=OUT, sw=10),
                poly([(255, 55), (285, 75), (255, 95)], OUT, stroke=None), icon_dryer(390, 78, 0.6)], "sky_light")


@art("salon/row_hair_done")
def row_hair_done():
    return row([icon_shower(150, 110, 0.9), icon_dryer(290, 78, 0.6),
                sparkles([(400, 40), (450, 100), (500, 50)], 18)], "sky_light")


# ================================================================ how to play (the information pop-up's pages)
@art("salon/howto")
def howto():
    from . import popups as p

    pages = 3
    # Book and pay: the note from the cash machine onto the computer, and the receipt comes out.
    pay = [p.embed(cash_machine(), 90, 40, s=0.62),
           p.embed(bank_note(), 140, 370),
           p.arrow([(300, 380), (480, 180), (700, 250)]),
           p.embed(computer(), 700, 250), p.embed(computer_screen(), 722, 270),
           p.hand(230, 400, angle=-15, s=0.7),
           p.embed(receipt(), 930, 300, s=0.9),
           p.tick(960, 150)]
    # The pedicure: the customer on the chair, a polish bottle over the foot bath.
    pedicure = [p.embed(pedicure_chair(), 330, 60, s=0.9),
                p.sitting_person(480, 290, s=1.0, shirt=C["pink"], skin=C["skin_light"]),
                p.embed(foot_bath(), 500, 390),
                p.embed(polish_bottle("red"), 120, 200, s=1.4),
                p.arrow([(220, 360), (360, 470), (560, 420)]),
                p.hand(160, 400, angle=-20, s=0.7),
                p.tick(960, 150)]
    # The hair: water, shampoo rubbed into a lather, water again, then the dryer.
    head = [circle(560, 330, 110, C["skin_tan"]), embed_foam(560, 250),
            circle(520, 330, 10, OUT, stroke=None), circle(600, 330, 10, OUT, stroke=None),
            path("M520 380 Q560 410 600 380", None, sw=6)]
    hair = [p.embed(shower(), 110, 60, s=0.9),
            p.arrow([(300, 150), (380, 110), (430, 200)]),
            head,
            p.hand(680, 300, angle=-30, s=0.8, press=True),
            p.embed(shampoo(), 250, 320, s=0.9),
            p.embed(hair_dryer(), 780, 120, s=1.1),
            p.arrow([(800, 250), (720, 230), (680, 200)]),
            p.tick(990, 420)]
    return {"salon/howto_1": p.page(1, pages, pay, backdrop=C["pink_light"]),
            "salon/howto_2": p.page(2, pages, pedicure, backdrop=C["pink_light"]),
            "salon/howto_3": p.page(3, pages, hair, backdrop=C["sky_light"])}


def embed_foam(cx, top):
    """The lather's cap of bubbles over a head whose top is at `top`."""
    from . import popups as p
    return p.embed(hair_foam(), cx - 125, top - 70)
