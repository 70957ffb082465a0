"""Builders shared by the wedding hall's parts: its floor and heights, drawing orders, and items with
a pick area at least a fingertip wide. The scene-file builders themselves are rooms/builders.py's and
the boutique's."""

from ..boutique.common import MIN_TOUCH, item, place, sparkles, tap_answer  # noqa: F401 (re-exported)
from ..builders import area, box, sprite  # noqa: F401 (re-exported)
from ..giftshop.common import ground, picture  # noqa: F401 (re-exported)

ART = "art/wedding/"
FLOOR_Y = -3.2
CHARACTER_Y = -3.8

# Nothing shrinks while it is carried: the couple go from the floor to the couch at their own size,
# which the couch's seats then make 0.7.
MIN_SCALING = 1.0
BOTTOM_Y_LIMIT = -2.0

SOUND_PICK = "sounds/pop.wav"
SOUND_DROP = "sounds/drop.wav"
SIT_CLIP = "animations/characters/woman_sit.json"

# Drawing orders, back to front: the furniture, what stands on it, the couple and guests (from 920).
FURNITURE_ORDER = 100
ON_FURNITURE = 400
FRONT_ORDER = 700
SEATED_ORDER = 640
CHARACTER_ORDER = 920
