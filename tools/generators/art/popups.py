"""The pop-ups: the settings panel and its switches, the information panel, the rate-us and exit
panels, their buttons, and the helpers the rooms draw their how-to-play pages with (a page, a hand,
an arrow, a picture of the room's own drawn small).

A how-to page shows one thing to do with no words: the thing, a dotted arrow along the way a finger
takes it, a hand at the end of the way, and a green tick where it lands; a row of dots at the bottom
says which page of how many it is."""

import math
import re

from .palette import C, OUT
from .registry import art
from .shapes import panel_frame, round_button, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg

PAGE_W, PAGE_H = 1100, 600  # every how-to page; the information panel frames it


# ---------------------------------------------------------------- helpers for the pages


def embed(picture, x, y, s=1.0, opacity=None):
    """Another drawing's SVG text placed with its top left at (x, y), scaled by s."""
    body = re.sub(r"^.*?<svg[^>]*>", "", picture, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body)
    return g(body, transform=f"translate({x} {y}) scale({s})", opacity=opacity)


def page(number, pages, *content, backdrop=C["sky_light"], floor=C["wood_light"]):
    """A how-to page: a rounded scene (wall and floor) with `content`, and the page dots below."""
    dots_y = PAGE_H - 34
    step = 44
    x0 = PAGE_W / 2 - step * (pages - 1) / 2
    dots = [circle(x0 + i * step, dots_y, 14 if i == number - 1 else 10,
                   C["orange"] if i == number - 1 else C["white"], sw=5) for i in range(pages)]
    return svg(PAGE_W, PAGE_H,
               rect(6, 6, PAGE_W - 12, PAGE_H - 70, backdrop, rx=40, sw=6),
               rect(10, PAGE_H - 210, PAGE_W - 20, 136, floor, stroke=None),
               rect(6, 6, PAGE_W - 12, PAGE_H - 70, None, rx=40, sw=6),
               content, dots)


def hand(x, y, angle=0, s=1.0, press=False):
    """A child's hand pointing with its first finger; the fingertip is at (x, y). angle turns it
    (0: pointing up). A pressing hand has little rays round the tip."""
    rays = []
    if press:
        for a in (-60, -20, 20, 60):
            r = math.radians(a - 90)
            rays.append(line([(34 * math.cos(r), 34 * math.sin(r)), (58 * math.cos(r), 58 * math.sin(r))],
                             stroke=C["orange"], sw=8))
    skin = C["skin_light"]
    body = [
        # palm and folded fingers below the pointing one
        path("M-26 70 Q-52 70 -52 104 L-50 150 Q-46 184 -10 188 L30 188 Q62 184 62 150 L62 100 Q62 78 44 78 "
             "Q40 64 22 66 Q16 54 0 58 L0 70 Z", skin),
        # the pointing finger
        path("M-14 84 L-14 8 Q-14 -6 0 -6 Q14 -6 14 8 L14 84 Z", skin),
        ellipse(0, 6, 8, 6, C["white"], stroke=None, fill_opacity=0.6),
        path("M14 70 Q22 86 20 100", None, sw=4), path("M32 76 Q40 92 38 104", None, sw=4),
        # the thumb
        path("M-26 98 Q-64 84 -70 104 Q-72 120 -40 128", skin),
        rect(-36, 178, 92, 40, C["blue"], rx=14),
    ]
    return g(rays, g(body, transform=f"rotate({angle})"), transform=f"translate({x} {y}) scale({s})")


def arrow(points, colour=C["white"]):
    """A dotted way from the first point to the last (a quadratic curve through the middle one), with
    an arrow head at the end."""
    (x0, y0), (cx, cy), (x1, y1) = points
    dots = []
    n = 9
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t ** 2 * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t ** 2 * y1
        dots.append(circle(x, y, 10, colour, sw=5))
    a = math.atan2(y1 - cy, x1 - cx)
    tip = (x1, y1)
    left = (x1 - 44 * math.cos(a - 0.5), y1 - 44 * math.sin(a - 0.5))
    right = (x1 - 44 * math.cos(a + 0.5), y1 - 44 * math.sin(a + 0.5))
    return [dots, poly([tip, left, right], colour, sw=6)]


def tick(x, y, s=1.0):
    """The green tick where a thing lands."""
    return g(circle(0, 0, 40, C["white"], sw=6),
             path("M-20 2 L-6 16 L20 -14", None, stroke=OUT, sw=18),
             path("M-20 2 L-6 16 L20 -14", None, stroke=C["green"], sw=10),
             transform=f"translate({x} {y}) scale({s})")


