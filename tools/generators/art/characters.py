"""The four figures' parts (characters/<figure>/*.svg), their part list (characters/PARTS.md, and
PARTS.json for the character generator), and the face items and the character bar."""

import json
import re

from ..outputs import generated_by, module_file
from .palette import C
from .registry import art
from .shapes import heart_d, shine, star_pts
from .svg import _num, circle, ellipse, g, line, path, poly, rect, svg

# ================================================================ characters
# Every part is drawn in adult-size px, in its own box; children reuse the drawings
# scaled. Joints are given in the part's own px (origin top left, y down) and written
# to characters/PARTS.md. "left" and "right" are as seen on screen.

class Part:
    def __init__(self, w, h, body, joint, attach=None, extra=None):
        self.w, self.h, self.body, self.joint = w, h, body, joint
        self.attach = attach or {}  # name -> (x, y) in this part's px
        self.extra = extra or {}    # other marked points (hold point, eye centre...)


FIGURES = {
    # name: skin, hair colour, hair style, adult, outfits
    "woman": dict(skin="skin_light", hair="hair_brown", style="long", female=True, head_s=1.0, body_s=1.0),
    "man": dict(skin="skin_tan", hair="hair_black", style="short", female=False, head_s=1.0, body_s=1.0),
    "girl": dict(skin="skin_brown", hair="hair_black", style="pigtails", female=True, head_s=0.86, body_s=0.7),
    "boy": dict(skin="skin_light", hair="hair_red", style="spiky", female=False, head_s=0.86, body_s=0.7),
}

EYE_L, EYE_R, EYE_Y = 62, 108, 106
MOUTH = (85, 142)


def head_part(f):
    skin, hair = C[f["skin"]], C[f["hair"]]
    b = []
    st = f["style"]
    if st == "long":
        b.append(path("M22 104 C14 22 156 22 148 104 L156 178 Q85 198 14 178 Z", hair))
    if st == "pigtails":
        for x, sgn in ((18, -1), (152, 1)):
            b += [ellipse(x, 118, 22, 30, hair), rect(x - 10 - sgn * 2, 84, 20, 12, C["pink"], rx=6, sw=4)]
    b.append(rect(68, 150, 34, 42, skin, rx=12))
    b += [circle(26, 108, 13, skin), circle(144, 108, 13, skin)]
    b.append(ellipse(85, 104, 60, 64, skin))
    if st == "long":
        b.append(path("M26 104 C18 30 152 30 144 104 C136 74 118 60 96 58 C80 66 48 68 28 92 Z", hair))
    elif st == "short":
        b.append(path("M24 100 C12 6 158 6 146 100 C140 72 126 58 104 58 C86 50 58 54 44 68 C34 78 28 88 24 100 Z", hair))
        b += [rect(24, 84, 10, 30, hair, rx=5, sw=4), rect(136, 84, 10, 30, hair, rx=5, sw=4)]
    elif st == "pigtails":
        b.append(path("M27 98 C22 30 148 30 143 98 C128 80 112 72 85 74 C58 72 42 80 27 98 Z", hair))
    elif st == "spiky":
        b.append(poly([(28, 92), (20, 50), (44, 58), (44, 26), (68, 44), (84, 16), (100, 42), (126, 26), (126, 56),
                       (150, 48), (142, 92), (124, 70), (104, 62), (85, 72), (64, 62), (46, 70)], hair))
    # A soft shine on the hair so dark hair still reads as hair against the outline.
    if st in ("long", "short", "pigtails"):
        b.append(path("M46 66 Q62 46 90 42", None, stroke=C["white"], sw=7, stroke_opacity=0.35))
    else:
        b.append(path("M50 58 Q60 48 72 50", None, stroke=C["white"], sw=6, stroke_opacity=0.35))
    for ex in (EYE_L, EYE_R):
        b += [ellipse(ex, EYE_Y, 12, 14, C["white"], sw=4), circle(ex + 2, EYE_Y + 2, 8, C["outline"], stroke=None),
              circle(ex - 1, EYE_Y - 2, 3, C["white"], stroke=None)]
        if f["female"]:
            sgn = -1 if ex < 85 else 1
            b.append(line([(ex + sgn * 10, EYE_Y - 10), (ex + sgn * 17, EYE_Y - 16)], sw=4))
        b.append(path(f"M{ex - 11} {EYE_Y - 22} Q{ex} {EYE_Y - 29} {ex + 11} {EYE_Y - 22}", None, sw=5))
    b.append(path("M80 124 Q85 130 90 124", None, sw=4))
    b += [ellipse(46, 130, 11, 7, C["cheek"], stroke=None, fill_opacity=0.6),
          ellipse(124, 130, 11, 7, C["cheek"], stroke=None, fill_opacity=0.6)]
    mx, my = MOUTH
    b.append(path(f"M{mx - 19} {my - 5} Q{mx} {my + 20} {mx + 19} {my - 5} Q{mx} {my + 1} {mx - 19} {my - 5} Z",
                  "#c2354a", sw=4))
    b.append(ellipse(mx, my + 6, 7, 3.5, C["pink"], stroke=None))
    return Part(170, 196, b, joint=(85, 184),
                extra={"eyelidsCentre": (85, 106), "lipsCentre": (mx, my), "facePoint": (85, 106)})


