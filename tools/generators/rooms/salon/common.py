"""Builders shared by the salon's parts. The salon uses the rooms' small builders (rooms/builders.py) and
the shared figures; what is its own is here: its floor and depth rule, props with a pick box a fingertip
wide, the props' bodies (a dragged prop meets its target through 2D contacts), and its particle effects."""

from .. import builders
from ..builders import SOUND_DROP, SOUND_PICK, area, box, sprite  # noqa: F401 (re-exported)
from ..dining.common import depth, floor_order  # noqa: F401 (re-exported)
from ..giftshop.common import ground  # noqa: F401 (re-exported)

ART = "art/salon/"
FLOOR_Y = -3.2

# A touch at 1280x720 must find at least 48 px: 0.72 units at the room's orthographic size 5.4. The salon
# draws everything at its own size (the item mover does not shrink things higher up), so a pick box is at
# least this wide.
MIN_TOUCH = 0.8


def picture(path, order, name="Picture", position=(0, 0), pivot=(0.5, 0.0), scale=None, layer="Default"):
    entry = {"name": name, "position": list(position), "components": [sprite(path, order, pivot=list(pivot), layer=layer)]}
    if scale is not None:
        entry["scale"] = list(scale)
    return entry


def pick_box(size, pivot=(0.5, 0.0), trigger=False, enabled=True):
    """A box over a picture of `size` units drawn from `pivot`, never under MIN_TOUCH a side."""
    w, h = max(size[0], MIN_TOUCH), max(size[1], MIN_TOUCH)
    return box([round(w, 3), round(h, 3)], [0, round(size[1] * (0.5 - pivot[1]), 3)], trigger=trigger, enabled=enabled)


def body():
    """A kinematic body: the prop touches its target (computer, foot bath, head) while the finger moves it."""
    return {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}


def item(name, art, size_px, order, areas, tag=None, pivot=(0.5, 0.0), tap=SOUND_PICK, placed=SOUND_DROP,
         components=(), children=(), groups=("items",), **fields):
    """A draggable prop: its picture, its pick box, the item component and a body."""
    size = (size_px[0] / 100, size_px[1] / 100)
    entry = {"name": name, "//group": list(groups),
             "components": [sprite(ART + art, order, pivot=list(pivot)), pick_box(size, pivot),
                            builders.item(areas, tap=tap, placed=placed, **fields), body()] + list(components),
             "children": list(children)}
    if tag:
        entry["tag"] = tag
    return entry


def effect(name, position, picture, count=16, speed=2.0, size=0.3, lifetime=0.9, loop=False, rate=0, gravity=0.0,
           radius=0.3, shape="Circle", colour="#ffffff", end="#ffffff00", order=60, active=True, **more):
    """A particle effect; bursts `count` when played, or streams `rate` a second while it plays."""
    fields = {"sortingLayerName": "Foreground", "sortingOrder": order, "sprite": picture, "loop": loop,
              "duration": 1.0 if not loop else 0.5, "rateOverTime": rate, "startLifetime": lifetime, "startSpeed": speed,
              "startSize": size, "gravity": gravity, "shape": shape, "radius": radius, "startColor": colour,
              "endColor": end}
    if count:
        fields["bursts"] = [{"time": 0, "count": count}]
    fields.update(more)
    entry = {"name": name, "position": list(position), "components": [{"type": "ParticleSystem", "fields": fields}]}
    if not active:
        entry["active"] = False
    return entry
