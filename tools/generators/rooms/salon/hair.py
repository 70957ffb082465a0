"""The hair corner (x 7.6 to 18): the dryers on their hook, the hair chair with the mirror over it, the
shower on the wall, the shelf with the shampoo, the hairspray, a comb and a brush, and the towel shelf.

The chair's object is named "SofaObject" (its seat starts the shower's treatment when someone sits down).
The seat opens only when a receipt for the hair job is taken. Each dryer's first child is its air stream:
a trigger over the nozzle, with the puffs of air."""

from . import common

ART = common.ART

CHAIR_X = 11.4
CHAIR_BOTTOM = -3.5
SEAT_HEIGHT = 1.0
CHAIR_ORDER = common.floor_order(CHAIR_BOTTOM)
SEATED_ORDER = CHAIR_ORDER + 40
WALL_ORDER = 300
ITEM_ORDER = 320
HOOK = (9.0, 3.3)
SHOWER = (13.4, 0.9)
SHELF = (16.3, 1.8)
TOWELS_X = 16.3

SEAT = "/SofaObject/Hair Seat"
SHOWER_PATH = "/Shower"


def chair():
    seat = common.area("Hair Seat", [0, SEAT_HEIGHT], [2.6, 3.0], [[0, 0]], SEATED_ORDER, group="salon_seats",
                       offset=[0, 1.2], sounds=("sounds/pop.wav",), isManualMode=True,
                       clipToPlay="animations/characters/man_salon_sit.json",
                       extra_components=[{"type": "SittingScript", "fields": {"shower": SHOWER_PATH}}])
    seat["components"][0]["enabled"] = False  # opened by a hair job's receipt
    seat["//"] = "The seat's first child is where the customer sits; shut until a receipt opens it."
    return {"name": "SofaObject", "position": [CHAIR_X, CHAIR_BOTTOM],
            "children": [common.picture(ART + "hair_chair.svg", CHAIR_ORDER), seat]}


def mirror(name="Hair Mirror", x=CHAIR_X, y=1.3):
    return {"name": name, "position": [x, y],
            "//": "A tap: a twinkle and sparkles.",
            "components": [common.sprite(ART + "mirror.svg", WALL_ORDER - 20, pivot=[0.5, 0]), common.box([2.2, 3.0], [0, 1.6]),
                           {"type": "AirFreshnerScript", "fields": {"airFreshnerSound": "sounds/sparkle.wav",
                                                                    "airFreshnerPS": "./Mirror Sparkles"}}],
            "children": [common.effect("Mirror Sparkles", [0, 1.6], "art/common/sparkle.svg", count=14, radius=0.9)]}


