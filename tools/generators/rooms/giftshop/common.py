"""Builders shared by the gift shop's parts. The room stands on the same floor as the dining room and
shares its small scene-file builders (sprites, boxes, areas, the depth rule); what is the shop's own is
here: the item mover's scale by height, items with a pick area at least a fingertip wide, pictures on
scaled children, and the characters."""

from .. import figures
from ..dining.common import FLOOR_Y, area, box, depth, floor_order, sprite  # noqa: F401 (re-exported)

ART = "art/giftshop/"

# The shop's item mover draws things a little smaller higher up, less than the dining room does: the
# shelves hold the toys a child wants to see.
MIN_SCALING = 0.7
BOTTOM_Y_LIMIT = -2.0

# A touch at 1280x720 must find at least 48 px: 0.72 units at the room's orthographic size 5.4. Pick
# areas are at least 0.8 units where the room draws things smallest (MIN_SCALING), in the item's own
# units.
MIN_TOUCH = round(0.8 / MIN_SCALING, 2)

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"
SOUND_SNAP = "sounds/snap.wav"


def scale_at(y):
    """What the item mover draws an item at, at height y: the scale of the places at that height, so that
    nothing changes size when it is let go there."""
    t = min(max(y / BOTTOM_Y_LIMIT, 0.0), 1.0)
    return round(MIN_SCALING + (1.0 - MIN_SCALING) * t, 3)


def picture(path, order, scale=1.0, pivot=(0.5, 0.0), name="Picture", position=(0, 0), layer="Default", sx=None):
    """A picture on its own child, scaled there so that what is kept beside it is not."""
    entry = {"name": name, "position": list(position), "components": [sprite(path, order, pivot=list(pivot), layer=layer)]}
    if scale != 1.0 or sx is not None:
        entry["scale"] = [sx if sx is not None else scale, scale]
    return entry


def item(name, art, size_px, order, areas, scale=1.0, tag=None, pivot=(0.5, 0.0), tap=SOUND_PICK, placed=SOUND_DROP,
         children=(), extra_components=(), groups=("items",), **fields):
    """A draggable item: its picture (at `scale`, on the item itself, so it is the item's own size), a pick
    box fitted to it but never under MIN_TOUCH a side, and the item component."""
    w, h = size_px[0] * scale / 100, size_px[1] * scale / 100
    bw, bh = max(w, MIN_TOUCH), max(h, MIN_TOUCH)
    offset = [0, round(h * (0.5 - pivot[1]), 3)]
    fields_ = {"arrayOfAreasToCollideWith": list(areas), "tappingSound": tap, "arrayOfObjectPlacedSounds": [placed]}
    fields_.update(fields)
    entry = {"name": name, "//group": list(groups),
             "components": [sprite(art, order, pivot=list(pivot)), box([round(bw, 3), round(bh, 3)], offset),
                            {"type": "Interactable", "fields": fields_}] + list(extra_components),
             "children": list(children)}
    if scale != 1.0:
        entry["//"] = "Drawn at its own size: the picture's scale is the item's."
        entry["scale"] = [scale, scale]
    if tag:
        entry["tag"] = tag
    return entry


def points(xs, y=0.0, scale=None, names="Point"):
    """Snap points (local positions), each scaled to the place's height when `scale` is given."""
    out = []
    for i, x in enumerate(xs):
        p = {"name": f"{names}{i}", "position": [round(x, 3), round(y, 3)]}
        if scale is not None:
            p["scale"] = [scale, scale]
        out.append(p)
    return out


def place(name, position, size, xs, order, group, height, y=0.0, offset=None, sounds=(SOUND_DROP,), point_children=None,
          **fields):
    """A placing area whose points stand along x at local height y; `height` is the points' height in the
    world, which gives their scale (what the item mover draws things at there)."""
    entry = area(name, position, size, [[x, y] for x in xs], order, group=group, sounds=sounds, offset=offset,
                 point_children=point_children, **fields)
    s = scale_at(height)
    for p in entry["children"]:
        p["scale"] = [s, s]
    return entry


def ground(name, position, width):
    """A surface items stand on: the object's height is the surface, its box hangs below it."""
    return {"name": name, "tag": "Ground", "position": list(position), "components": [box([width, 0.2], [0, -0.1])]}


def character(figure, name, position=None, layer=None, base_order=0):
    """A character of the shared prefabs, instanced (rooms/figures.py), in the room's "characters" group
    (the freezer holds them still while the list is open). Items can be given into its hands."""
    return figures.character(figure, name, position, layer, base_order, group="characters")
