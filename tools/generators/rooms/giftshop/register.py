"""The paying corner (x 5.8 to 10.2): the cash counter with the register and its money, the register's
pointer, and the heart of lights on the wall above.

The register is closed (its collider off) until the bouquet and the packed gift are both done (or, in free
play, from the start). Its screen is a tap prop of its own that always answers: a beep and a new picture.
The money is hidden until the first press on the open register; dragged onto the register it rises over
the slot, drops behind the register's front (drawn on "Default_Layer", in front of the money there) and is
gone."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

COUNTER_X = 8.0
COUNTER_TOP = round(FLOOR + 2.8, 3)
COUNTER_ORDER = 300
REGISTER_X = -0.6  # from the counter's middle
REGISTER_ORDER = 560
MONEY_ORDER = 600
FRONT_ORDER = 900  # on Default_Layer: over the money once it drops in


def register():
    screens = [f"{ART}register_screen_{n}.svg" for n in ("smile", "heart", "star")]
    screen = {"name": "Register Screen", "position": [0.55, 1.35],
              "//": "On its post on top of the register. Always answers a tap: a beep and the next picture.",
              "components": [common.sprite(screens[0], REGISTER_ORDER + 2, pivot=[0.5, 0.0]),
                             common.box([1.2, 1.1], [0, 0.55]),
                             {"type": "StateChangerObject", "fields": {
                                 "isSpriteBased": True, "arrayOfSpritesToChangeWith": screens[1:] + screens[:1],
                                 "tappingSound": "sounds/vending_beep.wav"}}]}
    # Every press on the register rings its keys and sparkles (AirFreshnerScript is the room props'
    # tap-for-a-sound-and-an-effect), while it is open and, through its stand, while it is shut.
    answer = {"type": "AirFreshnerScript", "fields": {"airFreshnerSound": "sounds/vending_beep.wav",
                                                      "airFreshnerPS": "/Cash Counter/Counter Places/Register Sparkles"}}
    return {"name": "Cash Register", "id": "cash_register", "position": [REGISTER_X, 0],
            "components": [common.box([2.3, 1.9], [0, 0.95], enabled=False),
                           {"type": "Rigidbody2D", "fields": {"constraints": "FreezeAll"}},
                           {"type": "CashScript", "fields": {
                               "cashSound": "sounds/cash_ring.wav", "completeSound": "sounds/chime.wav",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect",
                               "indicator": "#register_pointer"}},
                           {"type": "IndicatorHandler3", "enabled": False, "fields": {
                               "indicator": "#register_pointer", "money": "../Money"}}, answer],
            "children": [common.picture(ART + "register_body.svg", REGISTER_ORDER, name="Register Body"),
                         common.picture(ART + "register_front.svg", FRONT_ORDER, name="Register Front", layer="Default_Layer"),
                         screen]}


def register_stand():
    """Under the register, without a picture of its own (so the open register, drawn, takes every press
    before it): the shut register still answers a tap."""
    return {"name": "Register Stand", "position": [REGISTER_X, 0],
            "components": [common.box([2.3, 1.9], [0, 0.95]),
                           {"type": "AirFreshnerScript", "fields": {
                               "airFreshnerSound": "sounds/vending_beep.wav", "airFreshnerPS": "../Register Sparkles"}}]}


def sparkles():
    return {"name": "Register Sparkles", "position": [REGISTER_X, 1.0], "components": [{"type": "ParticleSystem", "fields": {
        "sortingLayerName": "Foreground", "sortingOrder": 40, "sprite": "art/common/sparkle.svg", "duration": 0.4,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": 8}], "startLifetime": 0.6, "startSpeed": 2.0, "startSize": 0.3,
        "shape": "Circle", "radius": 0.6, "startColor": "#ffffff", "endColor": "#ffe14d00"}}]}


def money():
    # Beside the register, not under it: the register's body would make the money part of it, and the two
    # could never touch. Close to it, so most of the money is in view while the register's corner of the
    # shop is only half scrolled in.
    entry = common.item("Money", f"{ART}money.svg", (170, 100), MONEY_ORDER, [], tag="cash", placed=common.SOUND_DROP,
                        tap="sounds/coin_clink.wav")
    entry["active"] = False
    entry["position"] = [REGISTER_X + 1.6, 0.0]
    entry["//"] = "Hidden in the register; its first press shows it (IndicatorHandler3)."
    return entry


def counter():
    return {"name": "Cash Counter", "position": [COUNTER_X, FLOOR],
            "children": [common.picture(ART + "cash_counter.svg", COUNTER_ORDER),
                         common.ground("Counter Top", [0, 2.8], 4.4),
                         {"name": "Counter Places", "position": [0, 2.8], "children": [register_stand(), register(), money(), sparkles()]}]}


def heart_lights():
    """Tap to light the heart of bulbs; the room keeps it lit."""
    return {"name": "Heart Lights", "position": [10.3, 3.8],
            "components": [common.sprite(ART + "sign_off.svg", 150), common.box([1.9, 1.8]),
                           {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["./Lit"], "tappingSound": "sounds/lamp_on.wav"}}],
            "children": [{"name": "Lit", "active": False, "components": [common.sprite(ART + "sign_on.svg", 151)]}]}


def pointer():
    at = [COUNTER_X + REGISTER_X, COUNTER_TOP + 2.3]
    return {"name": "Register Pointer", "id": "register_pointer", "position": at, "active": False,
            "components": [{"type": "Animator", "fields": {"clips": ["animations/giftshop/pointer_bob.json"]}}],
            "children": [{"name": "Hand", "components": [common.sprite(ART + "pointer.svg", 900, pivot=[0.5, 0.0],
                                                                         layer="Foreground")]}]}


def build():
    return {"objects": [counter(), heart_lights(), pointer()], "camera_children": []}
