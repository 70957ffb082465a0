"""The wedding hall: the hall itself (a lilac wall with arched windows, garlands and the flower arch
over the couch), its floor with the aisle carpet, the wedding couch, the panda and its cushions, the
cake table and the cake, vases of flowers and bouquets, the fire-cracker box with its fuse fire, the
camera on its stand and its flash button, and the pictures of the checklist's rows."""

import math

from .palette import C
from .registry import art
from .shapes import heart_d, round_button, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad

W = 3600  # the hall, 36 units
FLOOR = 860  # px from the top: the floor's surface (world y -3.2)


# ================================================================ the hall

def arched_window(cx, top, w, h):
    x = cx - w / 2
    glass = f"M{x} {top + h} L{x} {top + w / 2} A{w / 2} {w / 2} 0 0 1 {x + w} {top + w / 2} L{x + w} {top + h} Z"
    return [path(glass, vgrad(f"wwin{cx}", C["sky"], C["sky_light"]), sw=8),
            circle(cx + w * 0.2, top + w * 0.45, 26, C["sun"], sw=4),
            line([(cx, top), (cx, top + h)], stroke=C["white"], sw=10),
            line([(x, top + h * 0.6), (x + w, top + h * 0.6)], stroke=C["white"], sw=10),
            path(glass, None, sw=8)]


def garland(x0, x1, y, sag):
    out = [path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + sag * 2} {x1} {y}", None, stroke=C["green_dark"], sw=8)]
    for i in range(1, 10):
        t = i / 10
        px = x0 + (x1 - x0) * t
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        col = [C["pink"], C["white"], C["sun_light"]][i % 3]
        out.append(circle(px, py, 18, col, sw=4))
        out.append(circle(px, py, 6, C["yellow"], stroke=None))
    return out


def flower_arch(cx, bottom, w, h):
    """The arch of flowers the couch stands under."""
    x0, x1 = cx - w / 2, cx + w / 2
    d = f"M{x0} {bottom} L{x0} {bottom - h + w / 2} A{w / 2} {w / 2} 0 0 1 {x1} {bottom - h + w / 2} L{x1} {bottom}"
    out = [path(d, None, stroke=C["white"], sw=46), path(d, None, stroke=C["pink_light"], sw=30)]
    r = w / 2
    cy = bottom - h + r
    for i in range(19):
        a = math.pi - math.pi * i / 18
        px, py = cx + r * math.cos(a), cy - r * math.sin(a)
        out.append(circle(px, py, 22, [C["pink"], C["white"], C["red"]][i % 3], sw=4))
        out.append(circle(px, py, 7, C["yellow"], stroke=None))
    for side in (x0, x1):
        for k in range(6):
            py = cy + 40 + k * ((bottom - cy - 80) / 5)
            out.append(circle(side, py, 20, [C["white"], C["pink"]][k % 2], sw=4))
    out.append(path(heart_d(cx, bottom - h - 10, 34), C["red"], sw=5))
    return out


@art("wedding/background")
def background():
    wall = [rect(0, 0, W, FLOOR, C["purple_light"], stroke=None)]
    wall += [rect(x, 0, 90, FLOOR, C["white"], stroke=None, fill_opacity=0.35) for x in range(0, W, 180)]
    hearts = [path(heart_d(x, y, 10), C["pink"], stroke=None, fill_opacity=0.6)
              for i, x in enumerate(range(135, W, 180)) for y in range(120 + (i % 2) * 70, 600, 140)]
    skirting = [rect(0, FLOOR - 40, W, 40, C["white"], sw=5)]
    windows = [arched_window(x, 150, 260, 400) for x in (450, 1050, 2550, 3150)]
    return svg(W, 1080, wall, hearts, skirting, windows, garland(0, 1200, 60, 60), garland(1200, 2400, 60, 60),
               garland(2400, W, 60, 60), flower_arch(1800, FLOOR - 20, 900, 760))


@art("wedding/floor")
def floor():
    tiles = [rect(0, 0, W, 220, C["cream"], stroke=None)]
    for r in range(3):
        y = r * 73
        tiles.append(line([(0, y), (W, y)], stroke=C["wood_light"], sw=4))
        for x in range((r % 2) * 90, W, 180):
            tiles.append(line([(x, y), (x, y + 73)], stroke=C["wood_light"], sw=4))
    carpet = [poly([(1560, 0), (2040, 0), (2200, 220), (1400, 220)], C["red"], sw=6),
              poly([(1600, 0), (2000, 0), (2140, 220), (1460, 220)], C["red_dark"], stroke=None, fill_opacity=0.35)]
    petals = [path(heart_d(x, y, 8), C["pink"], sw=2) for x, y in ((1500, 150), (1700, 60), (1900, 180), (2100, 90),
                                                                   (1800, 120), (1620, 190))]
    return svg(W, 220, tiles, carpet, petals)


