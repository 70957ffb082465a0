"""The figures' outfits: each outfit is a torso drawing (dress_<n> or shirt_<n>) and what it puts on
the figure's other parts, which hang on the skeleton rather than on the torso: sleeves or gloves on
the upper arms and forearms, stockings and shoes on a woman's legs, a man's trousers. Every figure of
a gender has the same outfits in the same order, so a garment of the boutique dresses any of them.

The outfits are listed in PARTS.json ("outfits") for tools/make-characters, which gives each dress
object an OutfitScript naming its pictures; the boutique's garments (art/clothes/) are drawn from
the same parts. Parts are drawn in the adult figure's px and joints, like characters.py's."""

from .palette import C
from .shapes import heart_d, shine, star_pts
from .svg import circle, ellipse, g, line, path, poly, rect

# Outfit n (1-based) of each gender: the torso, the sleeve style (None: bare arms) and, for women, the
# legs' style (None: the bare legs with red shoes), for men the trousers' number. `colour` and `trim`
# are the garment's own colours for its folded picture; `wedding` marks what the couple marries in.
WOMEN = [
    dict(torso="dress_1", arms=None, legs=None, colour="pink", trim="white", motif="dots"),
    dict(torso="dress_2", arms=None, legs="socks", colour="yellow", trim="orange", motif="flower"),
    dict(torso="dress_3", arms="gloves", legs="bridal", colour="white", trim="pink_light", motif="heart",
         wedding=True),
    dict(torso="dress_4", arms="party", legs="tights", colour="purple", trim="yellow", motif="star"),
    dict(torso="dress_5", arms="stripes", legs="sneakers", colour="blue", trim="red", motif="pocket"),
]
MEN = [
    dict(torso="shirt_1", arms=None, trousers=1, colour="blue", trim="white", motif="collar"),
    dict(torso="shirt_2", arms=None, trousers=2, colour="green", trim="white", motif="stripes"),
    dict(torso="shirt_3", arms=None, trousers=3, colour="purple", trim="white", motif="bow"),
    dict(torso="shirt_4", arms="suit", trousers=3, colour="hair_black", trim="white", motif="rose", wedding=True),
    dict(torso="shirt_5", arms="jumper", trousers=1, colour="red", trim="yellow", motif="star"),
]

# Sleeve styles: the upper arm's and the forearm's colour, the cuff, and whether the hand is gloved.
SLEEVES = {
    "gloves": dict(upper=None, fore="white", cuff="pink_light", glove=True),
    "party": dict(upper="purple", fore="purple", cuff="yellow", glove=False),
    "stripes": dict(upper="white", fore="white", cuff="red", glove=False, stripes="red"),
    "suit": dict(upper="hair_black", fore="hair_black", cuff="white", glove=False),
    "jumper": dict(upper="red", fore="red", cuff="red_dark", glove=False, ribs=True),
}


def outfits(female):
    return WOMEN if female else MEN


def sleeve_names(style):
    """The four arm pictures of a sleeve style, in the order upper left, upper right, forearm left,
    forearm right (the bare arms for None)."""
    suffix = f"_{style}" if style else ""
    return [f"upper_arm_left{suffix}", f"upper_arm_right{suffix}", f"forearm_left{suffix}", f"forearm_right{suffix}"]


def leg_names(style):
    suffix = f"_{style}" if style else ""
    return [f"leg_left{suffix}", f"leg_right{suffix}"]


def table(female):
    """The outfits as PARTS.json lists them: the pictures each one puts on."""
    out = []
    for o in outfits(female):
        e = {"torso": o["torso"], "arms": sleeve_names(o["arms"])}
        if female:
            e["legs"] = leg_names(o["legs"])
        else:
            e["trousers"] = o["trousers"]
        if o.get("wedding"):
            e["wedding"] = True
        out.append(e)
    return out


# ---------------------------------------------------------------- arms

def upper_arm_body(f, style):
    s = SLEEVES[style]
    if s["upper"] is None:
        return [rect(8, 4, 30, 84, C[f["skin"]], rx=15)]
    b = [rect(5, 2, 36, 88, C[s["upper"]], rx=16)]
    if s.get("stripes"):
        b += [rect(8, y, 30, 9, C[s["stripes"]], stroke=None) for y in (16, 38, 60)]
        b.append(rect(5, 2, 36, 88, None, rx=16))
    if s.get("ribs"):
        b += [line([(14, y), (32, y)], stroke=C[s["cuff"]], sw=3, stroke_opacity=0.6) for y in (30, 56)]
    return b


