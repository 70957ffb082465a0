"""Builders shared by the cake bakery's parts. The bakery stands on the floor of the other rooms and uses
their scene-file builders (sprites, boxes, areas, pictures, grounds, the characters); what is its own is
the scale. Every item is drawn at DRAWN of its picture: it has its own scale 1 and stands on a point of
scale DRAWN (the item mover carries it at DRAWN too), so it keeps its size wherever it is put, by the
finger or by the guided order, which brings a prop to scale 1 on its point. A cake's own spots are
inside the cake, already at DRAWN: their points have scale 1."""

from ..giftshop.common import FLOOR_Y, area, box, character, floor_order, ground, picture, sprite  # noqa: F401

ART = "art/bakery/"
GIFT_ART = "art/giftshop/"

# Every item is drawn at this scale, high or low: the bakery's things are small beside its furniture.
DRAWN = 0.6
# A touch at 1280x720 must find at least 48 px: 0.72 units at the room's orthographic size 5.4.
MIN_TOUCH = 0.8

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"
SOUND_SNAP = "sounds/snap.wav"


def item(name, art, size_px, order, areas, tag=None, tap=SOUND_PICK, placed=SOUND_DROP, children=(),
         extra_components=(), groups=("goods",), pivot=(0.5, 0.0), **fields):
    """A draggable item (scale 1, put on a point of scale DRAWN): its picture, a pick box fitted to it (never
    under MIN_TOUCH a side in the world) and the item component."""
    w, h = size_px[0] / 100, size_px[1] / 100
    bw, bh = max(w, MIN_TOUCH / DRAWN), max(h, MIN_TOUCH / DRAWN)
    offset = [0, round(h * (0.5 - pivot[1]), 3)]
    fields_ = {"arrayOfAreasToCollideWith": list(areas), "tappingSound": tap, "arrayOfObjectPlacedSounds": [placed]}
    fields_.update(fields)
    entry = {"name": name, "//group": list(groups),
             "components": [sprite(art, order, pivot=list(pivot)), box([round(bw, 3), round(bh, 3)], offset),
                            {"type": "Interactable", "fields": fields_}] + list(extra_components),
             "children": list(children)}
    if tag:
        entry["tag"] = tag
    if "cake_props" in groups:
        # The order's props start where the scene puts them on every visit: a half-made cake is not kept
        # (its icing and its steps are not part of the room's saved state), so the order starts over clean.
        entry["//save"] = False
    return entry


def place(name, position, size, xs, order, group=None, y=0.0, offset=None, sounds=(SOUND_DROP,), point_children=None,
          point_scale=DRAWN, **fields):
    """A placing area (manual order) whose points stand along x at local height y, each at `point_scale`."""
    entry = area(name, position, size, [[x, y] for x in xs], order, group=group, sounds=sounds, offset=offset,
                 point_children=point_children, isManualMode=True, **fields)
    for p in entry["children"]:
        if point_scale != 1.0:
            p["scale"] = [point_scale, point_scale]
    return entry


def wobble():
    """The animation player of a prop the order points at: it wobbles while its step is open."""
    return {"type": "Animator", "enabled": False, "fields": {"clips": ["animations/bakery/wobble.json"]}}


def hint(name, position, order=900):
    """A hand pointing down at where to go next, bobbing; hidden until the order shows it."""
    return {"name": name, "position": list(position), "active": False,
            "components": [{"type": "Animator", "fields": {"clips": ["animations/giftshop/pointer_bob.json"]}}],
            "children": [{"name": "Hand", "components": [sprite(GIFT_ART + "pointer.svg", order, pivot=[0.5, 0.0],
                                                                layer="Foreground")]}]}
