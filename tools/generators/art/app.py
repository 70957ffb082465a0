"""The game's own icon (app/icon): what a desktop shows in its menu and task bar. A shop front with a
striped awning and a heart above its door, the sun and the little red car, on a rounded sky square, so
it reads at 48 px as well as at 256."""

from .palette import C
from .registry import art
from .scenery import little_car, sun
from .shapes import heart_d, shine
from .svg import circle, g, path, rect, svg, vgrad
from .town import awning, door, window


@art("app/icon")
def icon():
    S = 256
    sky = vgrad("iconsky", C["sky"], C["sky_light"])
    return svg(S, S,
               rect(6, 6, S - 12, S - 12, sky, rx=48, sw=8),
               g(sun(0, 0, 26), transform="translate(192 68) scale(0.58)"),
               # the shop front
               rect(44, 96, 132, 112, C["pink_light"], rx=8, sw=6),
               g(awning(0, 0, 132, [C["red"], C["white"]], n=6), transform="translate(44 96) scale(1 0.8)"),
               g(window(0, 0, 44, 40), transform="translate(56 150)"),
               g(door(0, 0, 44, 60, C["purple"]), transform="translate(118 148)"),
               circle(110, 74, 20, C["white"], sw=6),
               path(heart_d(110, 75, 13), C["red"], sw=4),
               # grass and the street
               path("M14 196 L242 196 L242 202 Q242 242 202 242 L54 242 Q14 242 14 202 Z", C["grass"], sw=6),
               g(little_car(C["red"], C["white"]), transform="translate(98 176) scale(0.42)"),
               shine(30, 22, 60, 10, 0.45))
