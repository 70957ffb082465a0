"""The loading screen: background, progress bar, the bouncing car."""

from .palette import C
from .registry import art
from .scenery import cloud, little_car
from .shapes import star_pts
from .svg import circle, g, path, poly, rect, svg, vgrad

# ================================================================ loading
@art("loading/background")
def loading_background():
    sky = vgrad("loadsky", C["purple_light"], C["sky_light"])
    return svg(1920, 1080, rect(0, 0, 1920, 1080, sky, stroke=None),
               cloud(120, 120, 300, 130), cloud(1500, 180, 320, 140), cloud(900, 60, 200, 90, 0.8),
               [poly(star_pts(x, y, 22, 9), C["yellow"], sw=4) for x, y in ((560, 160), (1300, 110), (1760, 460), (200, 500))],
               path("M0 760 Q960 690 1920 760 L1920 1080 L0 1080 Z", C["green"], sw=6),
               rect(0, 840, 1920, 120, C["road"], stroke=None),
               [rect(60 + i * 240, 892, 120, 16, C["white"], rx=8, stroke=None) for i in range(8)])


@art("loading/bar_frame")
def bar_frame():
    # 9-slice: 40 px border.
    return svg(1000, 100, rect(4, 8, 992, 88, C["outline"], rx=44, stroke=None),
               rect(4, 4, 992, 86, C["white"], rx=44, sw=8), rect(20, 18, 960, 58, C["grey_light"], rx=29, stroke=None))


@art("loading/bar_fill")
def bar_fill():
    # Plain fill, 960 x 58 to sit inside the frame; fill amount crops it from the left.
    fill = vgrad("barfill", C["green_light"], C["green_dark"], C["green"])
    stripes = [poly([(x, 0), (x + 24, 0), (x - 6, 58), (x - 30, 58)], C["white"], stroke=None, fill_opacity=0.25)
               for x in range(30, 1000, 60)]
    return svg(960, 58, rect(0, 0, 960, 58, fill, rx=29, stroke=None), stripes,
               rect(16, 8, 928, 10, C["white"], rx=5, stroke=None, fill_opacity=0.45))


@art("loading/mascot")
def mascot():
    # The car bounces on the loading screen; wheels are part of the drawing here.
    return svg(340, 170, little_car(C["red"], C["red"], 0, 0),
               g(circle(0, 0, 28, C["hair_black"]), circle(0, 0, 13, C["grey_light"], sw=4), transform="translate(90 130)"),
               g(circle(0, 0, 28, C["hair_black"]), circle(0, 0, 13, C["grey_light"], sw=4), transform="translate(250 130)"))