@art("wedding/couch")
def couch():
    """The wedding couch: a white love seat with a heart-shaped back and pink cushions."""
    back = path("M210 40 C150 -10 40 0 40 90 L40 150 L380 150 L380 90 C380 0 270 -10 210 40 Z", C["white"], sw=7)
    return svg(420, 270, back, path(heart_d(210, 80, 34), C["pink"], sw=5),
               rect(10, 110, 70, 110, C["white"], rx=30, sw=7), rect(340, 110, 70, 110, C["white"], rx=30, sw=7),
               rect(60, 140, 300, 70, C["pink_light"], rx=24, sw=7), line([(210, 144), (210, 206)], sw=5),
               rect(40, 200, 340, 30, C["sun"], rx=10, sw=6),
               rect(60, 228, 22, 36, C["sun"], rx=6, sw=5), rect(338, 228, 22, 36, C["sun"], rx=6, sw=5),
               shine(90, 60, 30, 16, 0.5))


@art("wedding/panda")
def panda():
    """A soft toy panda sitting up."""
    return svg(160, 180, ellipse(80, 130, 58, 48, C["white"], sw=6), ellipse(40, 160, 24, 18, C["hair_black"], sw=5),
               ellipse(120, 160, 24, 18, C["hair_black"], sw=5), ellipse(30, 110, 18, 26, C["hair_black"], sw=5),
               ellipse(130, 110, 18, 26, C["hair_black"], sw=5), circle(40, 30, 20, C["hair_black"], sw=5),
               circle(120, 30, 20, C["hair_black"], sw=5), circle(80, 60, 50, C["white"], sw=6),
               ellipse(60, 58, 14, 18, C["hair_black"], stroke=None, transform="rotate(-20 60 58)"),
               ellipse(100, 58, 14, 18, C["hair_black"], stroke=None, transform="rotate(20 100 58)"),
               circle(62, 56, 5, C["white"], stroke=None), circle(98, 56, 5, C["white"], stroke=None),
               ellipse(80, 78, 9, 6, C["hair_black"], stroke=None), path("M72 88 Q80 96 88 88", None, sw=4),
               circle(58, 82, 7, C["cheek"], stroke=None, fill_opacity=0.7),
               circle(102, 82, 7, C["cheek"], stroke=None, fill_opacity=0.7),
               path(heart_d(80, 128, 14), C["red"], sw=3))


@art("wedding/cushion")
def cushion():
    """A round stool with a cushion: the panda (or a bouquet) sits on it."""
    return svg(180, 140, rect(70, 60, 40, 76, C["sun"], rx=8, sw=5), ellipse(90, 134, 60, 10, C["sun"], sw=5),
               ellipse(90, 44, 86, 30, C["pink"], sw=6), ellipse(90, 36, 70, 18, C["pink_light"], stroke=None),
               circle(90, 40, 6, C["white"], sw=3))


@art("wedding/cake_table")
def cake_table():
    cloth = path("M10 20 L410 20 L400 150 Q380 170 360 150 Q340 170 320 150 Q300 170 280 150 Q260 170 240 150 "
                 "Q220 170 200 150 Q180 170 160 150 Q140 170 120 150 Q100 170 80 150 Q60 170 40 150 Q20 170 20 150 Z",
                 C["white"], sw=6)
    return svg(420, 220, rect(40, 140, 24, 76, C["wood"], sw=5), rect(356, 140, 24, 76, C["wood"], sw=5),
               rect(0, 6, 420, 24, C["wood_light"], rx=8, sw=6), cloth,
               [path(heart_d(x, 96, 14), C["pink"], sw=3) for x in (90, 210, 330)])


@art("wedding/wedding_cake")
def wedding_cake():
    tiers = [(100, 250, 170, 70, C["white"]), (100, 182, 130, 62, C["pink_light"]), (100, 122, 90, 56, C["white"])]
    out = []
    for cx, bottom, w, h, col in tiers:
        out += [rect(cx - w / 2, bottom - h, w, h, col, rx=12, sw=6),
                path(" ".join(f"M{cx - w / 2 + i * w / 6} {bottom - h} q{w / 12} 18 {w / 6} 0" for i in range(6)),
                     None, stroke=C["pink"], sw=5)]
    out += [circle(cx, 240, 6, C["red"], stroke=None) for cx in range(30, 180, 24)]
    out += [path(heart_d(100, 50, 20), C["red"], sw=4), line([(100, 66), (100, 30)], sw=4)]
    return svg(200, 260, ellipse(100, 252, 96, 10, C["grey_light"], sw=5), out)


