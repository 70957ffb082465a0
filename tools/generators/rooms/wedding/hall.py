"""The middle of the hall: the wedding couch under the flower arch, with the groom's seat on the left
and the bride's on the right (each shrinks whoever sits there to 0.7, and the couch ticks the
couple's row once both are taken during the activity), a cushioned stool either side where the panda
goes (either ticks the panda's row), the couple themselves in what they wore at the boutique, and
vases of flowers."""

from .. import builders
from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

COUCH_SCALE = 1.6
SEAT_Y = 2.05  # the cushions' top above the floor, at the couch's scale
STOOL_X = 5.0
STOOL_TOP = 1.3

PANDA_PLACES = ["@panda_places", "@gift_places"]
WOMAN_DRESSES = [3, 2, 4, 5]  # as the boutique lists them (its ClothesHandler), the wedding's first
MAN_DRESSES = [4, 2, 3, 5]


def seat(name, x, handler, flag):
    # A character is carried by its middle and let go where its root (at its hips) is: a child lets
    # the body go over the cushion, so the hips are lower still — the seat reaches from above the
    # cushion down the couch's front, and the two seats meet in the middle.
    entry = common.area(name, [x, SEAT_Y], [2.4, 3.2], [[0, 0]], common.SEATED_ORDER, group="seats",
                        offset=[0, -0.6], sounds=("sounds/pop.wav",), clipToPlay=common.SIT_CLIP,
                        extra_components=[{"type": handler, "fields": {"couch": "/Wedding Couch", flag: False}}])
    entry["//"] = "The seat's point is its first child: whoever sits on it is drawn at 0.7 a quarter second later."
    return entry


def couch():
    return {"name": "Wedding Couch", "position": [0, FLOOR],
            "components": [{"type": "CouchHandler2", "fields": {"placingSeat": "/Wedding Couch/Groom Seat",
                                                                "placingSeat1": "/Wedding Couch/Bride Seat",
                                                                "taskNumber": 0}}],
            "children": [common.picture(ART + "couch.svg", common.FURNITURE_ORDER + 50, scale=COUCH_SCALE),
                         seat("Groom Seat", -1.2, "CouchHandler", "groomFound"),
                         seat("Bride Seat", 1.2, "CouchHandler1", "brideFound")]}


def stool(name, x, children=()):
    # The panda is carried by its middle, so where it is let go over the cushion its feet are lower
    # still: the place reaches from above the cushion down the stool's leg to the floor.
    place = common.area("Cushion", [0, STOOL_TOP], [1.8, 2.4], [[0, 0]], common.ON_FURNITURE, group="panda_places",
                        offset=[0, -0.5], sounds=("sounds/sparkle.wav",),
                        extra_components=[{"type": "PandaCheck", "fields": {"taskNumber": 1}}],
                        point_children={0: list(children)} if children else None)
    return {"name": name, "position": [x, FLOOR],
            "children": [common.picture(ART + "cushion.svg", common.FURNITURE_ORDER + 40), place]}


def panda():
    return common.item("Panda", ART + "panda.svg", (160, 180), common.FRONT_ORDER, PANDA_PLACES, tag="panda",
                       tap="sounds/twinkle.wav", placed="sounds/sparkle.wav", position=[-11.6, FLOOR - 0.2])


def toy(name, art, size, x):
    """A guest's toy on the floor: it goes on a stool or the gift table too (it is no panda)."""
    return common.item(name, art, size, common.FRONT_ORDER, PANDA_PLACES, tap="sounds/pop.wav", position=[x, FLOOR - 0.2])


def vase(name, x):
    return common.item(name, ART + "vase.svg", (160, 260), common.FRONT_ORDER, ["@gift_places", "@cake_table"],
                       tap="sounds/leaves_rustle.wav", position=[x, FLOOR])


def grown_up(figure, name, x, dresses, crown):
    """One of the couple, named as at the boutique: on its first frame it puts on what it wore there
    (ClothesUpdateScript), and the bride the crown if one was put on a head there."""
    path = f"/{name}"
    return builders.character(
        figure, name, [x, common.CHARACTER_Y], base_order=common.CHARACTER_ORDER, group="characters", areas=["@seats"],
        components=[{"type": "ClothesUpdateScript", "fields": {
            "defaultClothes": f"{path}/Body/Dress_1", "clothes": [f"{path}/Body/Dress_{n}" for n in dresses],
            "headPlacingObject": f"{path}/Body/Head/Face/HeadArea", "findCrown": crown}}])


def build():
    return {"objects": [couch(), stool("Left Stool", -STOOL_X), stool("Right Stool", STOOL_X),
                        vase("Pink Vase", -6.4), vase("Red Vase", 6.4), panda(),
                        toy("Teddy", "art/giftshop/teddy.svg", (150, 170), -3.4), toy("Duck", "art/giftshop/duck.svg", (130, 110), 3.6),
                        grown_up("Man", "MaleCharacter 1", -8.0, MAN_DRESSES, False),
                        grown_up("Woman", "FemaleCharacter 1", 7.6, WOMAN_DRESSES, True)]}
