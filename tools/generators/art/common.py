"""Pictures shared by every scene: the round buttons, the panel, sparkles, stars, coins, the curtain of
the scene transition."""

import math

from .palette import C, OUT
from .registry import art
from .shapes import round_button, shine, star_pts
from .svg import circle, ellipse, g, grad, line, path, poly, rect, svg

# ================================================================ common
@art("common/next_button")
def next_button():
    return round_button(C["green"], poly([(58, 44), (112, 78), (58, 112)], C["white"], sw=7))


@art("common/home_button")
def home_button():
    return round_button(C["orange"], [
        poly([(80, 36), (122, 74), (110, 74), (110, 114), (50, 114), (50, 74), (38, 74)], C["white"], sw=7),
        rect(70, 88, 20, 26, C["orange"], sw=5),
    ])


@art("common/back_button")
def back_button():
    return round_button(C["orange"], poly([(102, 44), (48, 78), (102, 112)], C["white"], sw=7))


@art("common/settings_button")
def settings_button():
    pts = []
    for i in range(8):
        for da, r in ((-13, 36), (-8, 48), (8, 48), (13, 36)):
            a = math.radians(i * 45 + da)
            pts.append((80 + r * math.cos(a), 78 + r * math.sin(a)))
    return round_button(C["purple"], [poly(pts, C["white"], sw=6), circle(80, 78, 14, C["purple"], sw=6)])


@art("common/character_button")
def character_button():
    face = lambda cx, cy, r, col: [circle(cx, cy, r, col, sw=5),
                                   circle(cx - r * 0.35, cy - r * 0.1, r * 0.12, C["outline"], stroke=None),
                                   circle(cx + r * 0.35, cy - r * 0.1, r * 0.12, C["outline"], stroke=None),
                                   path(f"M{cx - r * 0.4} {cy + r * 0.25} Q{cx} {cy + r * 0.65} {cx + r * 0.4} {cy + r * 0.25}",
                                        None, sw=4)]
    return round_button(C["teal"], [
        face(58, 92, 24, C["skin_light"]),
        face(102, 92, 24, C["skin_tan"]),
        poly([(80, 26), (100, 48), (88, 48), (88, 62), (72, 62), (72, 48), (60, 48)], C["yellow"], sw=5),
    ])


@art("common/play_button")
def play_button():
    return svg(300, 300,
               circle(150, 158, 136, C["outline"], stroke=None),
               circle(150, 148, 136, C["green"]),
               circle(150, 148, 112, C["green_light"], stroke=None, fill_opacity=0.5),
               ellipse(150, 80, 80, 30, C["white"], stroke=None, fill_opacity=0.35),
               path("M118 84 L214 148 L118 212 Z", C["white"], sw=9))


@art("common/rate_button")
def rate_button():
    return round_button(C["pink"], poly(star_pts(80, 82, 46, 20), C["yellow"], sw=6))


@art("common/privacy_button")
def privacy_button():
    return round_button(C["blue"], [
        path("M80 32 L118 46 L116 84 Q110 112 80 126 Q50 112 44 84 L42 46 Z", C["white"], sw=6),
        path("M62 78 L76 92 L100 64", None, stroke=C["green_dark"], sw=9),
    ])


@art("common/close_button")
def close_button():
    return round_button(C["red"], [
        line([(54, 52), (106, 104)], stroke=OUT, sw=24), line([(106, 52), (54, 104)], stroke=OUT, sw=24),
        line([(54, 52), (106, 104)], stroke=C["white"], sw=13), line([(106, 52), (54, 104)], stroke=C["white"], sw=13),
    ], size=120)


@art("common/panel")
def panel():
    # 9-slice: keep the 48 px border (corner radius 36 + outline) untouched by stretching.
    return svg(160, 160, rect(5, 5, 150, 150, C["cream"], rx=36, sw=8),
               rect(20, 20, 120, 120, C["white"], rx=24, stroke=None, fill_opacity=0.6))


@art("common/tick")
def tick():
    return svg(120, 120, path("M16 62 L46 92 L104 26", None, stroke=OUT, sw=30),
               path("M16 62 L46 92 L104 26", None, stroke=C["green"], sw=18))


@art("common/soft_dot")
def soft_dot():
    g_ = grad("softdot", 0, 0, 1, 0, [(0, "#ffffff"), (1, "#ffffff")])
    return svg(64, 64, circle(32, 32, 30, C["white"], stroke=None, fill_opacity=0.25),
               circle(32, 32, 22, C["white"], stroke=None, fill_opacity=0.5),
               circle(32, 32, 14, g_, stroke=None))


@art("common/sparkle")
def sparkle():
    return svg(80, 80, poly(star_pts(40, 40, 36, 9, n=4), C["sun_light"], sw=4),
               circle(40, 40, 7, C["white"], stroke=None))


@art("common/star")
def star():
    return svg(80, 80, poly(star_pts(40, 42, 36, 16), C["yellow"], sw=5))


@art("common/confetti")
def confetti():
    return svg(24, 40, rect(3, 3, 18, 34, C["white"], rx=4, sw=3))