def bunch(cx, cy, cols, r=20):
    out = []
    for i, col in enumerate(cols):
        a = 2 * math.pi * i / len(cols)
        out += [circle(cx + r * 1.2 * math.cos(a), cy + r * 0.9 * math.sin(a), r, C[col], sw=4),
                circle(cx + r * 1.2 * math.cos(a), cy + r * 0.9 * math.sin(a), r * 0.35, C["yellow"], stroke=None)]
    out += [circle(cx, cy, r, C["white"], sw=4), circle(cx, cy, r * 0.35, C["yellow"], stroke=None)]
    return out


@art("wedding/vase")
def vase():
    leaves = [g(path("M0 0 Q-16 -40 0 -80 Q16 -40 0 0 Z", C["green"], sw=4), transform=f"translate(80 120) rotate({a})")
              for a in (-50, -25, 25, 50)]
    return svg(160, 260, leaves, bunch(80, 70, ["pink", "red", "pink", "purple", "red"], 22),
               path("M50 140 Q30 200 56 250 L104 250 Q130 200 110 140 Z", C["teal"], sw=6),
               rect(44, 130, 72, 20, C["teal_light"], rx=8, sw=5), shine(64, 170, 10, 30, 0.4))


@art("wedding/bouquet")
def bouquet():
    return svg(140, 200, poly([(46, 110), (94, 110), (80, 196), (60, 196)], C["green_dark"], sw=5),
               path("M30 100 L110 100 L86 150 L54 150 Z", C["white"], sw=5), bunch(70, 64, ["pink", "white", "red", "pink"], 18),
               path(heart_d(70, 150, 12), C["pink"], sw=3))


@art("wedding/cracker_box")
def cracker_box():
    """A box of fire crackers: seven coloured tubes with fuses, on a red box with a star."""
    cols = ["red", "sun", "teal", "pink", "purple", "orange", "blue"]
    tubes = []
    for i, col in enumerate(cols):
        x = 22 + i * 26
        tubes += [rect(x, 30 + (i % 2) * 12, 22, 90, C[col], rx=5, sw=4),
                  path(f"M{x + 11} {30 + (i % 2) * 12} q6 -14 -2 -26", None, stroke=C["brown_dark"], sw=3)]
    return svg(220, 200, tubes, rect(10, 110, 200, 84, C["red"], rx=12, sw=6),
               poly(star_pts(110, 152, 28, 12), C["sun"], sw=4), shine(28, 124, 20, 10, 0.4))


@art("wedding/fuse_fire")
def fuse_fire():
    return svg(70, 90, path("M35 86 C5 70 10 40 30 10 C34 30 50 30 46 8 C66 36 68 70 35 86 Z", C["orange"], sw=5),
               path("M35 80 C22 70 24 54 34 40 C38 54 48 58 35 80 Z", C["sun"], stroke=None))


@art("wedding/camera")
def camera():
    """The photographer's camera on its three legs."""
    return svg(200, 300, line([(100, 150), (40, 296)], stroke=C["grey_dark"], sw=10),
               line([(100, 150), (160, 296)], stroke=C["grey_dark"], sw=10), line([(100, 150), (100, 296)], stroke=C["grey_dark"], sw=10),
               rect(30, 50, 140, 100, C["grey_dark"], rx=16, sw=6), rect(56, 30, 50, 26, C["grey_dark"], rx=6, sw=5),
               rect(132, 36, 26, 18, C["sun_light"], rx=4, sw=4),
               circle(100, 100, 38, C["grey"], sw=6), circle(100, 100, 24, C["navy"], sw=5), circle(92, 92, 7, C["white"], stroke=None))


@art("wedding/flash")
def flash():
    """The white flash of a photograph, over the whole view."""
    return svg(200, 200, circle(100, 100, 100, C["white"], stroke=None, fill_opacity=0.85))


@art("wedding/flash_button")
def flash_button():
    return round_button(C["sun"], [rect(40, 56, 80, 58, C["grey_dark"], rx=10, sw=5), circle(80, 86, 20, C["grey"], sw=5),
                                   poly(star_pts(110, 46, 20, 8), C["white"], sw=4)])


def task_frame(body):
    return svg(240, 240, rect(8, 8, 224, 224, C["white"], rx=36, sw=6), body)


