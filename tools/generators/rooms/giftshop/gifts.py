"""The gift corner (x -1 to 5.6): the long gift table with the gift box and a lid, the small shelf with
the second lid, and the gift shelf above with five toys to give.

The box is not an item: a press on it shows its next design. Its children, in order: the back wall, the
front (the design), the bow (shown when the box is closed), the inner area (fourth: a gift goes in; the
lid's place opens while one is inside) and the lid's place on top. The gift stands between the back and
the front, so it peeks out of the open box; the lid covers it, the bow is over the lid."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

TABLE_X = 2.2
TABLE_TOP = round(FLOOR + 2.5, 3)
TABLE_ORDER = 300
BOX_X = -1.0  # on the table, from its middle
BOX_ORDER = 530  # the back; the gift one above, the front ten above, the lid one above that, the bow 30 above
LID_X = 1.9

LID_SHELF = (4.1, 0.9)  # the small shelf over the table's right end
GIFT_SHELF = (2.2, 2.3)
SHELF_ORDER = 200
SHELF_ITEM_ORDER = 420

TABLES = ["@tables", "@shelves", "@hands"]
GIFT_AREAS = ["#box_inside"] + TABLES
LID_AREAS = ["#lid_place", "@tables", "@shelves"]

GIFTS = [("Teddy Bear", "teddy", (140, 150)), ("Ball", "ball", (120, 120)), ("Toy Car", "toy_car", (160, 100)),
         ("Rubber Duck", "duck", (130, 110)), ("Toy Rocket", "rocket", (90, 160))]


def gift(name, art, size, hinted=False):
    extra = [{"type": "IndicatorHandler", "fields": {"indicator": "#gift_pointer"}}] if hinted else []
    return common.item(name, f"{ART}{art}.svg", size, SHELF_ITEM_ORDER, GIFT_AREAS, extra_components=extra)


def lid(name, art, hint, sway=False):
    extra = [hint]
    if sway:
        # Sways on its own, to be noticed; pressing it holds it still (IndicatorHandler2).
        extra.append({"type": "Animator", "fields": {"clips": ["animations/giftshop/lid_sway.json"]}})
    return common.item(name, f"{ART}{art}.svg", (320, 80), SHELF_ITEM_ORDER, LID_AREAS, placed="sounds/snap.wav",
                       extra_components=extra)


def pointer(name, ident, position, order=900):
    """A hand pointing down at what to do next, bobbing; hidden until a hint shows it."""
    return {"name": name, "id": ident, "position": list(position), "active": False,
            "components": [{"type": "Animator", "fields": {"clips": ["animations/giftshop/pointer_bob.json"]}}],
            "children": [{"name": "Hand", "components": [common.sprite(ART + "pointer.svg", order, pivot=[0.5, 0.0],
                                                                         layer="Foreground")]}]}


def gift_box():
    s = common.scale_at(TABLE_TOP)
    designs = [f"{ART}box_body_{n}.svg" for n in (1, 2, 3, 4)]
    inside = {"name": "Inner Area", "id": "box_inside", "position": [0, 0.9],
              "components": [common.box([2.1, 1.3], trigger=True),
                             {"type": "PlacingObjectData", "fields": {
                                 "isAutoGet": True, "objectForReference_SP": "../Box Back",
                                 "arrayOfObjectPlacedSounds": ["sounds/chime.wav"]}},
                             {"type": "ItemPlacingScriptForGift", "fields": {"lidArea": "#lid_place"}}],
              # Low enough in the box that the front hides a gift's foot, high enough that it peeks out.
              "children": [{"name": "Point0", "position": [0, -0.3], "scale": [s, s]}]}
    lid_place = {"name": "Lid Place", "id": "lid_place", "position": [0, 1.29],
                 "//": "Shut until a gift is in the box. Not re-dropped with the room's restore: a lid brought back on "
                       "it is told to the box once the gift is in again (ItemPlacingScriptForGift).",
                 "//refresh": False,
                 "components": [common.box([2.6, 1.0], [0, 0.3], trigger=True, enabled=False),
                                {"type": "PlacingObjectData", "fields": {
                                    "isAutoGet": True, "objectForReference_SP": "../Box Body",
                                    "arrayOfObjectPlacedSounds": ["sounds/snap.wav"]}},
                                {"type": "BoxLidGiftScript", "fields": {
                                    "boxObject": "#box_inside", "ribbon": "#box_bow", "cashRegister": "#cash_register",
                                    "indicator": "#register_pointer"}}],
                 "children": [{"name": "Point0", "scale": [s, s]}]}
    return {"name": "Gift Box", "id": "gift_box", "position": [BOX_X, 0],
            "//": "A press shows the next design (kept as IndexOfSprite).",
            "components": [common.box([2.4, 1.6], [0, 0.8]),
                           {"type": "GiftBoxScript", "fields": {"boxBody": "./Box Body", "bodySprite": designs,
                                                                "tappingSound": "sounds/pop.wav"}}],
            "children": [common.picture(ART + "box_back.svg", BOX_ORDER, s, name="Box Back"),
                         common.picture(designs[0], BOX_ORDER + 10, s, name="Box Body"),
                         {"name": "Bow", "id": "box_bow", "position": [0, 1.75], "active": False, "scale": [s, s],
                          "components": [common.sprite(ART + "box_bow.svg", BOX_ORDER + 40)]},
                         inside, lid_place]}


def gift_table():
    lid_spot = common.place("Gift Table End", [LID_X, 0], [2.4, 1.0], [0.0], BOX_ORDER + 20, "tables", TABLE_TOP,
                            offset=[0, 0.4], isManualMode=True,
                            point_children={0: [lid("Pink Lid", "lid_pink", {
                                "type": "IndicatorHandler1", "fields": {"indicator": "#lid_pointer"}})]})
    return {"name": "Gift Table", "position": [TABLE_X, FLOOR],
            "children": [common.picture(ART + "gift_table.svg", TABLE_ORDER, sx=1.45),
                         common.ground("Gift Table Top", [0, 2.5], 6.2),
                         {"name": "Table Places", "position": [0, 2.5], "children": [gift_box(), lid_spot]}]}


def shelf(name, position, width_scale, xs, children, order=SHELF_ORDER):
    """A wall shelf: its board's top is at the object's height; items stand on its points."""
    board = common.place(f"{name} Board", [0, 0], [5.4 * width_scale, 1.2], xs, SHELF_ITEM_ORDER, "shelves", position[1],
                         offset=[0, 0.5], isManualMode=True, point_children=children)
    return {"name": name, "position": list(position),
            "children": [common.picture(ART + "wall_shelf.svg", order, pivot=(0.5, 0.9), sx=width_scale),
                         common.ground(f"{name} Top", [0, 0], 5.4 * width_scale), board]}


def build():
    lid_shelf = shelf("Lid Shelf", LID_SHELF, 0.5, [0.0], {0: [lid("Blue Lid", "lid_blue", {
        "type": "IndicatorHandler2", "fields": {"indicator": "#lid_pointer"}}, sway=True)]})
    xs = [-2.2, -1.1, 0.0, 1.1, 2.2]
    gifts = {i: [gift(n, a, s, hinted=(i == 0))] for i, (n, a, s) in enumerate(GIFTS)}
    # Just over the box (1.6 high), under the toys' shelf: higher, the hand seemed to point at a toy.
    box_top = [TABLE_X + BOX_X, TABLE_TOP + 1.75]
    return {"objects": [gift_table(), lid_shelf, shelf("Gift Shelf", GIFT_SHELF, 1.0, xs, gifts),
                        pointer("Gift Pointer", "gift_pointer", box_top),
                        pointer("Lid Pointer", "lid_pointer", box_top)],
            "camera_children": []}
