"""The gift shop: "4. Gift Scene". The shell of the room is here (camera, background, floor, the room's
scripts, the activity controller with its checklist, music, the ways out); each module gives the objects
of one corner of the shop (shop: the window; bouquets: flowers, ribbons, the work table; gifts: the gift
box, lids and toys; register: the cash counter; displays: the tall shelf and the grown-up), and
rooms/scene.py puts them together. Also writes the room's two animation clips."""

from ...outputs import generated_by, json_text
from ...prefabs import checklist
from .. import popups
from .. import shell as shell_parts
from ..scene import room_scene
from . import bouquets, common, displays, gifts, register, shop

SCENE = "4. Gift Scene"
PARTS = [shop, bouquets, gifts, register, displays, popups.settings("bar"), popups.information("giftshop", 3)]

# The shop is 36 units wide (the background is 3600 px at 100 px a unit); the view is 19.2 wide.
CAMERA_LIMIT = 18.0 - 9.6

CONTROLLER = "/Gift Controller#GiftScript"
TASKS = [common.ART + "task_bouquet.svg", common.ART + "task_gift.svg", common.ART + "task_pay.svg"]
CHARACTER_BUTTON = "/Main Camera/Character Panel/Canvas/CharacterButton"
NEXT_BUTTON = "/Canvas/Next Button"


def controller():
    fields = checklist.fields("/Main Camera/Checklist", len(TASKS))
    fields.update({"characterButton": CHARACTER_BUTTON, "nextButton": NEXT_BUTTON,
                   "giftBox": "#gift_box", "ribbon": "#box_bow", "itemsToReset": ["#gift_box", "#wrapper_place"],
                   "cashRegister": "#cash_register"})
    return {"name": "Gift Controller",
            "//": "The shop's activity (GiftScript) and the freezer the checklist uses while the list is open. The "
                  "register, the lid's place and the pop-up boxes are not frozen: their colliders are theirs to switch.",
            "components": [{"type": "EnableDisableItems", "fields": {
                               "dragObject": ["@items"], "characterObject": ["@characters"],
                               "tapObject": ["/Heart Lights", "#gift_box", "/Cash Counter/Counter Places/Cash Register/Register Screen"],
                               "buttons": [CHARACTER_BUTTON]}},
                           {"type": "GiftScript", "fields": fields}]}


def shell():
    return [
        shell_parts.camera(CAMERA_LIMIT, [checklist.instance(CONTROLLER, TASKS)]),
        shell_parts.background(common.ART + "background.svg"),
        shell_parts.floor(common.ART + "floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(BottomYLimit=common.BOTTOM_Y_LIMIT, minScaling=common.MIN_SCALING),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        shell_parts.canvas_with_next_button(CHARACTER_BUTTON, popups.SETTINGS_BUTTON_PATH),
        controller(),
    ]


def clip(name, length, tracks):
    return {"name": name, "length": length, "loop": True, "tracks": tracks}


def animations():
    bob = clip("PointerBob", 0.8, [{"path": "Hand", "property": "position", "keys": [
        {"time": 0, "value": [0, 0.3]}, {"time": 0.4, "value": [0, 0]}, {"time": 0.8, "value": [0, 0.3]}]}])
    sway = clip("LidSway", 1.6, [{"path": "", "property": "rotation", "keys": [
        {"time": 0, "value": 0}, {"time": 0.4, "value": 4}, {"time": 1.2, "value": -4}, {"time": 1.6, "value": 0}]}])
    note = generated_by("make-gift-shop", "tools/generators/rooms/giftshop/")
    return {"animations/giftshop/pointer_bob.json": json_text({"//": note, **bob}, 2),
            "animations/giftshop/lid_sway.json": json_text({"//": note, **sway}, 2)}


def build():
    note = generated_by("make-gift-shop", "tools/generators/rooms/giftshop/")
    scene = room_scene(SCENE, note, shell(), PARTS)
    out = {f"scenes/{SCENE}.json": json_text(scene, 1)}
    out.update(animations())
    return out