def eyelids_part(f):
    skin = C[f["skin"]]
    b = []
    for ex in (18, 64):
        b += [ellipse(ex, 20, 15, 17, skin, stroke=None),
              path(f"M{ex - 12} {18} Q{ex} {28} {ex + 12} {18}", None, sw=4)]
        if f["female"]:
            b += [line([(ex - 6, 24), (ex - 9, 31)], sw=3), line([(ex + 6, 24), (ex + 9, 31)], sw=3)]
    return Part(82, 40, b, joint=(41, 20), extra={"onHead": (85, 106)})


def lips_part(colour):
    b = [path("M4 12 Q16 2 28 9 Q40 2 52 12 Q42 30 28 30 Q14 30 4 12 Z", colour, sw=4),
         path("M9 13 Q28 21 47 13", None, sw=3), shine(20, 22, 6, 3, 0.5)]
    return Part(56, 34, b, joint=(28, 16), extra={"onHead": MOUTH})


def upper_arm_part(f, side):
    b = [rect(8, 4, 30, 84, C[f["skin"]], rx=15)]
    return Part(46, 92, b, joint=(23, 18), attach={"elbow": (23, 76)})


def forearm_part(f, side):
    skin = C[f["skin"]]
    tx = 38 if side == "left" else 10  # thumb on the side facing the body
    b = [rect(9, 4, 30, 72, skin, rx=15),
         ellipse(tx, 78, 8, 12, skin, transform=f"rotate({-25 if side == 'left' else 25} {tx} 78)"),
         circle(24, 90, 19, skin),
         path(f"M{16} 100 L{16} 92 M24 102 L24 93 M32 100 L32 92", None, sw=3)]
    return Part(48, 114, b, joint=(24, 16), extra={"hold": (24, 90)})


def skirt_edge(y, top=110, bottom=210, l0=42, l1=20, r0=128, r1=150):
    t = (y - top) / (bottom - top)
    return l0 + (l1 - l0) * t, r0 + (r1 - r0) * t