def person(x, y, s=1.0, shirt=C["teal"], skin=C["skin_tan"], hair=C["hair_brown"]):
    """A small standing figure, its feet at (x, y): the characters of a room, drawn simply."""
    return g(rect(-30, -110, 24, 110, C["navy"], rx=10, sw=5), rect(6, -110, 24, 110, C["navy"], rx=10, sw=5),
             rect(-46, -220, 92, 130, shirt, rx=30),
             rect(-70, -210, 26, 100, skin, rx=13, sw=5), rect(44, -210, 26, 100, skin, rx=13, sw=5),
             circle(0, -270, 52, skin),
             path("M-52 -278 Q-50 -330 0 -330 Q50 -330 52 -278 Q30 -300 0 -296 Q-30 -300 -52 -278 Z", hair, sw=5),
             circle(-18, -268, 6, OUT, stroke=None), circle(18, -268, 6, OUT, stroke=None),
             path("M-18 -246 Q0 -230 18 -246", None, sw=5),
             circle(-30, -250, 9, C["cheek"], stroke=None, fill_opacity=0.6),
             circle(30, -250, 9, C["cheek"], stroke=None, fill_opacity=0.6),
             transform=f"translate({x} {y}) scale({s})")


def sitting_person(x, y, s=1.0, shirt=C["teal"], skin=C["skin_tan"], hair=C["hair_brown"]):
    """The same figure sitting, side on, its seat at (x, y)."""
    return g(rect(-20, -16, 110, 28, C["navy"], rx=12, sw=5), rect(66, -16, 28, 110, C["navy"], rx=12, sw=5),
             rect(-46, -140, 92, 130, shirt, rx=30),
             rect(-20, -124, 26, 96, skin, rx=13, sw=5),
             circle(0, -190, 52, skin),
             path("M-52 -198 Q-50 -250 0 -250 Q50 -250 52 -198 Q30 -220 0 -216 Q-30 -220 -52 -198 Z", hair, sw=5),
             circle(18, -188, 6, OUT, stroke=None),
             path("M14 -166 Q26 -156 38 -166", None, sw=5),
             circle(32, -172, 9, C["cheek"], stroke=None, fill_opacity=0.6),
             transform=f"translate({x} {y}) scale({s})")


# ---------------------------------------------------------------- panels


def panel(w, h, header, icon=None, *body):
    """A cream panel with a coloured header band; `icon` is drawn in the band's middle, `body` over
    the panel."""
    return svg(w, h, panel_frame(w, h, header, 130),
               rect(44, 26, w - 88, 22, C["white"], rx=11, stroke=None, fill_opacity=0.35),
               g(icon, transform=f"translate({w / 2} 76)") if icon else None,
               body)


def gear(r, colour, hole):
    pts = []
    for i in range(8):
        for da, rr in ((-13, r * 0.75), (-8, r), (8, r), (13, r * 0.75)):
            a = math.radians(i * 45 + da)
            pts.append((rr * math.cos(a), rr * math.sin(a)))
    return [poly(pts, colour, sw=6), circle(0, 0, r * 0.3, hole, sw=6)]


@art("popups/settings_panel")
def settings_panel():
    return panel(1000, 700, C["purple"], gear(46, C["white"], C["purple"]))


@art("popups/info_panel")
def info_panel():
    # The page (1100 x 600) sits in its middle below the header, the page buttons beside it.
    return panel(1500, 900, C["blue"],
                 [circle(0, 0, 44, C["yellow"], sw=6),
                  path("M-14 -12 Q-14 -30 0 -30 Q16 -30 16 -14 Q16 -2 2 4 L2 12", None, stroke=OUT, sw=9),
                  circle(2, 26, 6, OUT, stroke=None)])


@art("popups/rate_panel")
def rate_panel():
    stars = [poly(star_pts(-160 + i * 80, 0, 34, 15), C["yellow"], sw=5) for i in range(5)]
    w = 1000
    return panel(w, 640, C["pink"], stars,
                 # a big smiling heart: the game hopes it is liked
                 g(path("M0 70 C-110 -8 -64 -88 0 -36 C64 -88 110 -8 0 70 Z", C["red"], sw=8),
                   circle(-24, -10, 7, OUT, stroke=None), circle(24, -10, 7, OUT, stroke=None),
                   path("M-22 14 Q0 34 22 14", None, sw=6),
                   shine(-40, -34, 14, 8, 0.5),
                   transform=f"translate({w / 2} 270)"))