def shower():
    water = common.effect("Water", [0.25, -0.9], ART + "water_drop.svg", count=0, loop=True, rate=40, speed=1.0, size=0.25,
                          lifetime=0.9, gravity=6.0, radius=0.3, shape="Box", boxSize=[0.6, 0.1], order=70)
    return {"name": "Shower", "position": list(SHOWER),
            "//": "Guided, the salon's controller runs the water; in free play HairWetScript (and the switch's water).",
            "components": [common.sprite(ART + "shower.svg", WALL_ORDER, pivot=[0.5, 0.5]), common.box([1.8, 2.0]),
                           {"type": "SwitcherObject", "enabled": False, "fields": {
                               "isParticleSystemBased": True, "arrayOfParticleSystems": ["./Water#ParticleSystem"]}},
                           {"type": "HairWetScript", "fields": {
                               "sittingPoint": SEAT + "/Point0", "showerSound": "./Shower Sound#AudioSource",
                               "completeSound": "sounds/chime.wav",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect"}}],
            "children": [water, {"name": "Shower Sound", "components": [
                {"type": "AudioSource", "fields": {"clip": "sounds/shower_loop.ogg", "loop": True, "volume": 0.7}}]}]}


def dryer(name, art):
    # The air stream: over the hair, it dries. Its puffs are the dryer's own child, not the stream's: a
    # press ranks objects by what they draw, and the dryer itself must take the press on its nozzle.
    air = {"name": "Air", "position": [1.0, 0.45], "components": [common.box([1.1, 1.0], trigger=True)]}
    puffs = common.effect("Air Puffs", [1.0, 0.45], ART + "air_puff.svg", count=0, loop=True, rate=18, speed=2.5,
                          size=0.3, lifetime=0.5, radius=0.25)
    return common.item(name, art, (200, 170), ITEM_ORDER, ["@dryer_hook"], tag="dryer", pivot=(0.5, 0.5),
                       tap="sounds/pop.wav", placed="sounds/snap.wav",
                       components=[{"type": "Animator", "enabled": False, "fields": {"clips": ["animations/salon/wobble.json"]}},
                                   {"type": "DryerScript", "fields": {"dryerSound": "sounds/hair_dryer.ogg"}}],
                       children=[air, puffs])


def hook():
    # The places' box is a strip just under the hanging dryers, found by a dryer let go above it: a press
    # on a hanging dryer must reach the dryer, and a press is given to the front-most object under the
    # finger, which the places (drawing their dryers) would tie with.
    place = common.area("Dryer Places", [0, -0.95], [3.2, 0.4], [[-0.75, 0], [0.75, 0]], ITEM_ORDER, group="dryer_hook",
                        offset=[0, -1.15], sounds=("sounds/snap.wav",), isManualMode=True,
                        point_children={0: [dryer("Dryer Pink", "hair_dryer.svg")],
                                        1: [dryer("Dryer Blue", "hair_dryer_blue.svg")]})
    return {"name": "Dryer Hook", "position": list(HOOK),
            "children": [common.picture(ART + "dryer_hook.svg", WALL_ORDER, pivot=(0.5, 0.5)), place]}


def shelf():
    things = {0: [common.item("shampoo", "shampoo.svg", (80, 150), ITEM_ORDER, ["@shampoo_shelf"], tag="shampoo",
                              tap="sounds/pop.wav", placed="sounds/snap.wav",
                              components=[{"type": "Animator", "enabled": False,
                                           "fields": {"clips": ["animations/salon/wobble.json"]}}],
                              children=[common.effect("Shampoo Bubbles", [0, 1.4], ART + "bubble.svg", count=0, loop=True,
                                                      rate=16, speed=1.0, size=0.3, lifetime=1.0, gravity=1.5,
                                                      radius=0.15)])],
              1: [common.item("Hairspray", "hairspray.svg", (70, 170), ITEM_ORDER, ["@shampoo_shelf", "@towel_shelf"])],
              2: [common.item("Comb", "comb.svg", (140, 60), ITEM_ORDER, ["@shampoo_shelf", "@towel_shelf"])],
              3: [common.item("Brush", "brush.svg", (80, 180), ITEM_ORDER, ["@shampoo_shelf", "@towel_shelf"])]}
    place = common.area("Shampoo Places", [0, 0.28], [2.6, 1.6], [[-0.95, 0], [-0.3, 0], [0.35, 0], [1.0, 0]], ITEM_ORDER,
                        group="shampoo_shelf", offset=[0, 0.6], sounds=("sounds/snap.wav",), isManualMode=True,
                        point_children=things)
    return {"name": "Shampoo Shelf", "position": list(SHELF),
            "children": [common.picture(ART + "shampoo_shelf.svg", WALL_ORDER, pivot=(0.5, 0)),
                         common.ground("Shampoo Shelf Top", [0, 0.28], 2.5), place]}


def towel_shelf():
    bottom = -3.4
    order = common.floor_order(bottom)
    towels = {i: [common.item(f"Towel {i + 1}", f"towel_{i + 1}.svg", (140, 70), order + 20, ["@towel_shelf"],
                              tap="sounds/cloth_rustle.wav", placed="sounds/cloth_rustle.wav")] for i in range(3)}
    # The shelf's two boards, at y 150 and 30 of the 300 px picture.
    place = common.area("Towel Places", [0, 1.5], [3.0, 2.6], [[-0.75, 0], [0.75, 0], [0, 1.2]], order + 20,
                        group="towel_shelf", offset=[0, 0.6], sounds=("sounds/cloth_rustle.wav",), isManualMode=True,
                        point_children=towels)
    return {"name": "Towel Shelf", "position": [TOWELS_X, bottom],
            "children": [common.picture(ART + "towel_shelf.svg", order), place]}


def build():
    return {"objects": [mirror(), chair(), shower(), hook(), shelf(), towel_shelf()], "camera_children": []}
