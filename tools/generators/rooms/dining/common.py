"""Small builders shared by the dining room's parts. Everything returns plain scene-file JSON."""

import math

# The builders the corners use (rooms/builders.py).
from ..builders import SOUND_DROP, SOUND_PICK, area, box, item, sprite  # noqa: F401

# Half the height of the room's background (10.8 units): the top of the depth scale.
MAX_HEIGHT_FROM_CENTER = 5.4
# The floor's surface, where items dropped in the open come to rest.
FLOOR_Y = -3.2


def depth(y):
    """The depth value of a height: higher up is further back (smaller)."""
    return abs(math.trunc(MAX_HEIGHT_FROM_CENTER * 10) - math.trunc(y * 10))


def floor_order(y=FLOOR_Y):
    """The sorting order an item standing on the floor at height y gets after a drop."""
    return depth(y) * 10
