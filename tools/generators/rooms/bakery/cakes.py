"""The cake shelf (x -9.4 to -5.2): two boards with the four cakes the book shows, white and undecorated.

A cake's children are, in order: the figure's spot, the icing layer, the ribbon's spot and the flower's
spot. The spots are shut until the cake is fully iced (in free play; during the guided order the bakery
places the decorations itself); the icing layer is see-through and takes the bags once the cake is on the
tray. The icing pictures are drawn on the cake's own canvas, so the layer needs no offset."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

SHELF_X = -7.3
BOARDS = [-0.9, 1.4]  # the boards' tops
XS = [-1.0, 1.0]  # the two cakes of a board, from the shelf's middle
CAKE_ORDER = 500  # the icing 5 above, the decorations 15 to 30 above
ICINGS = ["pink", "chocolate", "blue", "lemon"]  # the bags "icing (1)" to "icing (4)"

# Where the decorations go on each cake, in the cake's own units (its picture's pixels / 100, from the
# middle of its foot): the figure on top, the ribbon's foot round the bottom tier, the flower on a shoulder.
SPOTS = {"round": {"figure": (0, 1.86), "ribbon": (0, 0.2), "flower": (0.75, 1.1)},
         "heart": {"figure": (0, 1.6), "ribbon": (0, 0.3), "flower": (0.7, 1.45)},
         "tower": {"figure": (0, 2.2), "ribbon": (0, 0.12), "flower": (0.6, 1.6)},
         "square": {"figure": (-0.2, 1.64), "ribbon": (0, 0.3), "flower": (0.8, 1.64)}}
CAKES = [("round", 0, 0), ("heart", 0, 1), ("tower", 1, 0), ("square", 1, 1)]  # (kind, board, place)


def cake_name(kind):
    """The name of the cake and of the book's page that shows it."""
    return f"cake_{kind}"


def spot(label, group, at, order):
    entry = common.place(f"{label} Spot", list(at), [1.2, 1.6], [0.0], order, group=group, offset=[0, 0.0],
                         sounds=(common.SOUND_SNAP,), point_scale=1.0,
                         extra_components=[{"type": "ObjectPlacedOnCakeScript"}])
    entry["components"][0]["enabled"] = False
    return entry


def cake(kind):
    spots = SPOTS[kind]
    icing = {"name": "Icing", "tag": "cakeIcing",
             "components": [common.sprite(f"{ART}icing_{kind}_pink.svg", CAKE_ORDER + 5, pivot=[0.5, 0.0],
                                          color=[1, 1, 1, 0]),
                            common.box([2.8, 2.2], [0, 1.2], trigger=True, enabled=False),
                            {"type": "IcingCollider", "fields": {
                                "icingSprite": [f"{ART}icing_{kind}_{c}.svg" for c in ICINGS],
                                "placingObjectForFigure": "../Figure Spot", "placingObjectForRibbon": "../Ribbon Spot",
                                "placingObjectForFlower": "../Flower Spot", "bottleSound": "sounds/icing_squish.ogg",
                                "completeSound": "sounds/sparkle.wav",
                                "completePS": "/Main Camera/Checklist/Effects/Complete Effect"}}]}
    children = [spot("Figure", "figure_spots", spots["figure"], CAKE_ORDER + 30), icing,
                spot("Ribbon", "ribbon_spots", spots["ribbon"], CAKE_ORDER + 15),
                spot("Flower", "flower_spots", spots["flower"], CAKE_ORDER + 20)]
    entry = common.item(cake_name(kind), f"{ART}cake_{kind}.svg", (300, 260), CAKE_ORDER,
                        ["#tray_area", "#box_inside", "@cake_shelves"], tag="cake", placed=common.SOUND_SNAP,
                        children=children, groups=("cake_props",), isAllowToDrag=False,
                        extra_components=[common.wobble(),
                                          {"type": "CheckCake", "fields": {"processDone": [False] * 4,
                                                                           "boxPackingCollider": "#box_inside"}}])
    entry["id"] = cake_name(kind)
    return entry


def build():
    boards = []
    for b, top in enumerate(BOARDS):
        on = {p: [cake(kind)] for kind, board, p in CAKES if board == b}
        boards.append({"name": f"Cake Board {b + 1}", "position": [0, top],
                       "children": [common.picture(common.GIFT_ART + "wall_shelf.svg", 200, pivot=(0.5, 0.9), sx=0.85),
                                    common.ground(f"Cake Board {b + 1} Top", [0, 0], 4.6),
                                    common.place(f"Cake Board {b + 1} Places", [0, 0], [4.4, 1.4], XS, CAKE_ORDER,
                                                 group="cake_shelves", offset=[0, 0.7], point_children=on)]})
    return {"objects": [{"name": "Cake Shelf", "position": [SHELF_X, 0], "children": boards}], "camera_children": []}