def dress_part(f, n):
    """Woman's torso in dress n: 1 pink polka dots, 2 sunny yellow with a flower hem, 3 white bridal gown."""
    body, trim, acc = [("pink", "white", "pink_light"), ("yellow", "orange", "green"), ("white", "pink", "pink_light")][n - 1]
    body, trim, acc = C[body], C[trim], C[acc]
    b = []
    if n == 3:  # long train behind the gown
        b.append(path("M30 200 Q85 236 140 200 L160 226 Q85 246 10 226 Z", C["grey_light"]))
    b.append(path("M42 24 Q85 44 128 24 L138 44 L126 110 L150 210 Q85 226 20 210 L44 110 L32 44 Z", body))
    if n == 1:
        for y in range(126, 206, 22):
            l, r = skirt_edge(y)
            k = 0
            x = l + 14 + (11 if (y // 22) % 2 else 0)
            while x < r - 10:
                b.append(circle(x, y, 6, C["white"], stroke=None))
                x += 26
        b += [circle(70, 70, 5, C["white"], stroke=None), circle(100, 80, 5, C["white"], stroke=None),
              circle(85, 56, 5, C["white"], stroke=None)]
    if n == 2:
        l, r = skirt_edge(186)
        l2, r2 = skirt_edge(200)
        b.append(poly([(l, 186), (r, 186), (r2 + 1, 200), (l2 - 1, 200)], trim, stroke=None))
        for x in range(40, 136, 24):
            b += [circle(x + 6, 172, 7, C["white"], sw=3), circle(x + 6, 172, 3, C["orange"], stroke=None)]
    if n == 3:
        for y in (150, 180):
            l, r = skirt_edge(y)
            b.append(path(f"M{l + 6} {y} Q{(l + r) / 2} {y + 14} {r - 6} {y}", None, stroke=C["pink_light"], sw=5))
        b.append(path("M56 40 Q85 60 114 40", None, stroke=C["pink_light"], sw=5))
    b.append(rect(40, 102, 90, 16, trim, rx=8, sw=5))
    if n == 3:
        b += [path(heart_d(85, 110, 11), C["pink"], sw=4)]
    if n == 2:
        b += [circle(85, 110, 9, C["white"], sw=4), circle(85, 110, 4, C["orange"], stroke=None)]
    b += [ellipse(32, 46, 22, 18, acc), ellipse(138, 46, 22, 18, acc)]
    b.append(path("M62 26 Q85 40 108 26", None, sw=5))
    return Part(170, 232, b, joint=(85, 16),
                attach={"neck": (85, 16), "leftShoulder": (30, 40), "rightShoulder": (140, 40),
                        "leftHip": (64, 160), "rightHip": (106, 160)})


def shirt_part(f, n):
    """Man's torso in shirt n: 1 blue polo, 2 green stripes, 3 white shirt with waistcoat and bow tie."""
    b = []
    col = [C["blue"], C["green"], C["white"]][n - 1]
    b += [poly([(34, 26), (10, 58), (26, 80), (48, 64)], col), poly([(146, 26), (170, 58), (154, 80), (132, 64)], col)]
    b.append(rect(34, 20, 112, 176, col, rx=22))
    if n == 2:
        for y in (60, 100, 140):
            b.append(rect(37, y, 106, 14, C["white"], stroke=None))
    if n == 3:
        b.append(path("M36 40 Q36 22 62 22 L90 84 L118 22 Q144 22 144 40 L144 190 Q90 204 36 190 Z", C["purple"]))
        b += [circle(90, 120, 5, C["yellow"], sw=3), circle(90, 150, 5, C["yellow"], sw=3)]
        b += [poly([(90, 44), (66, 30), (66, 58)], C["red"], sw=5), poly([(90, 44), (114, 30), (114, 58)], C["red"], sw=5),
              circle(90, 44, 8, C["red_dark"], sw=4)]
    else:
        b += [poly([(62, 22), (90, 52), (76, 60)], C["white"], sw=5), poly([(118, 22), (90, 52), (104, 60)], C["white"], sw=5)]
        b += [circle(90, 74, 4, C["outline"], stroke=None), circle(90, 96, 4, C["outline"], stroke=None)]
    b.append(rect(34, 176, 112, 18, C["brown_dark"], rx=6, sw=5))
    b.append(rect(80, 178, 20, 14, C["yellow"], rx=3, sw=4))
    return Part(180, 204, b, joint=(90, 16),
                attach={"neck": (90, 16), "leftShoulder": (28, 44), "rightShoulder": (152, 44),
                        "leftHip": (66, 184), "rightHip": (114, 184)})


def leg_part(f, side):
    """Bare leg with a shoe, for dresses."""
    b = [rect(13, 0, 30, 160, C[f["skin"]], rx=14),
         path("M6 166 Q6 146 28 146 Q50 146 50 166 Q50 180 28 180 Q6 180 6 166 Z", C["red"]),
         rect(14, 150, 28, 7, C["red_dark"], rx=3, stroke=None), shine(22, 162, 7, 4, 0.5)]
    return Part(56, 186, b, joint=(28, 14))


def trousers_part(f, side, n):
    """Trouser leg n: 1 navy jeans, 2 brown chinos, 3 black; child figures get shorts."""
    col = [C["navy"], C["brown"], C["hair_black"]][n - 1]
    kid = f["body_s"] < 1
    b = []
    if kid:
        b += [rect(16, 60, 32, 110, C[f["skin"]], rx=14), rect(8, 0, 48, 84, col, rx=10)]
        b.append(path("M6 174 Q6 152 32 152 Q58 152 58 174 Q58 188 32 188 Q6 188 6 174 Z", C["blue"]))
        b.append(rect(8, 172, 48, 8, C["white"], rx=4, sw=3))
    else:
        b.append(rect(8, 0, 48, 160, col, rx=10))
        seam_x = 40 if side == "left" else 24
        b.append(line([(seam_x, 20), (seam_x, 150)], stroke=C["white"], sw=3, stroke_opacity=0.45))
        b.append(path("M2 174 Q2 152 32 152 Q62 152 62 174 Q62 188 32 188 Q2 188 2 174 Z", C["brown_dark"]))
        b.append(shine(22, 164, 9, 4, 0.35))
    return Part(64, 192, b, joint=(32, 14))


def part_svg(p, s):
    w, h = p.w * s, p.h * s
    body = p.body if s == 1 else g(p.body, transform=f"scale({s})")
    return svg(round(w, 2), round(h, 2), body)


def figure_parts(name):
    f = FIGURES[name]
    hs, bs = f["head_s"], f["body_s"]
    parts = {"head": (head_part(f), hs), "eyelids_closed": (eyelids_part(f), hs)}
    for col in ("purple", "pink", "red", "blue"):
        parts[f"lips_{col}"] = (lips_part(C["lip_" + col]), hs)
    for side in ("left", "right"):
        parts[f"upper_arm_{side}"] = (upper_arm_part(f, side), bs)
        parts[f"forearm_{side}"] = (forearm_part(f, side), bs)
    if f["female"]:
        for n in (1, 2, 3):
            parts[f"dress_{n}"] = (dress_part(f, n), bs)
        for side in ("left", "right"):
            parts[f"leg_{side}"] = (leg_part(f, side), bs)
    else:
        for n in (1, 2, 3):
            parts[f"shirt_{n}"] = (shirt_part(f, n), bs)
            for side in ("left", "right"):
                parts[f"trousers_{side}_{n}"] = (trousers_part(f, side, n), bs)
    for pname, p in outfit_parts(f).items():
        parts[pname] = (p, bs)
    return parts


def outfit_parts(f):
    """The outfits' own parts (outfits.py): the torsos after the first three, and the sleeves, gloves and
    legs, each on the joints and points of the part it stands in for."""
    from . import outfits
    female = f["female"]
    out = {}
    ref = dress_part(f, 1) if female else shirt_part(f, 1)
    for name in outfits.new_torsos(female):
        out[name] = Part(ref.w, ref.h, outfits.torso_body(name), joint=ref.joint, attach=ref.attach)
    for style in dict.fromkeys(o["arms"] for o in outfits.outfits(female) if o["arms"]):
        for side in ("left", "right"):
            up, fore = upper_arm_part(f, side), forearm_part(f, side)
            out[f"upper_arm_{side}_{style}"] = Part(up.w, up.h, outfits.upper_arm_body(f, style), joint=up.joint,
                                                    attach=up.attach)
            out[f"forearm_{side}_{style}"] = Part(fore.w, fore.h, outfits.forearm_body(f, side, style),
                                                  joint=fore.joint, extra=fore.extra)
    if female:
        for style in dict.fromkeys(o["legs"] for o in outfits.outfits(female) if o["legs"]):
            for side in ("left", "right"):
                lp = leg_part(f, side)
                out[f"leg_{side}_{style}"] = Part(lp.w, lp.h, outfits.leg_body(f, style), joint=lp.joint)
    return out


# What PARTS.md calls the marked points; PARTS.json uses the keys.
LABELS = {"eyelidsCentre": "eyelids centre", "lipsCentre": "lips centre", "facePoint": "face point (glasses, mask)",
          "elbow": "elbow (forearm joint)", "hold": "hold point (hand)", "neck": "head (neck joint)",
          "leftShoulder": "left shoulder", "rightShoulder": "right shoulder", "leftHip": "left hip",
          "rightHip": "right hip"}


def _px(pt, s):
    return [round(pt[0] * s, 1), round(pt[1] * s, 1)]


def _pair(v):
    return f"({_num(v[0])}, {_num(v[1])})"


def _shown(v):
    """A number or list as PARTS.md shows it, so that PARTS.json says exactly what the table says."""
    if isinstance(v, list):
        return [_shown(x) for x in v]
    if isinstance(v, dict):
        return {k: _shown(x) for k, x in v.items()}
    text = _num(v)
    return float(text) if "." in text else int(text)


def part_entry(p, s, head):
    """One part's sizes and points: px in its own scaled SVG, offsets in world units (y up). `head` is the
    figure's (head part, scale), for the drawings centred on a point of the head."""
    e = {"size": [round(p.w * s, 1), round(p.h * s, 1)], "joint": _px(p.joint, s)}
    points = {k: _px(v, s) for k, v in list(p.attach.items()) + list(p.extra.items()) if k != "onHead"}
    if "onHead" in p.extra:
        hp, hs = head
        v = p.extra["onHead"]
        e["onHead"] = _px(v, hs)
        e["offsetFromHead"] = [round((v[0] - hp.w / 2) * hs / 100, 3), round(-(v[1] - hp.h / 2) * hs / 100, 3)]
    else:
        # Sprite centre relative to the joint, for the prefab's child sprite.
        e["offset"] = [round((p.w / 2 - p.joint[0]) * s / 100, 3), round(-(p.h / 2 - p.joint[1]) * s / 100, 3)]
    if points:
        e["points"] = points
    return e


def md_row(name, e):
    pts = [f"{LABELS[k]} {_pair(v)}" for k, v in e.get("points", {}).items()]
    if "onHead" in e:
        pts.append(f"centre on the head at {_pair(e['onHead'])}, i.e. {_pair(e['offsetFromHead'])} units from the "
                   f"head sprite's centre")
    return (f"| `{name}` | {_num(e['size'][0])} × {_num(e['size'][1])} | {_pair(e['joint'])} | "
            f"{_pair(e['offset']) if 'offset' in e else '-'} | {'; '.join(pts)} |")


def stature(parts, female):
    """Where the soles are: the torso is the figure's root drawing, the legs hang from its hips."""
    tp, ts = parts["dress_1" if female else "shirt_1"]
    lp, ls = parts["leg_left" if female else "trousers_left_1"]
    hp, hs = parts["head"]
    feet = tp.attach["leftHip"][1] * ts - lp.joint[1] * ls + lp.h * ls
    top = tp.attach["neck"][1] * ts - hp.joint[1] * hs
    return {"height": round(feet - top, 1), "solesBelowTorsoTop": round(feet, 1),
            "solesBelowTorsoCentre": round((feet - tp.h * ts / 2) / 100, 3)}


def outfit_table(female):
    from . import outfits
    return outfits.table(female)


def outfit_md(female):
    """The outfits' lines of PARTS.md: what each dress object puts on the other parts."""
    md = ["Outfits (every figure of a gender has the same, in this order; the dress object of outfit n shows "
          "the torso and puts the other pictures on the arms and legs):", "",
          "| outfit | torso | arms (upper left, upper right, forearm left, forearm right) | " +
          ("legs |" if female else "trousers |"), "|---|---|---|---|"]
    for i, o in enumerate(outfit_table(female), 1):
        rest = ", ".join(f"`{x}`" for x in o["legs"]) if female else f"`trousers_<side>_{o['trousers']}`"
        wedding = " (wedding)" if o.get("wedding") else ""
        md.append(f"| {i}{wedding} | `{o['torso']}` | {', '.join(f'`{x}`' for x in o['arms'])} | {rest} |")
    return md + [""]


@art("characters/all")
def characters():
    out = {}
    md = ["# Character parts", "",
          generated_by("make-art", module_file(__name__), quote="`"), "",
          "All coordinates are px in the part's own SVG (origin top left, y down, 100 px = 1 world unit). The",
          "engine pivots a sprite at the centre of its viewBox, so a moving part hangs under a bone object",
          "placed at the joint, with the sprite as a child at the offset given (world units, y up). \"left\"",
          "and \"right\" are the viewer's left and right. The same table is in `PARTS.json`, for",
          "`tools/make-characters`.",
          "",
          "Assembly (front view, idle pose): the torso (dress or shirt) is the root drawing. The head's neck",
          "joint goes on the torso's head point, drawn in front of the torso. Upper arms hang from the",
          "shoulders, turned about 10 degrees outward, and in the idle pose are drawn behind the torso so",
          "the sleeves cover the shoulder joint (an animation may bring an arm in front of the body);",
          "forearms hang from the upper arm's elbow, drawn with their upper arm; legs hang from the hips,",
          "behind the torso. Eyelids and lips are drawn over the head, centred on the points given (also",
          "given as an offset from the head sprite's centre); eyelids start hidden. Male figures change",
          "trousers by showing one `trousers_<side>_<n>` pair; female figures change the dress only. An",
          "outfit (the table under each figure) is a torso and the pictures it puts on the arms and legs.",
          "",
          "Face items: `characters/glasses.svg` and `characters/mask.svg` are drawn at table size and are",
          "shrunk when put on a face (glasses to 0.4, the mask to 0.5); put the face point at the head's",
          "face point. `characters/character_bar.svg` is the 9-slice strip of the character bar.", ""]
    figures = {}
    for who in FIGURES:
        parts = figure_parts(who)
        md += [f"## {who}", "", "| part | size px | joint px | sprite offset from joint (units) | other points px |",
               "|---|---|---|---|---|"]
        entries = {}
        for pname, (p, s) in parts.items():
            out[f"characters/{who}/{pname}"] = part_svg(p, s)
            entries[pname] = part_entry(p, s, parts["head"])
            md.append(md_row(pname, entries[pname]))
        st = stature(parts, FIGURES[who]["female"])
        md += ["", f"Height from the top of the head box to the soles {_num(st['height'])} px; the soles are "
               f"{_num(st['solesBelowTorsoTop'])} px below the torso's top edge, {_num(st['solesBelowTorsoCentre'])} "
               f"units below the torso sprite's centre.", ""]
        figures[who] = dict(_shown(dict(st, parts=entries)), outfits=outfit_table(FIGURES[who]["female"]))
        md += outfit_md(FIGURES[who]["female"])
    out["characters/PARTS.md"] = "\n".join(md) + "\n"
    # The same table for the character generator (tools/make-characters), numbers as PARTS.md shows them.
    text = json.dumps(
        {"//": generated_by("make-art", module_file(__name__)),
         "// about": "The parts of PARTS.md: size, joint and points in px of the part's own SVG (origin top "
                     "left, y down); offset (sprite centre from the joint) and offsetFromHead (eyelids, lips) "
                     "in world units, y up; height (top of the head box to the soles) and solesBelowTorsoTop in px, "
                     "solesBelowTorsoCentre in units.",
         "figures": figures}, indent=1) + "\n"
    out["characters/PARTS.json"] = re.sub(r"\[\s+(-?[\d.]+),\s+(-?[\d.]+)\s+\]", r"[\1, \2]", text)  # a point a line
    return out


@art("characters/glasses")
def glasses():
    # 280 px wide on the table; 0.4 of that (112 px) spans the adult head's eyes.
    return svg(290, 110,
               line([(40, 40), (8, 30)], sw=10), line([(250, 40), (282, 30)], sw=10),
               circle(82, 56, 44, C["blue_light"], sw=10, fill_opacity=0.55),
               circle(208, 56, 44, C["blue_light"], sw=10, fill_opacity=0.55),
               path("M124 50 Q145 34 166 50", None, sw=10),
               circle(82, 56, 44, None, stroke=C["red"], sw=5), circle(208, 56, 44, None, stroke=C["red"], sw=5),
               shine(66, 40, 14, 7, 0.7), shine(192, 40, 14, 7, 0.7))


@art("characters/mask")
def mask():
    # Party eye mask; 0.5 of its size fits the adult face.
    return svg(260, 120,
               path("M20 40 Q60 10 130 34 Q200 10 240 40 Q250 90 200 100 Q160 104 130 78 Q100 104 60 100 Q10 90 20 40 Z",
                    C["purple"]),
               ellipse(78, 60, 26, 18, C["outline"], stroke=None), ellipse(182, 60, 26, 18, C["outline"], stroke=None),
               poly(star_pts(130, 52, 14, 6), C["yellow"], sw=4),
               circle(40, 52, 5, C["pink_light"], stroke=None), circle(220, 52, 5, C["pink_light"], stroke=None),
               path("M232 36 Q256 6 250 -2 Q240 20 224 30 Z", C["pink"], sw=4, transform="translate(0 10)"))


@art("characters/character_bar")
def character_bar():
    # 9-slice: the outer 60 px hold the rounded frame; the middle stretches.
    return svg(1920, 240,
               rect(6, 10, 1908, 226, C["outline"], rx=56, stroke=None),
               rect(6, 4, 1908, 222, C["teal"], rx=56, sw=8),
               rect(30, 26, 1860, 178, C["teal_light"], rx=36, stroke=None),
               rect(30, 150, 1860, 54, C["teal"], rx=27, stroke=None, fill_opacity=0.35))