@art("popups/exit_panel")
def exit_panel():
    w, h = 1000, 640
    door = [rect(-70, -110, 140, 220, C["wood"], rx=12, sw=7), rect(-50, -90, 100, 180, C["wood_light"], rx=8, sw=5),
            circle(32, 4, 9, C["yellow"], sw=4)]
    way_out = [path("M92 0 L170 0", None, stroke=OUT, sw=26), path("M92 0 L170 0", None, stroke=C["orange"], sw=14),
               poly([(166, -34), (210, 0), (166, 34)], C["orange"], sw=7)]
    return panel(w, h, C["orange"], None, g(door, way_out, transform=f"translate({w / 2 - 40} 250) scale(0.8)"))


# ---------------------------------------------------------------- the switches (bar style)


@art("popups/switch_track")
def switch_track():
    # 232 x 112, drawn centred on the knob's way: the knob (104 px) sits on the left half when on and
    # on the right half when off, so the half it leaves free says which: a tick (on) or a cross (off).
    # The green stays inside the knob's disc, so no edge of it peeks out beside the knob when off.
    w, h = 232, 112
    return svg(w, h,
               rect(6, 10, w - 12, h - 14, C["outline"], rx=48, stroke=None),
               rect(6, 6, w - 12, h - 16, C["grey_light"], rx=48, sw=6),
               rect(w / 2 + 20, 16, w / 2 - 40, h - 36, C["green"], rx=36, stroke=None),
               path(f"M{w * 0.69} 52 L{w * 0.75} 62 L{w * 0.84} 40", None, stroke=C["white"], sw=10),
               line([(w * 0.18, 38), (w * 0.32, 64)], stroke=C["grey_dark"], sw=9),
               line([(w * 0.32, 38), (w * 0.18, 64)], stroke=C["grey_dark"], sw=9))


@art("popups/switch_knob")
def switch_knob():
    return svg(104, 104, circle(52, 56, 44, C["outline"], stroke=None), circle(52, 50, 44, C["white"], sw=6),
               ellipse(52, 32, 26, 11, C["grey_light"], stroke=None))


def note(colour):
    return [ellipse(-22, 22, 16, 12, colour, sw=6, transform="rotate(-20 -22 22)"),
            ellipse(22, 12, 16, 12, colour, sw=6, transform="rotate(-20 22 12)"),
            rect(-12, -40, 8, 62, colour, sw=5), rect(32, -50, 8, 62, colour, sw=5),
            poly([(-12, -40), (40, -50), (40, -32), (-12, -22)], colour, sw=5)]


def speaker(colour):
    return [poly([(-40, -14), (-24, -14), (-2, -34), (-2, 34), (-24, 14), (-40, 14)], colour, sw=6),
            path("M14 -20 Q28 0 14 20", None, stroke=OUT, sw=16), path("M28 -34 Q52 0 28 34", None, stroke=OUT, sw=16),
            path("M14 -20 Q28 0 14 20", None, stroke=colour, sw=8), path("M28 -34 Q52 0 28 34", None, stroke=colour, sw=8)]


@art("popups/switch_icons")
def switch_icons():
    """What each bar switches, drawn in a flat teal disc beside its bar (they switch too when tapped)."""
    def icon(drawing):
        return svg(130, 130, circle(65, 65, 58, C["teal"], sw=6), g(drawing, transform="translate(65 68)"))
    return {"popups/music_icon": icon(note(C["white"])), "popups/sound_icon": icon(speaker(C["white"]))}


# ---------------------------------------------------------------- buttons of the pop-ups


@art("popups/buttons")
def buttons():
    later = [circle(80, 78, 40, C["white"], sw=6), line([(80, 78), (80, 52)], sw=8), line([(80, 78), (100, 90)], sw=8),
             circle(80, 78, 6, OUT, stroke=None)]
    question = [path("M60 60 Q60 34 82 34 Q104 34 104 56 Q104 72 84 80 L84 94", None, stroke=OUT, sw=24),
                path("M60 60 Q60 34 82 34 Q104 34 104 56 Q104 72 84 80 L84 94", None, stroke=C["white"], sw=12),
                circle(84, 118, 12, C["white"], sw=6)]
    cross = [line([(56, 54), (104, 102)], stroke=OUT, sw=26), line([(104, 54), (56, 102)], stroke=OUT, sw=26),
             line([(56, 54), (104, 102)], stroke=C["white"], sw=13), line([(104, 54), (56, 102)], stroke=C["white"], sw=13)]
    previous = poly([(102, 44), (48, 78), (102, 112)], C["white"], sw=7)
    return {"popups/later_button": round_button(C["blue"], later),
            "popups/help_button": round_button(C["yellow"], question),
            "popups/no_button": round_button(C["red"], cross),
            "popups/previous_button": round_button(C["green"], previous)}
