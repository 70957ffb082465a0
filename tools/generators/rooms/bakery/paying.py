"""The paying corner (x 4.8 to 11.2): the cash machine in the wall with its note, and the cash counter with
the register (the gift shop's) below it.

During the guided order the note waits inside the machine, above its slot, seen only through the machine's
front below the slot (a sprite mask): a tap on the machine lets it slide out and down. In free play the
machine is a dispenser: a tap puts a note straight into the finger. The register is shut (its collider
off) until a box is closed; the money dragged onto it rises over the slot, drops behind the register's
front (drawn on "Default_Layer", in front of the money there) and is gone."""

from ..giftshop.register import REGISTER_X, register_stand, sparkles  # the shops' register stands alike
from . import common

ART = common.ART
GIFT = common.GIFT_ART
FLOOR = common.FLOOR_Y

ATM_X, ATM_Y = 5.9, 2.0  # the machine's foot
ATM_SCALE = 0.7
SLOT = round((420 - 250) / 100 * ATM_SCALE, 3)  # the slot above the machine's foot
COUNTER_X = 9.0
COUNTER_TOP = round(FLOOR + 2.8, 3)
REGISTER_ORDER = 560
FRONT_ORDER = 900
NOTE_ORDER = 600


def atm():
    window = {"name": "Note Window", "position": [0, SLOT], "scale": [ATM_SCALE, ATM_SCALE],
              "components": [{"type": "SpriteMask", "fields": {"sprite": ART + "cash_machine_mask.svg", "pivot": [0.5, 1.0]}}]}
    dollar = {"name": "dollar", "id": "dollar", "position": [0, SLOT + 0.3], "scale": [common.DRAWN, common.DRAWN],
              "//save": False,
              "//": "The guided order's note: above the slot, outside the window, so not seen until it slides out. "
                    "The order tests its box's bounds itself; the box stays off, so presses on the machine reach the "
                    "machine.",
              "components": [common.sprite(GIFT + "money.svg", NOTE_ORDER, pivot=[0.5, 0.5], maskInteraction="VisibleInsideMask"),
                             common.box([1.7, 1.6], enabled=False), common.wobble(),
                             {"type": "Interactable", "fields": {"isAllowToDrag": False, "arrayOfAreasToCollideWith": [],
                                                                 "tappingSound": "sounds/coin_clink.wav"}}]}
    money = {"name": "Money", "id": "free_money", "position": [0, -0.6], "tag": "cash", "active": False,
             "//": "Free play's note, handed out by the machine into the finger.",
             "components": [common.sprite(GIFT + "money.svg", NOTE_ORDER, pivot=[0.5, 0.5]), common.box([1.7, 1.6]),
                            {"type": "Interactable", "fields": {"arrayOfAreasToCollideWith": [],
                                                                "tappingSound": "sounds/coin_clink.wav",
                                                                "arrayOfObjectPlacedSounds": [common.SOUND_DROP]}}]}
    money["scale"] = [common.DRAWN, common.DRAWN]
    h = round(420 / 100 * ATM_SCALE, 3)
    return {"name": "Cash Machine", "id": "atm", "position": [ATM_X, ATM_Y],
            "components": [common.box([2.2, h], [0, h / 2]),
                           {"type": "ObjectGenerator", "fields": {
                               "arrayOfObjectsHolding": ["#free_money"], "isObjectToHideAutoAtStart": True,
                               "isObjectPickWhenClick": True, "instantiationPoint": "./Note Out",
                               "tappingSound": "sounds/atm_whirr.wav"}}],
            "children": [common.picture(ART + "cash_machine.svg", 300, ATM_SCALE, name="Machine"), window, dollar,
                         {"name": "Note Out", "position": [0, -0.6]}, money]}


def register():
    answer = {"type": "AirFreshnerScript", "fields": {"airFreshnerSound": "sounds/vending_beep.wav",
                                                      "airFreshnerPS": "/Cash Counter/Counter Places/Register Sparkles"}}
    return {"name": "Cash Register", "id": "cash_register", "position": [REGISTER_X, 0],
            "components": [common.box([2.0, 1.6], [0, 0.8], enabled=False),
                           {"type": "Rigidbody2D", "fields": {"constraints": "FreezeAll"}},
                           {"type": "CashScript", "fields": {
                               "cashSound": "sounds/cash_ring.wav", "completeSound": "sounds/chime.wav",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect"}}, answer],
            "children": [common.picture(GIFT + "register_body.svg", REGISTER_ORDER, 0.8, name="Register Body"),
                         common.picture(GIFT + "register_front.svg", FRONT_ORDER, 0.8, name="Register Front",
                                        layer="Default_Layer")]}


def counter():
    return {"name": "Cash Counter", "position": [COUNTER_X, FLOOR],
            "children": [common.picture(GIFT + "cash_counter.svg", 280),
                         common.ground("Cash Counter Top", [0, 2.8], 4.4),
                         {"name": "Counter Places", "position": [0, 2.8],
                          "children": [register_stand(), register(), sparkles()]}]}


HINTS = [("Cash Machine Hint", "hint_atm", [ATM_X, ATM_Y + SLOT + 0.15]),
         ("Register Hint", "hint_register", [COUNTER_X + REGISTER_X, COUNTER_TOP + 1.7])]


def build():
    hints = [dict(common.hint(n, at), id=i) for n, i, at in HINTS]
    return {"objects": [atm(), counter()] + hints, "camera_children": []}