def hand(f, side, colour):
    tx = 38 if side == "left" else 10  # thumb on the side facing the body
    return [ellipse(tx, 78, 8, 12, colour, transform=f"rotate({-25 if side == 'left' else 25} {tx} 78)"),
            circle(24, 90, 19, colour),
            path("M16 100 L16 92 M24 102 L24 93 M32 100 L32 92", None, sw=3)]


def forearm_body(f, side, style, with_hand=True):
    """The forearm in a sleeve style; without its hand (a garment on its hanger) unless it is gloved."""
    s = SLEEVES[style]
    if s["glove"]:
        # An opera glove: the whole forearm and hand in white, with a frill at the top.
        return [rect(9, 4, 30, 72, C[s["fore"]], rx=15), hand(f, side, C[s["fore"]]),
                path("M8 12 Q16 4 24 12 Q32 4 40 12", None, stroke=C[s["cuff"]], sw=5)]
    b = [rect(6, 2, 36, 66, C[s["fore"]], rx=16)]
    if s.get("stripes"):
        b += [rect(9, y, 30, 9, C[s["stripes"]], stroke=None) for y in (14, 36)]
        b.append(rect(6, 2, 36, 66, None, rx=16))
    if with_hand:
        b.append(hand(f, side, C[f["skin"]]))
    b.append(rect(5, 56, 38, 16, C[s["cuff"]], rx=7, sw=5))
    return b


# ---------------------------------------------------------------- legs

def shoe(colour, bow=None, sole=None):
    b = [path("M6 166 Q6 146 28 146 Q50 146 50 166 Q50 180 28 180 Q6 180 6 166 Z", C[colour])]
    if sole:
        b.append(rect(6, 170, 44, 10, C[sole], rx=5, sw=4))
        b += [line([(18, 154), (38, 154)], stroke=C["white"], sw=3), line([(18, 161), (38, 161)], stroke=C["white"], sw=3)]
    else:
        b.append(rect(14, 150, 28, 7, C["outline"], rx=3, stroke=None, fill_opacity=0.35))
    if bow:
        b += [ellipse(20, 150, 8, 5, C[bow], sw=3), ellipse(36, 150, 8, 5, C[bow], sw=3), circle(28, 150, 4, C[bow], sw=3)]
    b.append(shine(22, 162, 7, 4, 0.5))
    return b


def leg_body(f, style):
    skin = C[f["skin"]]
    if style == "socks":
        return [rect(13, 0, 30, 160, skin, rx=14), rect(12, 124, 32, 34, C["white"], rx=8, sw=5),
                line([(14, 134), (42, 134)], stroke=C["orange"], sw=4), shoe("orange")]
    if style == "bridal":
        return [rect(13, 0, 30, 160, skin, rx=14), shoe("white", bow="pink")]
    if style == "tights":
        return [rect(13, 0, 30, 160, C["purple_light"], rx=14), shoe("hair_black", bow="yellow")]
    if style == "sneakers":
        return [rect(13, 0, 30, 160, skin, rx=14), rect(12, 96, 32, 62, C["white"], rx=8, sw=5),
                line([(14, 108), (42, 108)], stroke=C["red"], sw=5), shoe("blue", sole="white")]
    raise ValueError(style)


# ---------------------------------------------------------------- torsos

DRESS_SHAPE = "M42 24 Q85 44 128 24 L138 44 L126 110 L150 210 Q85 226 20 210 L44 110 L32 44 Z"


def party_dress():
    """Dress 4: a purple party dress with a layered skirt, a gold belt and stars."""
    b = [path(DRESS_SHAPE, C["purple"])]
    b += [path(f"M{30 - i * 4} {150 + i * 26} Q85 {164 + i * 26} {140 + i * 4} {150 + i * 26}", None,
               stroke=C["purple_light"], sw=6) for i in range(3)]
    for x, y in ((62, 136), (108, 150), (84, 184), (46, 192), (124, 196), (85, 70)):
        b.append(poly(star_pts(x, y, 10, 4), C["yellow"], sw=3))
    b.append(rect(40, 102, 90, 16, C["sun"], rx=8, sw=5))
    b.append(circle(85, 110, 8, C["pink"], sw=4))
    b += [ellipse(32, 46, 22, 18, C["purple"]), ellipse(138, 46, 22, 18, C["purple"])]
    b.append(path("M62 26 Q85 40 108 26", None, sw=5))
    return b


