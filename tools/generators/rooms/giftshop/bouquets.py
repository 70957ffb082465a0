"""The bouquet corner (x -10.5 to -2): the flower stand with six flowers in its buckets, the work table
with the bouquet wrapper on its place, and the ribbon rack on the wall above it.

The wrapper is an item and a place: its flower slot (three points across its rim) and its ribbon slot
(its waist) take flowers and bows, which ride along with it. Behind its front picture and before its back
picture, the flowers' stems disappear into the paper; the bow is drawn over the front."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

STAND_X = -7.4
STAND_ORDER = 300
FLOWER_ORDER = STAND_ORDER - 20  # behind the stand: the buckets hide the stems

TABLE_X = -3.2
TABLE_TOP = round(FLOOR + 2.5, 3)  # the top's surface (y 20 of the 270 px picture)
TABLE_ORDER = 300
WRAPPER_ORDER = 500  # its back; the flowers one above, its front five above, the bow above that

RACK_Y = 1.7
RACK_ORDER = 200
RIBBON_ORDER = 420

TABLES = ["@tables", "@hands"]
FLOWER_AREAS = ["#flower_slot", "@buckets"] + TABLES
RIBBON_AREAS = ["#ribbon_slot", "@pegs"] + TABLES


def flower(name, kind):
    return common.item(f"Flower {name}", f"{ART}flower_{kind}.svg", (90, 220), FLOWER_ORDER, FLOWER_AREAS, tag="flower",
                       placed="sounds/snap.wav")


def flower_stand():
    """Three buckets, two flowers each; a bucket's points stand in it, so the stems are hidden."""
    kinds = [("Rose", "rose"), ("Tulip", "tulip"), ("Sunflower", "sunflower"), ("Daisy", "daisy"),
             ("Bluebell", "bluebell"), ("Lavender", "lavender")]

    def bucket(name, x, top, pair):
        # The opening at `top` above the floor; the flowers' feet 0.6 below it.
        return common.place(name, [x, top - 0.6], [1.4, 1.6], [-0.3, 0.3], FLOWER_ORDER, "buckets", FLOOR + top - 0.6,
                            offset=[0, 0.9],
                            point_children={0: [flower(*kinds[pair * 2])], 1: [flower(*kinds[pair * 2 + 1])]},
                            isManualMode=True)

    base = FLOOR
    return {"name": "Flower Stand", "position": [STAND_X, base],
            "children": [common.picture(ART + "flower_stand.svg", STAND_ORDER),
                         {"name": "Buckets", "position": [0, 0], "children": [
                             bucket("Left Bucket", -1.4, 1.5, 0), bucket("Top Bucket", 0, 3.0, 1),
                             bucket("Right Bucket", 1.4, 1.5, 2)]}]}


def wrapper():
    flower_slot = {"name": "Flower Slot", "id": "flower_slot", "position": [0, 1.45],
                   "//": "Across the cone's rim: a flower let go over the paper stands in it, stem down. Its box "
                         "reaches down the cone, where the foot of a flower held by its head arrives.",
                   "components": [common.box([2.2, 2.4], [0, -0.3], trigger=True),
                                  {"type": "PlacingObjectData", "fields": {
                                      "isAutoGet": True, "objectForReference_SP": "../Back",
                                      "arrayOfObjectPlacedSounds": ["sounds/snap.wav"]}},
                                  {"type": "BouquetCheck", "fields": {"tableTop": "#wrapper_place"}}],
                   "children": common.points([-0.42, 0.0, 0.42], 0.0)}
    for p, dy in zip(flower_slot["children"], (-0.12, 0.0, -0.12)):
        p["position"][1] = dy
    ribbon_slot = {"name": "Ribbon Slot", "id": "ribbon_slot", "position": [0, 0.95],
                   "components": [common.box([1.4, 1.0], trigger=True),
                                  {"type": "PlacingObjectData", "fields": {
                                      "isAutoGet": True, "objectForReference_SP": "../Front",
                                      "arrayOfObjectPlacedSounds": ["sounds/snap.wav"]}},
                                  {"type": "BouquetCheck", "fields": {"tableTop": "#wrapper_place"}}],
                   "children": common.points([0.0])}
    return {"name": "Bouquet Wrapper", "//group": ["items"],
            "components": [common.box([1.7, 2.1], [0, 1.05]),
                           {"type": "Interactable", "fields": {
                               "arrayOfAreasToCollideWith": ["#wrapper_place"] + TABLES, "tappingSound": "sounds/paper_rustle.wav",
                               "arrayOfObjectPlacedSounds": [common.SOUND_DROP]}}],
            "children": [common.picture(ART + "wrapper_back.svg", WRAPPER_ORDER, name="Back"),
                         common.picture(ART + "wrapper_front.svg", WRAPPER_ORDER + 5, name="Front"),
                         flower_slot, ribbon_slot]}


def work_table():
    scale = common.scale_at(TABLE_TOP)
    wrapper_place = {"name": "Wrapper Place", "id": "wrapper_place", "position": [0, 0],
                     "//": "The table's middle, where bouquets are made. The wrapper starts on it.",
                     "components": [common.box([2.4, 1.6], [0, 0.7], trigger=True),
                                    {"type": "PlacingObjectData", "fields": {
                                        "isAutoGet": True, "isManualMode": True, "sortingOrderOfPlacingObject": WRAPPER_ORDER,
                                        "arrayOfObjectPlacedSounds": [common.SOUND_DROP]}},
                                    {"type": "BouquetMakingScript", "fields": {
                                        "taskNumber": 0, "indicator": "#register_pointer", "cashRegister": "#cash_register"}}],
                     "children": [{"name": "Point0", "scale": [scale, scale], "children": [wrapper()]}]}
    ends = [common.place(f"Work Table {side} End", [x, 0], [1.1, 1.0], [0.0], WRAPPER_ORDER + 20, "tables", TABLE_TOP,
                         offset=[0, 0.4], isManualMode=True) for side, x in (("Left", -1.75), ("Right", 1.75))]
    return {"name": "Work Table", "position": [TABLE_X, FLOOR],
            "children": [common.picture(ART + "work_table.svg", TABLE_ORDER),
                         common.ground("Work Table Top", [0, 2.5], 4.6),
                         {"name": "Table Places", "position": [0, 2.5], "children": [wrapper_place] + ends}]}


def ribbon_rack():
    def peg(i, x, colour):
        ribbon = common.item(f"Ribbon {colour.capitalize()}", f"{ART}ribbon_{colour}.svg", (120, 90), RIBBON_ORDER,
                             RIBBON_AREAS, tag="ribbon", pivot=(0.5, 0.5), placed="sounds/snap.wav")
        return common.place(f"Peg {i + 1}", [x, 0], [1.2, 1.0], [0.0], RIBBON_ORDER, "pegs", RACK_Y - 0.45, y=-0.45,
                            offset=[0, -0.4], point_children={0: [ribbon]}, isManualMode=True)

    return {"name": "Ribbon Rack", "position": [TABLE_X, RACK_Y],
            "children": [common.picture(ART + "ribbon_rack.svg", RACK_ORDER, pivot=(0.5, 0.5)),
                         peg(0, -1.4, "red"), peg(1, 0.0, "purple"), peg(2, 1.4, "blue")]}


def build():
    return {"objects": [flower_stand(), work_table(), ribbon_rack()], "camera_children": []}
