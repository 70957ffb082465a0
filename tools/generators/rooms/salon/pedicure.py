"""The pedicure corner (x -7.4 to -3.8): the pedicure chair with its seat, the foot bath in front of it and
the shelf of nail polish over it.

The chair's object is named "pedicure (2)" (its seat switches the foot bath's collider on when someone sits
down). The seat opens only when a receipt for a pedicure is taken. A bottle brought over the foot bath
tilts and paints; the foot bath then bubbles."""

from . import common

ART = common.ART

CHAIR_X = -5.6
CHAIR_BOTTOM = -3.5
SEAT_HEIGHT = 1.0  # where a customer's soles go, above the chair's foot
CHAIR_ORDER = common.floor_order(CHAIR_BOTTOM)
SEATED_ORDER = CHAIR_ORDER + 40
BATH_Y = -4.5
BATH_ORDER = SEATED_ORDER + 25  # over the seated customer's feet, behind her once she stands in front
SHELF_Y = 1.5
SHELF_ORDER = 300
BOTTLE_ORDER = 320
POLISH = ["red", "pink", "purple", "blue"]

SEAT = "/pedicure (2)/Pedicure Seat"


def chair():
    seat = common.area("Pedicure Seat", [0, SEAT_HEIGHT], [2.6, 3.0], [[0, 0]], SEATED_ORDER, group="salon_seats",
                       offset=[0, 1.2], sounds=("sounds/pop.wav",), isManualMode=True,
                       clipToPlay="animations/characters/woman_salon_sit.json",
                       extra_components=[{"type": "SittingScript", "fields": {"pedicure": "/Foot Bath"}}])
    seat["components"][0]["enabled"] = False  # opened by a pedicure's receipt
    seat["//"] = "The seat's first child is where the customer sits; shut until a receipt opens it."
    return {"name": "pedicure (2)", "position": [CHAIR_X, CHAIR_BOTTOM],
            "children": [common.picture(ART + "pedicure_chair.svg", CHAIR_ORDER), seat]}


def foot_bath():
    bubbles = common.effect("foamPS", [0, 0.7], ART + "bubble.svg", count=0, loop=True, rate=14, speed=0.8, size=0.35,
                            lifetime=1.4, gravity=-0.6, radius=0.8, shape="Box", boxSize=[2.0, 0.2], order=70)
    return {"name": "Foot Bath", "position": [CHAIR_X, BATH_Y],
            "//": "The pedicure's target: a bottle over it paints. Its collider comes on with a customer on the chair.",
            "components": [common.sprite(ART + "foot_bath.svg", BATH_ORDER, pivot=[0.5, 0]), common.box([2.4, 1.1], [0, 0.55], enabled=False),
                           {"type": "PedicureScipt", "fields": {
                               "sittingPoint": SEAT + "/Point0", "completeSound": "sounds/chime.wav",
                               "completeSound1": "sounds/twinkle.wav",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect",
                               "completePS1": "/Main Camera/Checklist/Effects/Task Complete Effect"}}],
            "children": [bubbles]}


def bottle(colour):
    drops = common.effect("Polish Drops", [0, 0.2], ART + "polish_drop.svg", count=0, loop=True, rate=12, speed=1.2,
                          size=0.25, lifetime=0.8, gravity=3.0, radius=0.05, shape="Cone", angle=20,
                          colour={"red": "#ff4d5e", "pink": "#ff8fc7", "purple": "#b07cff", "blue": "#4da6ff"}[colour])
    return common.item(f"Polish {colour.capitalize()}", f"polish_{colour}.svg", (60, 100), BOTTLE_ORDER, ["@polish"],
                       tag="pedicureBottle", tap="sounds/pop.wav", placed="sounds/snap.wav",
                       components=[{"type": "Animator", "enabled": False,
                                    "fields": {"clips": ["animations/salon/wobble.json"]}}],
                       children=[drops])


def shelf():
    xs = [-1.35, -0.45, 0.45, 1.35]
    place = common.area("Polish Places", [0, 0.28], [3.4, 1.4], [[x, 0] for x in xs], BOTTLE_ORDER, group="polish",
                        offset=[0, 0.5], sounds=("sounds/snap.wav",), isManualMode=True,
                        point_children={i: [bottle(c)] for i, c in enumerate(POLISH)})
    return {"name": "Polish Shelf", "position": [CHAIR_X, SHELF_Y],
            "children": [common.picture(ART + "polish_shelf.svg", SHELF_ORDER, pivot=(0.5, 0)),
                         common.ground("Polish Shelf Top", [0, 0.28], 3.3), place]}


def build():
    return {"objects": [chair(), foot_bath(), shelf()], "camera_children": []}
