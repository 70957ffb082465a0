"""Builders shared by the boutique's parts: the room's floor and heights, its drawing orders, the
garments (ClothAttacherObjects) and the ordinary items with a pick area at least a fingertip wide.
The scene-file builders themselves are rooms/builders.py's."""

from .. import figures
from ..builders import area, box, sprite  # noqa: F401 (re-exported)
from ..giftshop.common import ground, picture  # noqa: F401 (re-exported)

ART = "art/boutique/"
CLOTHES = "art/clothes/"
FLOOR_Y = -3.2
CHARACTER_Y = -3.8

# Nothing changes size while it is carried: garments go from a rail to a character's shoulders, and
# a dress that shrank on the way would not look like the one the character then wears.
MIN_SCALING = 1.0
BOTTOM_Y_LIMIT = -2.0

# 48 px at 1280x720 is 0.72 units at the room's orthographic size 5.4.
MIN_TOUCH = 0.8

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"
SOUND_CLOTH = "sounds/cloth_rustle.wav"
SOUND_HANGER = "sounds/hanger_clink.wav"

# Drawing orders, back to front: the fittings on the wall and the floor, what they hold, the
# curtains in front of the booths, the characters (from 920) in front of all of it.
FITTING_ORDER = 100
HELD_ORDER = 400
CURTAIN_ORDER = 600
FRONT_ORDER = 700
CHARACTER_ORDER = 920

# Garments: (size in px) of the unfolded picture, women's and men's, and of a folded one.
UNFOLDED = {True: (187.5, 201), False: (195, 274.5)}
FOLDED = (150, 84)
HANGERS = ["@hangers"]


def garment_pictures(female, look):
    kind = "women" if female else "men"
    return [f"{CLOTHES}{kind}_{n}_{look}.svg" for n in range(1, 6)]


def garment(name, female, n, folded=False, active=True):
    """Garment n (1 to 5) of the women's or the men's clothes: drawn round its middle (the drop looks
    for a character around the piece's position), tagged for its gender, dressing a character into
    its dress index n - 1."""
    w, h = FOLDED if folded else UNFOLDED[female]
    look = "folded" if folded else "unfolded"
    kind = "women" if female else "men"
    fields = {"arrayOfAreasToCollideWith": HANGERS, "tappingSound": SOUND_CLOTH,
              "arrayOfObjectPlacedSounds": [SOUND_HANGER],
              "arrayOfFoldedTextures": garment_pictures(female, "folded"),
              "arrayOfUnfoldedTextures": garment_pictures(female, "unfolded"),
              "currentIndexHolding": n - 1, "targetObjectTag": "Character"}
    entry = {"name": name, "tag": "FemaleDress" if female else "MaleDress", "//group": ["items"],
             "components": [sprite(f"{CLOTHES}{kind}_{n}_{look}.svg", HELD_ORDER, pivot=[0.5, 0.5]),
                            box([max(w / 100, MIN_TOUCH), max(h / 100, MIN_TOUCH)]),
                            {"type": "ClothAttacherObjects", "fields": fields}]}
    if not active:
        entry["active"] = False
    return entry


def item(name, art, size_px, order, areas, pivot=(0.5, 0.0), tag=None, tap=SOUND_PICK, placed=SOUND_DROP,
         position=None, min_touch=MIN_TOUCH, **fields):
    """An ordinary item: its picture, a pick box fitted to it but never under `min_touch` a side (in the
    item's own units: more for one that starts on a point that draws it smaller), and the item
    component."""
    w, h = size_px[0] / 100, size_px[1] / 100
    offset = [0, round(h * (0.5 - pivot[1]), 3)]
    fields_ = {"arrayOfAreasToCollideWith": list(areas), "tappingSound": tap, "arrayOfObjectPlacedSounds": [placed]}
    fields_.update(fields)
    entry = {"name": name, "//group": ["items"],
             "components": [sprite(art, order, pivot=list(pivot)),
                            box([round(max(w, min_touch), 3), round(max(h, min_touch), 3)], offset),
                            {"type": "Interactable", "fields": fields_}]}
    if tag:
        entry["tag"] = tag
    if position is not None:
        entry["position"] = list(position)
    return entry


def place(name, position, size, points, order, group, offset=None, sounds=(SOUND_DROP,), point_children=None):
    """A placing area of the room (a hook, a peg, a shelf board) with its points."""
    return area(name, position, size, points, order, group=group, sounds=sounds, offset=offset,
                point_children=point_children)


def sparkles(name, position, colour="#ffffff"):
    return {"name": name, "position": list(position), "components": [{"type": "ParticleSystem", "fields": {
        "sortingLayerName": "Foreground", "sortingOrder": 40, "sprite": "art/common/sparkle.svg", "duration": 0.4,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": 8}], "startLifetime": 0.6, "startSpeed": 2.0,
        "startSize": 0.3, "shape": "Circle", "radius": 0.6, "startColor": colour, "endColor": "#ffe14d00"}}]}


def tap_answer(sound, effect):
    """A prop that answers every tap with a sound and a burst of sparkles."""
    return {"type": "AirFreshnerScript", "fields": {"airFreshnerSound": sound, "airFreshnerPS": effect}}


def character(figure, name, position=None, layer=None, base_order=0):
    """A character of the shared prefabs (rooms/figures.py), in the room's "characters" group (the
    freezer holds them still while the list or the catalogue is open)."""
    return figures.character(figure, name, position, layer, base_order, group="characters")
