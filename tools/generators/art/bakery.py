"""The cake bakery: the room (walls, window, floor), its counter, oven, shelves and display case, the
bread and cupcakes, the four cakes and their icing in four colours, the icing bags, the ribbons, sugar
flowers and figures that decorate a cake, the cake stand, the cake box and its lid, the cash machine,
the cake book (cover, a page for each cake, the open book) and the pictures of the checklist's rows.

A cake and each of its icing pictures share one canvas (CAKE_W x CAKE_H), so the icing drawn over
the cake covers it exactly. Things that stand on something have their base on the bottom edge."""

from .giftshop import bow, flower_head, tiles
from .icons import icon_cake
from .palette import C, OUT
from .registry import art
from .scenery import cloud, flower
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect, svg, vgrad
from .town import awning, sign

W = 3600  # the room's width in px (36 units)

# ================================================================ the room


def bakery_window(x, y, w, h):
    """The window on the street, with a striped awning and a sill."""
    inside = [rect(x, y, w, h, vgrad(f"bakewin{x}", C["sky"], C["sky_light"]), rx=10, sw=5),
              cloud(x + w * 0.12, y + h * 0.12, w * 0.3, h * 0.14), cloud(x + w * 0.6, y + h * 0.2, w * 0.26, h * 0.12),
              rect(x + w * 0.1, y + h * 0.45, w * 0.25, h * 0.5, C["yellow"], sw=4),
              poly([(x + w * 0.08, y + h * 0.46), (x + w * 0.225, y + h * 0.32), (x + w * 0.37, y + h * 0.46)], C["red"], sw=4),
              rect(x + w * 0.6, y + h * 0.4, w * 0.3, h * 0.55, C["pink_light"], sw=4),
              poly([(x + w * 0.58, y + h * 0.41), (x + w * 0.75, y + h * 0.27), (x + w * 0.92, y + h * 0.41)], C["teal"], sw=4),
              rect(x, y + h * 0.88, w, h * 0.12, C["grass"], stroke=None)]
    bars = [line([(x + w / 2, y), (x + w / 2, y + h)], stroke=C["white"], sw=14)]
    return [rect(x - 30, y - 30, w + 60, h + 60, C["white"], rx=18), inside, bars,
            rect(x - 30, y - 30, w + 60, h + 60, None, rx=18), rect(x - 10, y + h - 40, w + 20, 50, C["wood"], rx=10, sw=5),
            awning(x - 40, y - 70, w + 80, [C["pink"], C["white"]], 10)]


def cupcake_wallpaper():
    """Little cupcakes and hearts dotted over the wall, faint."""
    out = []
    for j, y in enumerate(range(90, 560, 150)):
        for i, x in enumerate(range(60 + (j % 2) * 110, W, 220)):
            if (i + j) % 2:
                out.append(path(heart_d(x, y, 16), C["pink"], stroke=None, fill_opacity=0.3))
            else:
                out.append(g(path("M-22 0 L22 0 L16 30 L-16 30 Z", C["wood_light"], stroke=None),
                             ellipse(0, -6, 26, 18, C["white"], stroke=None), circle(0, -22, 7, C["red"], stroke=None),
                             transform=f"translate({x} {y})", opacity=0.35))
    return out


@art("bakery/background")
def background():
    stripes = [rect(x, 0, 90, 620, C["white"], stroke=None, fill_opacity=0.4) for x in range(0, W, 180)]
    sign_ = sign(3350, 130, 110, C["pink"], icon_cake(3350, 138, 1.4))
    return svg(W, 1080,
               rect(0, 0, W, 620, C["sun_light"], stroke=None), stripes, cupcake_wallpaper(),
               rect(0, 620, W, 240, C["teal_light"], stroke=None),
               [rect(x, 640, 160, 200, C["white"], rx=14, stroke=C["teal"], sw=6, fill_opacity=0.5) for x in range(40, W, 200)],
               rect(-10, 606, W + 20, 22, C["white"], sw=5),
               bakery_window(2660, 200, 420, 400), sign_,
               tiles(0, 860, W, 220, 110, C["cream"], C["wood_light"]),
               rect(-10, 842, W + 20, 26, C["white"], sw=5))


