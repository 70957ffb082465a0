"""The grown-up gate: its panel, the number pad's keys, the answer box and the lock. The digits and the
words are texts on top, in the game's font; the pictures carry none."""

from .palette import C, OUT
from .registry import art
from .shapes import key_icon, panel_frame
from .svg import circle, g, line, path, rect, svg

KEY = 130  # px at 1920 x 1080: 87 px on a 1280 x 720 screen


def key_body(colour, lip):
    """A rounded key with a darker lip below and a shine on top."""
    return [rect(6, 12, KEY - 12, KEY - 14, lip, rx=26, stroke=None),
            rect(6, 6, KEY - 12, KEY - 16, colour, rx=26),
            rect(20, 16, KEY - 40, 22, C["white"], rx=11, stroke=None, fill_opacity=0.45)]


@art("gate/panel")
def panel():
    w, h = 1240, 820
    return svg(w, h, panel_frame(w, h, C["navy"], 150),
               # a key on the header: this door is for grown-ups
               key_icon(110, 85, C["navy"]))


@art("gate/key")
def key():
    return svg(KEY, KEY, key_body(C["white"], C["grey"]))


@art("gate/confirm_key")
def confirm_key():
    return svg(KEY, KEY, key_body(C["green"], C["green_dark"]),
               path("M36 64 L58 86 L96 42", None, stroke=OUT, sw=24),
               path("M36 64 L58 86 L96 42", None, stroke=C["white"], sw=13))


@art("gate/delete_key")
def delete_key():
    return svg(KEY, KEY, key_body(C["orange"], C["red_dark"]),
               path("M30 64 L54 38 L100 38 L100 90 L54 90 Z", C["white"], sw=7),
               line([(64, 52), (86, 76)], stroke=C["orange"], sw=9),
               line([(86, 52), (64, 76)], stroke=C["orange"], sw=9))


@art("gate/answer_box")
def answer_box():
    return svg(300, 140, rect(6, 6, 288, 128, C["white"], rx=28, sw=7),
               rect(18, 18, 264, 16, C["grey_light"], rx=8, stroke=None))


@art("gate/lock")
def lock():
    shackle = "M60 130 L60 86 Q60 24 120 24 Q180 24 180 86 L180 130"
    return svg(240, 280,
               path(shackle, None, stroke=OUT, sw=38),
               path(shackle, None, stroke=C["grey"], sw=24),
               rect(22, 124, 196, 146, C["yellow"], rx=30, sw=7),
               rect(36, 136, 168, 18, C["white"], rx=9, stroke=None, fill_opacity=0.45),
               circle(120, 188, 20, C["outline"], stroke=None),
               rect(111, 196, 18, 46, C["outline"], rx=8, stroke=None))