@art("common/hint_arrow")
def hint_arrow():
    # Points down at what a child should use (a coin slot); drawn above it.
    return svg(80, 100, path("M22 6 L58 6 L58 50 L76 50 L40 94 L4 50 L22 50 Z", C["yellow"], sw=6),
               shine(32, 20, 6, 14, 0.6))


@art("common/coin")
def coin():
    return svg(90, 90, circle(45, 47, 38, C["orange"]), circle(45, 43, 38, C["yellow"]),
               circle(45, 43, 27, C["sun"], sw=4), poly(star_pts(45, 44, 16, 7), C["orange"], sw=3),
               shine(34, 28, 10, 5, 0.6))


def speaker(x, y):
    return poly([(x - 34, y - 14), (x - 18, y - 14), (x + 4, y - 34), (x + 4, y + 34), (x - 18, y + 14), (x - 34, y + 14)],
                C["white"], sw=6)


@art("common/toggles")
def toggles():
    note = lambda: [ellipse(64, 104, 16, 12, C["white"], sw=6, transform="rotate(-20 64 104)"),
                    ellipse(108, 94, 16, 12, C["white"], sw=6, transform="rotate(-20 108 94)"),
                    rect(74, 42, 8, 62, C["white"], sw=5), rect(118, 32, 8, 62, C["white"], sw=5),
                    poly([(74, 42), (126, 32), (126, 50), (74, 60)], C["white"], sw=5)]
    slash = [line([(40, 124), (124, 36)], sw=22), line([(40, 124), (124, 36)], stroke=C["red"], sw=11)]
    waves = [path("M96 56 Q112 78 96 100", None, stroke=C["white"], sw=8), path("M110 42 Q136 78 110 114", None, stroke=C["white"], sw=8)]
    wave_o = [path("M96 56 Q112 78 96 100", None, sw=18), path("M110 42 Q136 78 110 114", None, sw=18)]
    return {"common/music_on_button": round_button(C["teal"], [note()]),
            "common/music_off_button": round_button(C["grey_dark"], [note(), slash]),
            "common/sound_on_button": round_button(C["teal"], [wave_o, waves, speaker(72, 78)]),
            "common/sound_off_button": round_button(C["grey_dark"], [speaker(72, 78), slash]),
            "common/info_button": round_button(C["blue"], [circle(80, 44, 12, C["white"], sw=6), rect(68, 66, 24, 54, C["white"], rx=10, sw=6)]),
            "common/yes_button": round_button(C["green"], [path("M46 80 L70 104 L114 54", None, sw=26),
                                                              path("M46 80 L70 104 L114 54", None, stroke=C["white"], sw=13)])}


@art("common/curtain")
def curtain():
    # Transition curtain halves, each 1000 x 1080 so together they overlap in the middle of the view.
    def half(flip):
        folds = [path(f"M{x} 0 Q{x + 50} 540 {x} 1080", None, stroke=C["red_dark"], sw=10) for x in range(110, 1000, 150)]
        body = [rect(0, 0, 1000, 1080, C["red"], stroke=None), folds,
                path("M0 0 L1000 0 L1000 120 Q500 180 0 120 Z", C["red_dark"], sw=8),
                [path(f"M{x} 118 Q{x + 50} 170 {x + 100} 118", None, stroke=C["yellow"], sw=10) for x in range(0, 1000, 100)],
                line([(990, 0), (990, 1080)], sw=12)]
        return svg(1000, 1080, g(body, transform="translate(1000 0) scale(-1 1)") if flip else body)
    return {"common/curtain_left": half(False), "common/curtain_right": half(True)}


@art("common/fader_pixel")
def fader_pixel():
    return svg(4, 4, rect(0, 0, 4, 4, C["black"], stroke=None))


# ================================================================ the activity checklist
@art("common/checklist_button")
def checklist_button():
    # A clipboard with ticked lines: opens the room's list of things to do.
    board = [rect(42, 30, 76, 100, C["cream"], rx=10, sw=6), rect(62, 22, 36, 18, C["grey"], rx=6, sw=5)]
    ticks = [path(f"M54 {y} L62 {y + 8} L76 {y - 8}", None, stroke=C["green_dark"], sw=6) for y in (60, 88)]
    lines = [line([(84, y), (106, y)], sw=6) for y in (58, 86)]
    return round_button(C["yellow"], [board, ticks, lines, circle(66, 114, 7, C["grey"], sw=4)])


@art("common/checklist_row")
def checklist_row():
    # One task of the list: a card, the task's picture goes on the left, its tick in the ring.
    return svg(700, 180, rect(6, 6, 688, 168, C["white"], rx=30, sw=6),
               rect(24, 20, 200, 140, C["sky_light"], rx=24, stroke=None, fill_opacity=0.6),
               circle(580, 90, 62, C["cream"], sw=6), circle(580, 90, 46, None, stroke=C["grey_light"], sw=6))


@art("common/checklist_title")
def checklist_title():
    # Over the list: a clipboard clip and a star, so the panel reads as "the list".
    return svg(260, 120, rect(50, 40, 160, 60, C["grey"], rx=20), rect(90, 14, 80, 50, C["grey_light"], rx=14, sw=6),
               circle(130, 40, 10, C["grey"], sw=5), poly(star_pts(226, 40, 26, 11), C["yellow"], sw=5),
               poly(star_pts(30, 44, 20, 9), C["pink"], sw=5))