# ================================================================ furniture


@art("bakery/counter")
def counter():
    # The work counter the cake is made on: its top at y 20; a cake drawn on the front panel.
    panels = [rect(40 + i * 200, 80, 170, 190, C["pink_light"], rx=14, sw=5) for i in range(4)]
    return svg(880, 300, rect(20, 40, 840, 254, C["pink"], rx=18), panels,
               g(icon_cake(0, 0, 1.2), transform="translate(225 175)"), path(heart_d(625, 175, 40), C["red"], sw=6),
               rect(6, 14, 868, 40, C["wood"], rx=14, sw=7), rect(6, 14, 868, 14, C["wood_light"], rx=7, stroke=None))


@art("bakery/oven")
def oven():
    # A big baker's oven: its door (drawn apart) sits over the opening, x 60..340, y 200..460.
    bricks = [rect(x + (20 if (y // 40) % 2 else 0), y, 76, 36, C["red_dark"] if (x // 80 + y // 40) % 3 else C["red"], rx=6, sw=3)
              for y in range(40, 560, 40) for x in range(10, 330, 80)]
    return svg(400, 600, rect(10, 40, 380, 556, C["red"], rx=20), bricks, rect(10, 40, 380, 556, None, rx=20),
               path("M40 40 Q200 -30 360 40 Z", C["grey"], sw=6),
               rect(50, 190, 300, 280, OUT, rx=26, stroke=None), rect(60, 200, 280, 260, C["orange"], rx=20, sw=5),
               path("M90 440 Q130 330 170 440 Q210 300 250 440 Q290 350 320 440 Z", C["yellow"], stroke=None),
               rect(30, 520, 340, 40, C["grey_dark"], rx=10, sw=5))


@art("bakery/oven_door")
def oven_door():
    # The door closed over the opening: a window and a handle.
    return svg(300, 280, rect(6, 6, 288, 268, C["grey"], rx=24), rect(46, 50, 208, 130, C["sun_light"], rx=16, sw=6),
               ellipse(150, 150, 70, 22, C["wood"], sw=4), shine(80, 70, 40, 10, 0.5),
               rect(80, 208, 140, 26, C["grey_dark"], rx=12, sw=5))


@art("bakery/oven_door_open")
def oven_door_open():
    # The door let down: the fire and a loaf baking inside, the door a strip at the bottom.
    return svg(300, 280, rect(10, 10, 280, 220, OUT, rx=20, stroke=None),
               path("M30 220 Q70 110 110 220 Q150 80 190 220 Q230 120 270 220 Z", C["orange"], stroke=None),
               path("M60 220 Q90 150 120 220 Q150 130 180 220 Q210 160 240 220 Z", C["yellow"], stroke=None),
               path("M90 170 L90 140 Q90 110 150 110 Q210 110 210 140 L210 170 Z", C["wood"], sw=5),
               rect(6, 216, 288, 60, C["grey"], rx=16), rect(100, 240, 100, 18, C["grey_dark"], rx=8, sw=4))


@art("bakery/shelf")
def shelf():
    # A wall shelf with three boards, their tops at y 180, 380 and 580 of 620.
    boards = [rect(10, y, 540, 28, C["wood_light"], rx=8, sw=6) for y in (180, 380, 580)]
    return svg(560, 620, rect(20, 10, 520, 604, C["wood"], rx=16), rect(40, 30, 480, 584, C["cream"], rx=10, sw=5), boards)


@art("bakery/display_case")
def display_case():
    # A glass case on a stand; its two glass shelves' tops at y 140 and 300 of 460.
    glass = rect(20, 20, 520, 340, C["sky_light"], rx=20, fill_opacity=0.35, sw=6)
    return svg(560, 460, rect(10, 340, 540, 116, C["teal"], rx=16), rect(40, 364, 480, 70, C["teal_light"], rx=12, sw=5),
               glass, rect(24, 140, 512, 14, C["white"], sw=4, fill_opacity=0.8), rect(24, 300, 512, 14, C["white"], sw=4, fill_opacity=0.8),
               shine(70, 60, 24, 70, 0.5), shine(480, 200, 14, 60, 0.4))


@art("bakery/display_glass")
def display_glass():
    # The case's front pane, drawn over what stands inside: see-through with a gleam.
    return svg(560, 460, rect(20, 20, 520, 340, C["white"], rx=20, stroke=None, fill_opacity=0.18),
               path("M60 40 L110 40 L40 200 L40 110 Z", C["white"], stroke=None, fill_opacity=0.45))


# ================================================================ bread and cupcakes


@art("bakery/bread_loaf")
def bread_loaf():
    return svg(200, 120, path("M10 110 L10 60 Q10 10 100 10 Q190 10 190 60 L190 110 Z", C["wood"]),
               [path(f"M{x} 30 Q{x + 14} 50 {x + 4} 76", None, stroke=C["wood_light"], sw=8) for x in (50, 90, 130)],
               shine(40, 30, 20, 8, 0.4))


@art("bakery/baguette")
def baguette():
    return svg(260, 70, path("M10 40 Q10 8 60 10 L210 12 Q252 14 252 38 Q252 62 210 62 L60 62 Q10 64 10 40 Z", C["wood"]),
               [path(f"M{x} 24 L{x + 26} 48", None, stroke=C["wood_light"], sw=8) for x in (50, 100, 150, 200)])


@art("bakery/croissant")
def croissant():
    return svg(180, 110, path("M10 90 Q20 30 90 20 Q160 30 170 90 Q150 70 130 80 Q120 50 90 50 Q60 50 50 80 Q30 70 10 90 Z", C["orange"]),
               path("M60 50 Q90 30 120 50", None, stroke=C["yellow"], sw=6), path("M40 70 L50 80 M140 70 L130 80", None, sw=5),
               shine(70, 34, 16, 6, 0.5))


@art("bakery/pretzel")
def pretzel():
    return svg(160, 140, path("M80 120 Q10 120 20 60 Q30 10 70 30 Q90 44 80 120 Q70 44 90 30 Q130 10 140 60 Q150 120 80 120",
                              None, stroke=OUT, sw=30),
               path("M80 120 Q10 120 20 60 Q30 10 70 30 Q90 44 80 120 Q70 44 90 30 Q130 10 140 60 Q150 120 80 120",
                    None, stroke=C["brown"], sw=18),
               [circle(x, y, 4, C["white"], stroke=None) for x, y in ((30, 70), (50, 30), (110, 30), (132, 74), (80, 100))])


@art("bakery/bun")
def bun():
    return svg(130, 90, path("M8 82 Q8 14 65 12 Q122 14 122 82 Z", C["wood"]), path("M40 30 Q65 20 90 30", None, stroke=C["wood_light"], sw=7),
               [ellipse(x, y, 5, 3, C["cream"], stroke=None) for x, y in ((44, 46), (70, 38), (90, 52), (60, 60))])


CUPCAKES = {"pink": (C["pink"], C["red"]), "chocolate": (C["brown"], C["yellow"]), "mint": (C["green_light"], C["pink"]),
            "lemon": (C["yellow"], C["blue"])}


def cupcake(cream, topping):
    return svg(120, 140, path("M22 80 L98 80 L88 134 L32 134 Z", C["wood_light"]),
               [line([(x, 84), (x - 4, 130)], stroke=C["wood"], sw=4) for x in (42, 60, 78)],
               path("M16 84 Q10 60 34 56 Q36 30 60 30 Q84 30 86 56 Q110 60 104 84 Z", cream, sw=6),
               path("M34 56 Q60 66 86 56", None, sw=4), circle(60, 24, 12, topping, sw=5), shine(40, 50, 10, 6, 0.5))


for _name, (_cream, _top) in CUPCAKES.items():
    art(f"bakery/cupcake_{_name}")(lambda c=_cream, t=_top: cupcake(c, t))


@art("bakery/cookie_jar")
def cookie_jar():
    cookies = [g(circle(0, 0, 22, C["wood_light"], sw=4), circle(-7, -5, 4, C["brown"], stroke=None), circle(6, 6, 4, C["brown"], stroke=None),
                 transform=f"translate({x} {y})") for x, y in ((50, 130), (95, 118), (74, 92), (110, 150))]
    return svg(160, 200, rect(16, 56, 128, 140, C["sky_light"], rx=30, fill_opacity=0.6), cookies,
               rect(16, 56, 128, 140, None, rx=30), rect(28, 30, 104, 32, C["red"], rx=12), circle(80, 24, 14, C["red"], sw=5),
               shine(36, 80, 10, 40, 0.5))


@art("bakery/rolling_pin")
def rolling_pin():
    return svg(240, 60, rect(8, 22, 44, 18, C["wood"], rx=9, sw=5), rect(188, 22, 44, 18, C["wood"], rx=9, sw=5),
               rect(48, 8, 144, 44, C["wood_light"], rx=20), shine(70, 16, 50, 6, 0.5))


@art("bakery/whisk")
def whisk():
    loops = [path(f"M60 90 Q{60 - d} 150 60 196 Q{60 + d} 150 60 90", None, stroke=C["grey_dark"], sw=5) for d in (12, 26, 40)]
    return svg(120, 200, rect(48, 6, 24, 90, C["pink"], rx=10), loops)


@art("bakery/mixing_bowl")
def mixing_bowl():
    return svg(200, 120, ellipse(100, 30, 90, 20, C["cream"]), path("M10 30 Q14 116 100 116 Q186 116 190 30 Z", C["blue"]),
               ellipse(100, 30, 90, 20, None), path("M40 40 Q100 56 160 40", None, stroke=C["white"], sw=6, opacity=0.8),
               shine(40, 60, 14, 20, 0.5))


# ================================================================ the cakes and their icing

CAKE_W, CAKE_H = 300, 260
CAKES = ["round", "heart", "tower", "square"]
SPONGE, SPONGE_DARK, PLATE = C["wood_light"], C["wood"], C["white"]
ICINGS = {"pink": (C["pink"], C["pink_light"]), "chocolate": (C["brown"], C["brown_dark"]),
          "blue": (C["blue_light"], C["blue"]), "lemon": (C["yellow"], C["sun_light"])}


def tiers(kind):
    """The cake's tiers as (x, y, w, h) boxes, bottom first, standing on the plate at y 236."""
    if kind == "round":
        return [(40, 150, 220, 86), (80, 74, 140, 76)]
    if kind == "tower":
        return [(30, 166, 240, 70), (60, 100, 180, 66), (95, 40, 110, 60)]
    if kind == "square":
        return [(40, 96, 220, 140)]
    return []  # the heart has its own shape


HEART = "M150 230 C60 190 24 140 30 100 C36 60 84 46 120 66 Q140 76 150 96 Q160 76 180 66 C216 46 264 60 270 100 C276 140 240 190 150 230 Z"


def plate():
    return [ellipse(150, 240, 140, 16, PLATE, sw=6)]


def drips(x, y, w, col):
    """Scallops of icing running down from y across a tier's width."""
    n = max(3, int(w // 36))
    step = w / n
    d = f"M{x} {y} L{x + w} {y} " + " ".join(
        f"L{x + w - i * step} {y + 8} Q{x + w - (i + 0.5) * step} {y + (30 if i % 2 else 18)} {x + w - (i + 1) * step} {y + 8}"
        for i in range(n)) + " Z"
    return path(d, col, sw=5)


def cake_body(kind):
    if kind == "heart":
        return [path(HEART, SPONGE), path("M60 150 Q150 180 240 150", None, stroke=SPONGE_DARK, sw=8),
                shine(80, 100, 16, 10, 0.4)]
    out = []
    for x, y, w, h in tiers(kind):
        out += [rect(x, y, w, h, SPONGE, rx=14), line([(x + 10, y + h * 0.55), (x + w - 10, y + h * 0.55)], stroke=SPONGE_DARK, sw=8),
                ellipse(x + w / 2, y + 2, w / 2, 10, C["cream"], sw=5)]
    return out


def cake_icing(kind, col, light):
    if kind == "heart":
        sprinkles = [rect(x, y, 14, 6, c, rx=3, stroke=None, transform=f"rotate({r} {x} {y})")
                     for x, y, r, c in ((110, 120, 30, C["white"]), (150, 150, -20, C["yellow"]), (190, 118, 60, C["white"]),
                                        (130, 180, 10, C["yellow"]), (172, 186, -40, C["white"]), (90, 150, 80, C["yellow"]))]
        return [path(HEART, col), path("M56 110 Q80 70 118 80 Q140 88 150 108 Q160 88 182 80 Q220 70 244 110",
                                       None, stroke=light, sw=12), sprinkles, shine(84, 104, 18, 10, 0.5)]
    out = []
    for x, y, w, h in tiers(kind):
        out += [rect(x - 4, y - 6, w + 8, h + 8, col, rx=16), drips(x - 4, y - 6, w + 8, light),
                ellipse(x + w / 2, y - 4, w / 2 + 4, 10, light, sw=5), shine(x + 22, y + 20, 12, 8, 0.5)]
    return out


for _kind in CAKES:
    art(f"bakery/cake_{_kind}")(lambda k=_kind: svg(CAKE_W, CAKE_H, plate(), cake_body(k)))
    for _icing, (_col, _light) in ICINGS.items():
        art(f"bakery/icing_{_kind}_{_icing}")(lambda k=_kind, c=_col, li=_light: svg(CAKE_W, CAKE_H, cake_icing(k, c, li)))


@art("bakery/cake_stand")
def cake_stand():
    # The tray the cake is made on: a round plate on a foot; its plate's top at y 24.
    return svg(360, 130, path("M150 40 L210 40 L230 110 L130 110 Z", C["teal"], sw=6), ellipse(180, 116, 90, 12, C["teal"], sw=6),
               ellipse(180, 30, 170, 22, C["white"], sw=7), ellipse(180, 26, 150, 14, C["grey_light"], stroke=None, fill_opacity=0.5))


# ================================================================ the icing bags and the decorations


def icing_bag(col, light):
    # A piping bag, its nozzle at the bottom, a twist of icing showing at the tip.
    return svg(120, 200, path("M14 20 Q60 0 106 20 L70 170 L50 170 Z", C["white"], sw=6),
               path("M22 40 Q60 26 98 40 L72 150 L48 150 Z", col, stroke=None),
               path("M14 20 Q60 0 106 20 L70 170 L50 170 Z", None, sw=6),
               rect(20, 10, 80, 22, light, rx=10, sw=5), path("M48 166 L72 166 L64 192 L56 192 Z", C["grey"], sw=5),
               shine(40, 60, 8, 30, 0.5))


for _icing, (_col, _light) in ICINGS.items():
    art(f"bakery/icing_bag_{_icing}")(lambda c=_col, li=_light: icing_bag(c, li))

RIBBONS = {"red": C["red"], "purple": C["purple"], "teal": C["teal"]}


def cake_ribbon(col):
    # A sash across the cake's front with a bow at its middle.
    return svg(240, 110, rect(6, 50, 228, 26, col, rx=8, sw=5), g(bow(col, 120, 90).split(">", 1)[1].rsplit("</svg>", 1)[0],
                                                                transform="translate(60 8)"))


for _name, _col in RIBBONS.items():
    art(f"bakery/ribbon_{_name}")(lambda c=_col: cake_ribbon(c))

SUGAR_FLOWERS = {"rose": ("rose", C["red"], C["red_dark"]), "daisy": ("daisy", C["white"], C["sun"]),
                 "sunflower": ("sun", C["yellow"], C["brown"])}


def sugar_flower(kind, col, centre):
    leaves = [path("M50 70 Q20 76 10 60 Q30 50 50 62 Z", C["green"], sw=4), path("M50 70 Q80 76 90 60 Q70 50 50 62 Z", C["green"], sw=4)]
    return svg(100, 96, leaves, g(flower_head(kind, col, centre), transform="translate(50 46) scale(0.9)"))


for _name, (_kind, _col, _centre) in SUGAR_FLOWERS.items():
    art(f"bakery/sugar_flower_{_name}")(lambda k=_kind, c=_col, ce=_centre: sugar_flower(k, c, ce))


def topper(figure):
    # A figure on a little stick, the stick's foot on the bottom edge.
    return svg(110, 170, rect(50, 110, 10, 58, C["wood_light"], sw=4), figure)


@art("bakery/figure_bunny")
def figure_bunny():
    return topper([ellipse(38, 30, 12, 30, C["white"]), ellipse(72, 30, 12, 30, C["white"]), ellipse(38, 32, 5, 20, C["pink_light"], stroke=None),
                   ellipse(72, 32, 5, 20, C["pink_light"], stroke=None), circle(55, 80, 34, C["white"]),
                   circle(44, 74, 4, OUT, stroke=None), circle(66, 74, 4, OUT, stroke=None), ellipse(55, 86, 6, 4, C["pink"], stroke=None),
                   circle(36, 90, 6, C["cheek"], stroke=None, fill_opacity=0.6), circle(74, 90, 6, C["cheek"], stroke=None, fill_opacity=0.6)])


@art("bakery/figure_bear")
def figure_bear():
    fur, light = C["wood"], C["wood_light"]
    return topper([circle(26, 46, 14, fur), circle(84, 46, 14, fur), circle(55, 76, 38, fur), ellipse(55, 90, 16, 12, light, sw=4),
                   circle(42, 70, 5, OUT, stroke=None), circle(68, 70, 5, OUT, stroke=None), ellipse(55, 84, 6, 4, OUT, stroke=None),
                   path(heart_d(55, 118, 10), C["red"], sw=3)])


@art("bakery/figure_star")
def figure_star():
    return topper([poly(star_pts(55, 64, 50, 22), C["yellow"], sw=6), circle(44, 60, 4, OUT, stroke=None), circle(66, 60, 4, OUT, stroke=None),
                   path("M46 72 Q55 80 64 72", None, sw=4), shine(40, 40, 8, 5, 0.6)])


# ================================================================ the cake box and the cash machine


@art("bakery/cake_box_back")
def cake_box_back():
    # The inside of the open box, seen over its front.
    return svg(360, 240, rect(14, 10, 332, 220, C["cream"], rx=10, sw=6), rect(30, 24, 300, 70, C["pink_light"], rx=6, stroke=None, fill_opacity=0.6))


@art("bakery/cake_box_front")
def cake_box_front():
    # The box's low front, pink and white stripes, a heart on it; drawn in front of the cake.
    stripes = [rect(x, 120, 30, 116, C["white"], stroke=None, fill_opacity=0.8) for x in range(24, 330, 60)]
    return svg(360, 240, rect(8, 120, 344, 116, C["pink"], rx=12), stripes, rect(8, 120, 344, 116, None, rx=12),
               path(heart_d(180, 172, 30), C["red"], sw=5), shine(40, 140, 30, 8, 0.4))


@art("bakery/cake_box_lid")
def cake_box_lid():
    stripes = [rect(x, 12, 30, 62, C["white"], stroke=None, fill_opacity=0.8) for x in range(30, 350, 60)]
    return svg(380, 90, rect(6, 10, 368, 68, C["pink"], rx=14), stripes, rect(6, 10, 368, 68, None, rx=14),
               rect(170, 10, 40, 68, C["yellow"], sw=5), shine(60, 26, 40, 7, 0.45))


@art("bakery/cash_machine")
def cash_machine():
    # A cash machine in the wall: its screen, its keys and the slot (at y 250) the note comes out of.
    keys = [rect(80 + (i % 3) * 50, 160 + (i // 3) * 30, 40, 22, [C["green_light"], C["yellow"], C["pink_light"]][i % 3], rx=6, sw=3)
            for i in range(6)]
    return svg(320, 420, rect(10, 10, 300, 404, C["grey"], rx=24), rect(40, 40, 240, 100, C["navy"], rx=14, sw=6),
               poly(star_pts(160, 90, 34, 15), C["yellow"], sw=4), keys,
               rect(50, 240, 220, 24, OUT, rx=10, stroke=None), rect(40, 236, 240, 12, C["grey_dark"], rx=6, sw=4),
               rect(10, 300, 300, 114, C["grey_dark"], rx=20), shine(50, 60, 20, 40, 0.3))


@art("bakery/cash_machine_mask")
def cash_machine_mask():
    # The part of the machine the note may be seen in (a mask uses its picture's rectangle): the front
    # below the slot, 300 x 164 px.
    return svg(300, 164, rect(0, 0, 300, 164, C["white"], stroke=None))


# ================================================================ the cake book


def book_page(kind, icing, ribbon, flower_kind):
    col, light = ICINGS[icing]
    fk, fc, fce = SUGAR_FLOWERS[flower_kind]
    return svg(620, 700, rect(10, 10, 600, 680, C["cream"], rx=24, sw=8), rect(40, 40, 540, 620, C["white"], rx=16, sw=5),
               [circle(x, 70, 10, C["pink"], stroke=None, fill_opacity=0.5) for x in range(80, 560, 60)],
               g(plate(), cake_body(kind), cake_icing(kind, col, light), transform="translate(110 220) scale(1.35)"),
               rect(150, 510, 320, 30, RIBBONS[ribbon], rx=10, sw=5),
               g(flower_head(fk, fc, fce), transform="translate(430 250) scale(0.8)"),
               poly(star_pts(110, 600, 30, 13), C["yellow"], sw=5), poly(star_pts(510, 600, 30, 13), C["yellow"], sw=5))


# The pages show each cake finished; the file names are the names of the cakes in the room.
PAGES = {"round": ("pink", "red", "rose"), "heart": ("chocolate", "teal", "daisy"), "tower": ("blue", "purple", "sunflower"),
         "square": ("lemon", "red", "daisy")}

for _kind, (_icing, _ribbon, _flower) in PAGES.items():
    art(f"bakery/book/cake_{_kind}")(lambda k=_kind, i=_icing, r=_ribbon, f=_flower: book_page(k, i, r, f))


@art("bakery/book/cover")
def book_cover():
    return svg(620, 700, rect(10, 10, 600, 680, C["pink"], rx=24, sw=8), rect(40, 40, 540, 620, C["pink_light"], rx=16, sw=5),
               g(icon_cake(0, 0, 5), transform="translate(310 350)"),
               [path(heart_d(x, y, 22), C["red"], sw=4) for x, y in ((110, 120), (510, 120), (110, 580), (510, 580))],
               rect(10, 10, 40, 680, C["red_dark"], rx=12, sw=6))


@art("bakery/book_closed")
def book_closed():
    # The cake book lying on the counter, to be tapped open.
    return svg(220, 90, rect(10, 40, 200, 44, C["white"], rx=8, sw=5), rect(6, 10, 208, 40, C["pink"], rx=10, sw=6),
               g(icon_cake(0, 0, 0.55), transform="translate(110 30)"), rect(6, 10, 18, 40, C["red_dark"], rx=6, sw=4))


@art("bakery/book_arrow")
def book_arrow():
    # The page-turn arrow at the page's corner.
    return svg(140, 140, circle(70, 70, 62, C["teal"], sw=7), poly([(50, 36), (104, 70), (50, 104)], C["white"], sw=6))


@art("bakery/choose_button")
def choose_button():
    # A big green tick: this one!
    return svg(200, 200, circle(100, 100, 90, C["green"], sw=8), path("M54 102 L88 136 L148 68", None, stroke=C["white"], sw=22),
               shine(60, 50, 20, 10, 0.5))


# ================================================================ the checklist's rows


@art("bakery/task_decorate")
def task_decorate():
    # A cake with icing, a ribbon, a flower and a figure: decorate a cake.
    col, light = ICINGS["pink"]
    return svg(200, 200, g(plate(), cake_body("round"), cake_icing("round", col, light), transform="translate(10 50) scale(0.6)"),
               rect(40, 160, 120, 14, C["red"], rx=6, sw=4), flower(140, 80, C["yellow"], 1.2),
               g(poly(star_pts(100, 30, 26, 11), C["yellow"], sw=5), rect(96, 50, 8, 30, C["wood_light"], sw=3)))


@art("bakery/task_box")
def task_box():
    # The cake box closed with its bow: pack the cake.
    return svg(200, 200, rect(24, 90, 152, 100, C["pink"], rx=12), [rect(x, 90, 18, 100, C["white"], stroke=None, fill_opacity=0.8) for x in (40, 80, 120, 160)],
               rect(24, 90, 152, 100, None, rx=12), rect(14, 66, 172, 34, C["pink"], rx=12),
               path("M100 66 C70 20 40 34 50 56 C56 68 82 66 100 66 Z", C["yellow"], sw=5),
               path("M100 66 C130 20 160 34 150 56 C144 68 118 66 100 66 Z", C["yellow"], sw=5), circle(100, 66, 10, C["yellow"], sw=5))


# ================================================================ the information pop-up's pages


@art("bakery/howto")
def howto():
    """How the bakery is played, one task a page and no words: a cake from the book onto the stand and a
    bag rubbed over it (iced), a ribbon, a flower and a figure onto it (decorated), the cake into the box,
    the lid on and a note onto the register (packed and paid)."""
    from . import popups as p
    from .giftshop import money, register_body, register_front

    pages = 3
    col, light = ICINGS["pink"]
    counter_ = [rect(300, 372, 760, 34, C["wood"], rx=12), rect(330, 406, 700, 110, C["pink_light"], sw=5)]
    stand = p.embed(cake_stand(), 520, 300, s=0.9)
    plain = svg(CAKE_W, CAKE_H, plate(), cake_body("round"))
    iced = svg(CAKE_W, CAKE_H, plate(), cake_body("round"), cake_icing("round", col, light))
    bag = icing_bag(col, light)
    # Iced: the cake from the book onto the stand, the bag rubbed to and fro over it.
    ice = [counter_, p.embed(book_closed(), 60, 330, s=1.0), p.embed(plain, 40, 60, s=0.7, opacity=0.4),
           p.arrow([(200, 120), (380, 40), (560, 110)]), stand, p.embed(iced, 540, 110, s=0.9),
           p.embed(bag, 790, 60, s=1.0), p.arrow([(780, 250), (700, 200), (780, 150)]), p.hand(840, 170, angle=-15, s=0.8),
           p.tick(960, 110)]
    # Decorated: the ribbon, the flower and the figure, each onto its place on the cake.
    decorated = svg(CAKE_W, CAKE_H, plate(), cake_body("round"), cake_icing("round", col, light))
    deco = [counter_, stand, p.embed(decorated, 540, 110, s=0.9),
            p.embed(cake_ribbon(C["red"]), 580, 240, s=0.9), p.embed(sugar_flower("rose", C["red"], C["red_dark"]), 760, 150, s=0.9),
            p.embed(figure_bunny(), 620, 20, s=0.8),
            p.embed(cake_ribbon(C["red"]), 60, 420, s=0.9, opacity=0.4), p.arrow([(200, 420), (380, 380), (570, 290)]),
            p.embed(figure_bunny(), 80, 60, s=0.8, opacity=0.4), p.arrow([(170, 90), (400, 0), (620, 60)]),
            p.hand(700, 140, angle=-10, s=0.8), p.tick(960, 120)]
    # Packed and paid: into the box, the lid on, the note onto the register.
    box = [p.embed(cake_box_back(), 420, 190, s=0.8), p.embed(decorated, 450, 150, s=0.7), p.embed(cake_box_front(), 420, 190, s=0.8),
           p.embed(cake_box_lid(), 410, 110, s=0.8)]
    register = [p.embed(register_body(), 800, 180, s=0.9), p.embed(register_front(), 800, 180, s=0.9)]
    pay = [counter_, box, register, p.embed(money(), 60, 120, opacity=0.4), p.arrow([(230, 140), (560, 0), (860, 140)]),
           p.embed(money(), 830, 110, s=0.8), p.hand(920, 180, angle=-10, s=0.8), p.tick(960, 60)]
    return {"bakery/howto_1": p.page(1, pages, ice, backdrop=C["sun_light"]),
            "bakery/howto_2": p.page(2, pages, deco, backdrop=C["pink_light"]),
            "bakery/howto_3": p.page(3, pages, pay, backdrop=C["sky_light"])}
