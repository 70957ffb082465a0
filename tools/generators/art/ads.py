"""The game's own advertisements (its house advertisements) and the grown-ups' panels around them.

A house advertisement is a room of the town inviting the child in: the room's building, stars round
it, a big heart and a smiling sun; a banner is a strip of the street with the menu's play button. No words: a child knows it by its pictures. The privacy pop-up and the
advertising-choice panel are for grown-ups: a shield or a key on their header, and room for the
texts the prefabs write on them."""

from .palette import C
from .popups import embed
from .registry import art
from .shapes import heart_d, key_icon, panel_frame, round_button, shine, star_pts
from .svg import circle, path, poly, rect, svg
from . import town

AD_W, AD_H = 1400, 800  # a full-screen house advertisement, 933 x 533 px on a 1280 x 720 screen
BANNER_W, BANNER_H = 1280, 150


def play_disc(cx, cy, r):
    """The menu's play button, drawn at radius r."""
    return [circle(cx, cy + r * 0.07, r, C["outline"], stroke=None),
            circle(cx, cy, r, C["green"]),
            circle(cx, cy, r * 0.82, C["green_light"], stroke=None, fill_opacity=0.5),
            shine(cx, cy - r * 0.5, r * 0.58, r * 0.22, 0.35),
            path(f"M{cx - r * 0.24} {cy - r * 0.47} L{cx + r * 0.47} {cy} L{cx - r * 0.24} {cy + r * 0.47} Z",
                 C["white"], sw=max(4, r * 0.066))]


def sun_face(cx, cy):
    """A smiling sun with short rays."""
    rays = [path(f"M{cx} {cy - 78} L{cx + 14} {cy - 104} L{cx - 14} {cy - 104} Z", C["sun"], sw=5,
                 transform=f"rotate({a} {cx} {cy})") for a in range(0, 360, 45)]
    return [rays, circle(cx, cy, 66, C["sun"], sw=6),
            circle(cx - 22, cy - 10, 7, C["outline"], stroke=None), circle(cx + 22, cy - 10, 7, C["outline"], stroke=None),
            path(f"M{cx - 26} {cy + 16} Q{cx} {cy + 40} {cx + 26} {cy + 16}", None, sw=6)]


def stars(points):
    return [poly(star_pts(x, y, r, r * 0.45), C["yellow"], sw=5) for x, y, r in points]


def invitation(building, sky, ground):
    """A rounded picture: sky, the building on the ground, stars, and the play button beside it."""
    return svg(AD_W, AD_H,
               rect(10, 22, AD_W - 20, AD_H - 30, C["outline"], rx=60, stroke=None),
               rect(10, 10, AD_W - 20, AD_H - 28, sky, rx=60, sw=8),
               # the ground down to the frame's round foot
               rect(10, 610, AD_W - 20, AD_H - 28 - 600, ground, rx=60, stroke=None),
               rect(10, 610, AD_W - 20, 80, ground, stroke=None),
               path(f"M14 610 L{AD_W - 14} 610", None, sw=6),
               embed(building, 190, 80, 0.75),
               stars([(130, 160, 44), (760, 120, 36), (690, 470, 28), (110, 520, 30)]),
               path(heart_d(1010, 400, 150), C["pink"], sw=8),
               shine(960, 330, 50, 24),
               sun_face(1230, 150),
               rect(10, 10, AD_W - 20, AD_H - 28, None, rx=60, sw=8))


@art("ads/invite_salon")
def invite_salon():
    return invitation(town.b_salon(), C["sky_light"], C["grass"])


@art("ads/invite_bakery")
def invite_bakery():
    return invitation(town.b_bakery(), C["pink_light"], C["grass"])


@art("ads/invite_boutique")
def invite_boutique():
    return invitation(town.b_boutique(), C["purple_light"], C["grass"])


@art("ads/banner")
def banner():
    houses = [town.b_gift(), town.b_salon(), town.b_bakery(), town.b_boutique()]
    return svg(BANNER_W, BANNER_H,
               rect(6, 10, BANNER_W - 12, BANNER_H - 14, C["outline"], rx=40, stroke=None),
               rect(6, 6, BANNER_W - 12, BANNER_H - 16, C["sky_light"], rx=40, sw=6),
               rect(40, 110, BANNER_W - 80, 26, C["grass"], stroke=None),
               [embed(h, 60 + i * 150, 12, 0.14) for i, h in enumerate(houses)],
               stars([(720, 48, 22), (800, 96, 16), (880, 44, 18)]),
               play_disc(1130, 72, 56),
               rect(6, 6, BANNER_W - 12, BANNER_H - 16, None, rx=40, sw=6))


@art("ads/privacy_panel")
def privacy_panel():
    w, h = 1300, 860
    return svg(w, h, panel_frame(w, h, C["blue"], 150),
               # a shield with a tick on the header: this is about keeping things safe
               path("M650 22 L712 44 L708 96 Q698 132 650 150 Q602 132 592 96 L588 44 Z", C["white"], sw=7),
               path("M624 84 L644 104 L680 64", None, stroke=C["green_dark"], sw=11),
               rect(60, 240, w - 120, 410, C["white"], rx=30, sw=5))


@art("ads/consent_panel")
def consent_panel():
    w, h = 1300, 860
    return svg(w, h, panel_frame(w, h, C["navy"], 150),
               # the grown-ups' key, as on the gate
               key_icon(600, 80, C["navy"]),
               rect(60, 240, w - 120, 410, C["white"], rx=30, sw=5))


@art("ads/choices_button")
def choices_button():
    """The grown-ups' advertising choices: a key on a navy button (it opens the gate first)."""
    return round_button(C["navy"], key_icon(46, 78, C["navy"], 0.7))