@art("wedding/task_couch")
def task_couch():
    seat = [path("M120 110 C90 80 40 86 40 130 L40 170 L200 170 L200 130 C200 86 150 80 120 110 Z", C["white"], sw=5),
            rect(50, 160, 140, 34, C["pink"], rx=12, sw=5)]
    heads = [circle(88, 118, 22, C["skin_tan"], sw=4), path("M66 114 Q70 90 88 92 Q106 90 110 114 Q96 104 88 104 Q78 104 66 114 Z", C["hair_black"], sw=3),
             rect(70, 138, 36, 30, C["hair_black"], rx=8, sw=4),
             circle(152, 118, 22, C["skin_light"], sw=4), path("M130 120 Q128 90 152 92 Q176 90 174 120 Q160 104 152 104 Q144 104 130 120 Z", C["hair_brown"], sw=3),
             rect(134, 138, 36, 30, C["white"], rx=8, sw=4)]
    return task_frame([seat, heads, path(heart_d(120, 56, 22), C["red"], sw=4)])


@art("wedding/task_panda")
def task_panda():
    return task_frame([g(panda_drawing(), transform="translate(50 34) scale(0.85)"),
                       [poly(star_pts(x, y, 12, 5), C["yellow"], sw=3) for x, y in ((40, 60), (200, 60), (200, 190))]])


def panda_drawing():
    # The panda's picture without its own svg wrapper, for the row.
    return [ellipse(80, 130, 58, 48, C["white"], sw=6), ellipse(40, 160, 24, 18, C["hair_black"], sw=5),
            ellipse(120, 160, 24, 18, C["hair_black"], sw=5), circle(40, 30, 20, C["hair_black"], sw=5),
            circle(120, 30, 20, C["hair_black"], sw=5), circle(80, 60, 50, C["white"], sw=6),
            ellipse(60, 58, 14, 18, C["hair_black"], stroke=None), ellipse(100, 58, 14, 18, C["hair_black"], stroke=None),
            ellipse(80, 78, 9, 6, C["hair_black"], stroke=None), path("M72 88 Q80 96 88 88", None, sw=4)]


@art("wedding/list_button")
def list_button():
    """The checklist's button: a card with a heart and ticks."""
    return round_button(C["purple"], [rect(46, 36, 68, 88, C["white"], rx=8, sw=6), path(heart_d(80, 30, 12), C["red"], sw=4),
                                      path("M56 62 L64 70 L78 54", None, stroke=C["green_dark"], sw=6),
                                      path("M56 92 L64 100 L78 84", None, stroke=C["green_dark"], sw=6),
                                      line([(86, 64), (102, 64)], sw=5), line([(86, 94), (102, 94)], sw=5)])


def balloon_picture(colour):
    from .scenery import balloon
    return svg(120, 260, balloon(60, 60, C[colour], 1.0), path(heart_d(60, 56, 10), C["white"], stroke=None, fill_opacity=0.7))


for _colour in ("pink", "purple", "red", "sky"):
    art(f"wedding/balloon_{_colour}")(lambda c=_colour: balloon_picture(c))


@art("wedding/present")
def present():
    """A wrapped present with a bow, for the gift table."""
    return svg(140, 130, rect(10, 40, 120, 86, C["teal"], rx=10, sw=6), rect(62, 40, 16, 86, C["sun"], sw=4),
               rect(4, 28, 132, 26, C["teal_light"], rx=8, sw=6), rect(62, 28, 16, 26, C["sun"], sw=4),
               path("M70 28 C40 0 30 20 60 28 Z", C["pink"], sw=4), path("M70 28 C100 0 110 20 80 28 Z", C["pink"], sw=4))


# ================================================================ how to play

@art("wedding/howto")
def howto():
    """How the hall is played, one task a page and no words: the groom and the bride carried onto the
    couch, the panda carried onto a stool."""
    from . import popups as p

    pages = 2
    seated = [p.embed(couch(), 430, 200, s=1.0),
              p.arrow([(150, 260), (330, 80), (520, 200)]),
              p.person(130, 470, s=0.9, shirt=C["hair_black"], skin=C["skin_tan"], hair=C["hair_black"]),
              p.embed(task_couch(), 880, 40, s=0.6),
              p.hand(300, 300, angle=-20, s=0.8), p.tick(960, 250)]
    stool = [p.embed(panda(), 110, 300, s=1.0), p.arrow([(220, 280), (450, 90), (660, 250)]),
             p.embed(cushion(), 600, 330, s=1.2), p.embed(panda(), 620, 180, s=0.9, opacity=0.45),
             p.hand(260, 330, angle=-20, s=0.8), p.tick(920, 160)]
    return {"wedding/howto_1": p.page(1, pages, seated, backdrop=C["purple_light"]),
            "wedding/howto_2": p.page(2, pages, stool, backdrop=C["pink_light"])}
