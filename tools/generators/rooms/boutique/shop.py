"""The rest of the shop, left to right: the wall rail of hangers, the handbags on their hooks and the
shoes on their benches, the crown on its stand between the two grown-ups, the counter with the till
and the catalogue (its open book rides under the camera), two hooks over the counter, the hat stand,
the lamps and the plants."""

from .. import builders
from . import common

ART = common.ART
FLOOR = common.FLOOR_Y
HELD = common.HELD_ORDER

HEADS = ["@heads", "@hat_pegs", "#crown_cushion"]
BAGS = ["@bag_hooks", "@hands", "@benches"]
SHOES = ["@benches"]
DECOR = ["@benches"]


def wall_rail(x, y):
    """A brass rail with three hooks: a garment of either rack hangs on any of them."""
    h = common.UNFOLDED[True][1] / 100
    points = [[dx, round(-0.26 - h / 2, 3)] for dx in (-1.2, 0.0, 1.2)]
    rail = common.place("Wall Rail", [x, y], [4.2, 2.2], points, HELD, "hangers", offset=[0, -0.9],
                        sounds=(common.SOUND_HANGER,))
    rail["children"].insert(0, common.picture(ART + "wall_rail.svg", common.FITTING_ORDER + 10, pivot=[0.5, 0.5]))
    return rail


def hook(name, x, y):
    h = common.UNFOLDED[True][1] / 100
    entry = common.place(name, [x, y], [1.4, 1.8], [[0, round(-0.2 - h / 2, 3)]], HELD, "hangers", offset=[0, -0.7],
                         sounds=(common.SOUND_HANGER,))
    entry["children"].insert(0, common.picture(ART + "hook.svg", common.FITTING_ORDER + 10, pivot=[0.5, 0.8]))
    return entry


def bag_hooks(x, y):
    bags = [("Red Handbag", "bag_red", (120, 130)), ("Yellow Handbag", "bag_yellow", (130, 130)),
            ("Purple Handbag", "bag_purple", (140, 100))]
    children = {i: [common.item(name, f"{ART}{art}.svg", size, HELD, BAGS, pivot=(0.5, 1.0))]
                for i, (name, art, size) in enumerate(bags)}
    entry = common.place("Bag Hooks", [x, y], [3.8, 1.6], [[dx, -0.2] for dx in (-1.2, 0.0, 1.2)], HELD, "bag_hooks",
                         offset=[0, -0.6], point_children=children)
    entry["children"].insert(0, common.picture(ART + "bag_hooks.svg", common.FITTING_ORDER + 10, pivot=[0.5, 0.8]))
    return entry


BENCH_SCALE = 0.8  # two pairs side by side on the bench


def shoe_bench(name, x, shoes):
    """A low bench with a pair of shoes at each end, drawn a little smaller there; shoes and handbags can
    be put on it."""
    touch = round(common.MIN_TOUCH / BENCH_SCALE, 2)
    children = {i: [common.item(n, f"{ART}{art}.svg", size, HELD, SHOES, min_touch=touch)]
                for i, (n, art, size) in enumerate(shoes)}
    top = common.place("Bench Top", [0, 1.3], [2.5, 0.9], [[-0.62, 0], [0.62, 0]], HELD, "benches", offset=[0, 0.35],
                       point_children=children)
    for p in top["children"]:
        p["scale"] = [BENCH_SCALE, BENCH_SCALE]
    return {"name": name, "position": [x, FLOOR],
            "children": [common.picture(ART + "shoe_bench.svg", common.FITTING_ORDER + 40), common.ground("Bench Ground", [0, 1.3], 2.4), top]}


def crown_stand(x):
    crown = common.item("Crown", "art/clothes/crown.svg", (140, 104), HELD + 20, HEADS, tag="crown",
                        tap="sounds/twinkle.wav", placed="sounds/sparkle.wav")
    cushion = {"name": "Cushion", "id": "crown_cushion", "position": [0, 2.16],
               "components": [common.box([1.8, 1.0], [0, 0.4], trigger=True),
                              {"type": "PlacingObjectData", "fields": {"isAutoGet": True, "sortingOrderOfPlacingObject": HELD + 20,
                                                                       "arrayOfObjectPlacedSounds": ["sounds/sparkle.wav"]}}],
               "children": [{"name": "Point0", "children": [crown]}]}
    return {"name": "Crown Stand", "position": [x, FLOOR],
            "children": [common.picture(ART + "crown_stand.svg", common.FITTING_ORDER + 40), cushion]}