def dungaree_dress():
    """Dress 5: a blue denim pinafore with a heart pocket over a red and white striped top."""
    top = [path("M42 24 Q85 44 128 24 L138 44 L128 104 L42 104 L32 44 Z", C["white"])]
    top += [rect(36, y, 98, 9, C["red"], stroke=None) for y in (44, 64, 84)]
    top.append(path("M42 24 Q85 44 128 24 L138 44 L128 104 L42 104 L32 44 Z", None))
    bib = [path("M56 52 L114 52 L118 112 L52 112 Z", C["blue"]),
           line([(58, 54), (44, 30)], stroke=C["blue"], sw=12), line([(112, 54), (126, 30)], stroke=C["blue"], sw=12),
           circle(60, 60, 6, C["yellow"], sw=3), circle(110, 60, 6, C["yellow"], sw=3)]
    skirt = [path("M50 104 L120 104 L150 210 Q85 226 20 210 Z", C["blue"]),
             path("M30 196 Q85 210 140 196", None, stroke=C["blue_light"], sw=4, stroke_dasharray="10 8"),
             rect(66, 132, 38, 32, C["blue_light"], rx=6, sw=4), path(heart_d(85, 148, 8), C["red"], sw=3)]
    return top + skirt + bib + [ellipse(32, 46, 22, 18, C["white"]), ellipse(138, 46, 22, 18, C["white"]),
                                path("M62 26 Q85 40 108 26", None, sw=5)]


SHIRT_SHOULDERS = ([(34, 26), (10, 58), (26, 80), (48, 64)], [(146, 26), (170, 58), (154, 80), (132, 64)])


def suit():
    """Shirt 4: the wedding suit, a black jacket over a white shirt, a bow tie and a rose."""
    jacket = C["hair_black"]
    b = [poly(SHIRT_SHOULDERS[0], jacket), poly(SHIRT_SHOULDERS[1], jacket), rect(34, 20, 112, 176, jacket, rx=22)]
    b.append(poly([(62, 22), (118, 22), (90, 118)], C["white"], sw=5))
    b += [poly([(62, 22), (90, 118), (54, 70)], C["grey_dark"], sw=5), poly([(118, 22), (90, 118), (126, 70)], C["grey_dark"], sw=5)]
    b += [poly([(90, 40), (70, 28), (70, 52)], C["outline"], sw=4), poly([(90, 40), (110, 28), (110, 52)], C["outline"], sw=4),
          circle(90, 40, 6, C["grey_dark"], sw=3)]
    b += [circle(90, 72, 3, C["outline"], stroke=None), circle(90, 96, 3, C["outline"], stroke=None)]
    b += [circle(90, 140, 5, C["grey"], sw=3), circle(90, 166, 5, C["grey"], sw=3)]
    b += [circle(124, 70, 9, C["red"], sw=3), path("M118 66 Q124 74 130 66", None, stroke=C["red_dark"], sw=2),
          ellipse(116, 82, 6, 3, C["green"], sw=2)]
    b.append(rect(118, 112, 20, 6, C["white"], rx=3, stroke=None))
    return b


def jumper():
    """Shirt 5: a red jumper with a ribbed collar and hem and a yellow star."""
    col = C["red"]
    b = [poly(SHIRT_SHOULDERS[0], col), poly(SHIRT_SHOULDERS[1], col), rect(34, 20, 112, 176, col, rx=22)]
    b += [line([(x, 180), (x, 192)], stroke=C["red_dark"], sw=3) for x in range(46, 140, 10)]
    b.append(rect(34, 176, 112, 20, None, rx=6, sw=5))
    b.append(path("M60 22 Q90 46 120 22", None, stroke=C["red_dark"], sw=10))
    b.append(path("M60 22 Q90 46 120 22", None, sw=4))
    b.append(poly(star_pts(90, 104, 32, 14), C["yellow"], sw=5))
    b.append(shine(70, 70, 14, 6, 0.3))
    return b


def torso_body(name):
    return {"dress_4": party_dress, "dress_5": dungaree_dress, "shirt_4": suit, "shirt_5": jumper}[name]()


def new_torsos(female):
    return ["dress_4", "dress_5"] if female else ["shirt_4", "shirt_5"]
