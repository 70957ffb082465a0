"""The work counter (x -5.4 to 3.4) and the wall above it: the closed cake book, the cake stand (the tray),
the cake box with its lid beside it; the shelf of icing bags and figures and, higher, the shelf of
ribbons and sugar flowers; the hints of the guided order.

The tray's first child is its placing area (whose first point is where the cake stands). The box is not an
item: its children are, in order, its back, the lid's holder (whose first child is the lid's spot), the bow
shown on the closed box, its inside (where the cake goes) and its front. The cake stands between the back
and the front; the lid covers it and the bow is over the lid."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

COUNTER_X = -1.0
COUNTER_TOP = round(FLOOR + 2.8, 3)
COUNTER_ORDER = 300
TRAY_X = -1.5  # on the counter, from its middle
TRAY_ORDER = 320
PLATE = 0.74  # the stand's plate above the counter
BOX_X = 1.3
BOX_ORDER = 470  # its back; the cake's inside 490, the front 560, the lid's 570, the bow 590
BOX_SCALE = 0.6
LID_X = 3.5
BOOK_X = -3.6

SHELF_ORDER = 200
ITEM_ORDER = 420
BAGS_SHELF_Y = 1.9
DECOR_SHELF_Y = 3.75

ICINGS = ["pink", "chocolate", "blue", "lemon"]  # "icing (1)" to "icing (4)"
RIBBONS = ["red", "purple", "teal"]
FLOWERS = ["rose", "daisy", "sunflower"]
FIGURES = ["bunny", "bear", "star"]

# Where the hints stand (the hand's fingertip), in order of use.
TRAY_AT = [COUNTER_X + TRAY_X, COUNTER_TOP + PLATE]
HINTS = [("Tray Hint", "hint_tray", [TRAY_AT[0], TRAY_AT[1] + 0.3]),
         ("Cake Hint", "hint_cake", [TRAY_AT[0] + 1.0, TRAY_AT[1] + 1.1]),
         ("Ribbon Spot Hint", "hint_ribbon", [TRAY_AT[0], TRAY_AT[1] + 0.3]),
         ("Flower Spot Hint", "hint_flower", [TRAY_AT[0] + 0.35, TRAY_AT[1] + 0.9]),
         ("Figure Spot Hint", "hint_figure", [TRAY_AT[0], TRAY_AT[1] + 1.2]),
         ("Box Hint", "hint_box", [COUNTER_X + BOX_X, COUNTER_TOP + 1.0]),
         ("Box Top Hint", "hint_box_top", [COUNTER_X + BOX_X, COUNTER_TOP + 1.5])]


def decoration(name, art, size, tag, spots):
    return common.item(name, f"{ART}{art}.svg", size, ITEM_ORDER, [spots, "@shelves"], tag=tag, groups=("cake_props",),
                       placed=common.SOUND_SNAP, extra_components=[common.wobble()])


def bag(i, colour):
    return common.item(f"icing ({i + 1})", f"{ART}icing_bag_{colour}.svg", (120, 200), ITEM_ORDER, ["@shelves"], tag="icing",
                       groups=("cake_props",), tap="sounds/icing_squish.ogg",
                       extra_components=[common.wobble(), {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                                         {"type": "IcingDragScript", "fields": {"trayIndicator": "#hint_tray"}}])


def tray():
    area = common.place("Tray Area", [0, PLATE], [2.4, 1.6], [0.0], 500, group="tray", offset=[0, 0.7],
                        sounds=(common.SOUND_SNAP,), extra_components=[{"type": "CakeOnTableScript"}])
    area["id"] = "tray_area"
    area["components"][0]["enabled"] = False  # opened by the book's choice
    return {"name": "Tray", "id": "tray", "position": [TRAY_X, 0],
            "children": [area, common.picture(ART + "cake_stand.svg", TRAY_ORDER, 0.7, name="Stand")]}


def cake_box():
    s = BOX_SCALE
    # The holder is at the items' scale: the guided order brings the lid to scale 1 on the spot itself.
    d = common.DRAWN
    lid_spot = common.place("Lid Spot", [0, round(1.38 / d, 3)], [round(2.4 / d, 3), round(0.9 / d, 3)], [0.0],
                            BOX_ORDER + 100, offset=[0, round(0.2 / d, 3)], sounds=(common.SOUND_SNAP,), point_scale=1.0,
                            extra_components=[{"type": "BoxLidScript", "fields": {
                                "boxObject": "#box_inside", "ribbon": "#box_bow", "cashRegister": "#cash_register"}}])
    lid_spot["id"] = "lid_spot"
    lid_spot["components"][0]["enabled"] = False  # opened by a packed cake
    lid_spot["//refresh"] = False
    inside = common.place("Box Inside", [0, 0.12], [2.0, 1.4], [0.0], BOX_ORDER + 20, offset=[0, 0.6],
                          sounds=(common.SOUND_SNAP,),
                          extra_components=[{"type": "ItemPlacingScript", "fields": {
                              "trayObject": "#tray_area", "lidArea": "#lid_spot"}}])
    inside["id"] = "box_inside"
    inside["components"][0]["enabled"] = False  # opened by a finished cake
    return {"name": "Cake Box", "id": "cake_box", "position": [BOX_X, 0],
            "children": [common.picture(ART + "cake_box_back.svg", BOX_ORDER, s, name="Box Back"),
                         {"name": "Lid Holder", "scale": [d, d], "children": [lid_spot]},
                         {"name": "Bow", "id": "box_bow", "position": [0, 1.5], "active": False, "scale": [s, s],
                          "components": [common.sprite(common.GIFT_ART + "box_bow.svg", BOX_ORDER + 120)]},
                         inside,
                         common.picture(ART + "cake_box_front.svg", BOX_ORDER + 90, s, name="Box Front")]}


def lid():
    entry = common.item("lid (1)", f"{ART}cake_box_lid.svg", (380, 90), ITEM_ORDER, ["#lid_spot"], groups=("cake_props",),
                        placed=common.SOUND_SNAP, extra_components=[common.wobble()])
    entry["id"] = "cake_lid"
    return entry


def catalogue():
    return {"name": "Cake Catalogue", "id": "catalogue", "position": [BOOK_X, 0],
            "//": "Tap: the cake book opens over the room (CatalogueScript); it wobbles as the order's first hint.",
            "components": [common.sprite(ART + "book_closed.svg", COUNTER_ORDER + 40, pivot=[0.5, 0.0]),
                           common.box([2.2, 1.2], [0, 0.45]), common.wobble(),
                           {"type": "CatalogueScript", "fields": {"catalogueBook": "/Canvas/Cake Book",
                                                                  "tapSound": "sounds/page_flip.wav"}}]}


def counter():
    lid_place = common.place("Lid Place", [LID_X, 0], [2.0, 0.8], [0.0], ITEM_ORDER, group="shelves", offset=[0, 0.3],
                             point_children={0: [lid()]})
    return {"name": "Work Counter", "position": [COUNTER_X, FLOOR],
            "children": [common.picture(ART + "counter.svg", COUNTER_ORDER),
                         common.ground("Work Counter Top", [0, 2.8], 8.6),
                         {"name": "Counter Places", "position": [0, 2.8],
                          "children": [catalogue(), tray(), cake_box(), lid_place]}]}


def shelf(name, y, xs, items):
    board = common.place(f"{name} Board", [0, 0], [7.6, 1.3], xs, ITEM_ORDER, group="shelves", offset=[0, 0.6],
                         point_children={i: [it] for i, it in enumerate(items)})
    return {"name": name, "position": [COUNTER_X, y],
            "children": [common.picture(common.GIFT_ART + "wall_shelf.svg", SHELF_ORDER, pivot=(0.5, 0.9), sx=1.4),
                         common.ground(f"{name} Top", [0, 0], 7.8), board]}


def build():
    bags = [bag(i, c) for i, c in enumerate(ICINGS)]
    figures = [decoration(f"Figure {f.capitalize()}", f"figure_{f}", (110, 170), "figure", "@figure_spots") for f in FIGURES]
    ribbons = [decoration(f"Ribbon {r.capitalize()}", f"ribbon_{r}", (240, 110), "ribbon", "@ribbon_spots") for r in RIBBONS]
    flowers = [decoration(f"Sugar {f.capitalize()}", f"sugar_flower_{f}", (100, 96), "flower", "@flower_spots")
               for f in FLOWERS]
    lower = shelf("Bag Shelf", BAGS_SHELF_Y, [-3.2, -2.3, -1.4, -0.5, 0.9, 1.9, 2.9], bags + figures)
    upper = shelf("Decoration Shelf", DECOR_SHELF_Y, [-3.0, -1.6, -0.2, 1.1, 2.0, 2.9], ribbons + flowers)
    hints = [dict(common.hint(n, at), id=i) for n, i, at in HINTS]
    return {"objects": [counter(), lower, upper] + hints, "camera_children": []}