def counter(x):
    """The counter with the till (it rings and sparkles on a tap) and the catalogue, which swings to be
    noticed until it is first opened."""
    till = {"name": "Till", "position": [-0.6, 2.4],
            "components": [common.sprite(ART + "till.svg", common.FITTING_ORDER + 60, pivot=[0.5, 0.0]),
                           common.box([1.8, 1.6], [0, 0.8]),
                           common.tap_answer("sounds/till_ding.wav", "/Counter/Till/Till Sparkles")],
            "children": [common.sparkles("Till Sparkles", [0, 1.2], "#fff3a0")]}
    catalogue = {"name": "Catalogue", "position": [0.85, 2.4 + 0.95],
                 "components": [common.sprite(ART + "catalogue.svg", common.FITTING_ORDER + 60, pivot=[0.5, 0.5]),
                                common.box([1.5, 1.9]),
                                {"type": "Animator", "fields": {"clips": ["animations/boutique/catalogue_swing.json"]}},
                                {"type": "CatalogueScript", "fields": {"catalogueBook": "/Main Camera/Catalogue Book",
                                                                       "tapSound": "sounds/page_flip.wav"}}]}
    return {"name": "Counter", "position": [x, FLOOR],
            "children": [common.picture(ART + "counter.svg", common.FITTING_ORDER + 50), common.ground("Counter Ground", [0, 2.4], 3.0),
                         till, catalogue]}


def catalogue_book():
    """The open catalogue, over the whole view while it is open; a tap anywhere on it closes it."""
    return {"name": "Catalogue Book", "position": [0, 0, 10], "active": False,
            "components": [common.sprite(ART + "catalogue_book.svg", 100, pivot=[0.5, 0.5], layer="Foreground"),
                           common.box([13.0, 8.2]),
                           {"type": "CatalogueScript", "fields": {"catalogueBook": "/Main Camera/Catalogue Book",
                                                                  "tapSound": "sounds/page_flip.wav"}}]}


def hat_board(x, y):
    """A board of three hooks on the wall with a hat on each; a hat goes on any hook or any head."""
    hats = [("Sun Hat", "hat_sun", (190, 96)), ("Top Hat", "hat_top", (150, 130)), ("Cap", "hat_cap", (170, 90))]
    children = {i: [common.item(name, f"{ART}{art}.svg", size, HELD + 10, HEADS, pivot=(0.5, 0.75), tap=common.SOUND_CLOTH)]
                for i, (name, art, size) in enumerate(hats)}
    entry = common.place("Hat Board", [x, y], [3.8, 1.6], [[dx, -0.25] for dx in (-1.2, 0.0, 1.2)], HELD + 10, "hat_pegs",
                         offset=[0, -0.5], point_children=children)
    entry["children"].insert(0, common.picture(ART + "bag_hooks.svg", common.FITTING_ORDER + 10, pivot=[0.5, 0.8]))
    return entry


def floor_shoes(name, art, size, x):
    return common.item(name, f"{ART}{art}.svg", size, common.FRONT_ORDER, SHOES, position=[x, FLOOR - 0.3])


def lamp(name, x, y):
    """A wall lamp: a tap lights it, another puts it out."""
    return {"name": name, "position": [x, y],
            "components": [common.sprite(ART + "lamp_off.svg", common.FITTING_ORDER + 5, pivot=[0.5, 0.5]), common.box([1.4, 2.4]),
                           {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["./Lit"], "tappingSound": "sounds/lamp_on.wav"}}],
            "children": [{"name": "Lit", "active": False,
                          "components": [common.sprite(ART + "lamp_on.svg", common.FITTING_ORDER + 6, pivot=[0.5, 0.5])]}]}


def plant(name, art, size, x):
    return common.item(name, f"{ART}{art}.svg", size, common.FRONT_ORDER, DECOR, tap="sounds/leaves_rustle.wav",
                       position=[x, FLOOR])


def grown_up(figure, name, x, dresses, task):
    """A grown-up of the shop: ClothesHandler ticks `task` the first time it wears one of `dresses` (its
    dress objects, in the order the later rooms list them), its head's CrownHandler ticks the crown's row."""
    character = f"/{name}"
    return builders.character(
        figure, name, [x, common.CHARACTER_Y], base_order=common.CHARACTER_ORDER, group="characters",
        overrides={"Body/Head/Face/HeadArea": {"components": {"CrownHandler": {"enabled": True, "taskNumber": 2}}}},
        components=[{"type": "ClothesHandler", "fields": {
            "clothes": [f"{character}/Body/Dress_{n}" for n in dresses], "taskNumber": task}}])


# The dresses that count as new, the wedding's first: a grown-up never dressed here wears entry 0 in
# the wedding hall, which is then the white gown and the suit.
WOMAN_DRESSES = [3, 2, 4, 5]
MAN_DRESSES = [4, 2, 3, 5]
