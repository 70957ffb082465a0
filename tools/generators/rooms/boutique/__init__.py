"""The boutique: "5. Boutique Scene". A clothes shop 36 units wide, the women's side (pink) on the left
and the men's (blue) on the right: each side has its changing room, its rack with two arrow buttons,
its shelves of folded clothes and a mirror; between them the crown on its stand, the two grown-ups,
the counter with the till and the catalogue, hats, handbags, shoes, hangers on the wall, lamps and
plants. The shell is here (camera, background, floor, the room's scripts, the activity controller with
its checklist and the room's freezer on the camera, music, the ways out); racks.py and shop.py build
the parts and rooms/scene.py puts them together. Also writes the catalogue's swing."""

from ...outputs import generated_by, json_text
from ...prefabs import character_bar, checklist
from .. import popups, ui_effects
from .. import shell as shell_parts
from ..scene import room_scene
from . import common, racks, shop

SCENE = "5. Boutique Scene"

CAMERA_LIMIT = 18.0 - 9.6
CONTROLLER = "/Main Camera#BoutiqueScript"
TASKS = [common.ART + "task_woman.svg", common.ART + "task_man.svg", common.ART + "task_crown.svg"]
CHARACTER_BUTTON = "/Main Camera/Character Panel/Canvas/CharacterButton"
NEXT_BUTTON = "/Canvas/Next Button"

WOMEN_RACK = [2, 4, 5, 1]
MEN_RACK = [2, 3, 5, 1]


class _Part:
    """One corner of the room for room_scene(): its objects and what rides under the camera."""

    def __init__(self, objects, camera_children=()):
        self._out = {"objects": objects, "camera_children": list(camera_children)}

    def build(self):
        return self._out


def women():
    return [racks.booth(True, -14.2, 3), racks.mirror("Women Mirror", -10.9), racks.rack(True, -8.6, WOMEN_RACK),
            racks.shelves(True, -5.7, [4, 5, 2]), shop.wall_rail(-5.9, 3.9),
            shop.bag_hooks(-3.5, 2.5), shop.shoe_bench("Shoe Bench", -3.2, [("Red Shoes", "shoes_red", (160, 70)),
                                                                            ("Sneakers", "shoes_sneakers", (160, 70))]),
            shop.lamp("Women Lamp", -8.4, 4.3), shop.plant("Cactus", "cactus", (100, 150), -17.4)]


def middle():
    return [shop.crown_stand(0.0),
            shop.grown_up("Woman", "FemaleCharacter 1", -1.3, shop.WOMAN_DRESSES, 0),
            shop.grown_up("Man", "MaleCharacter 1", 1.6, shop.MAN_DRESSES, 1)]


def men():
    return [shop.counter(4.6), shop.hat_board(4.6, 2.7),
            racks.shelves(False, 7.6, [3, 5, 2]), shop.hook("Hook Left", 7.0, 3.9), shop.hook("Hook Right", 8.2, 3.9),
            shop.floor_shoes("Boots", "shoes_boots", (170, 80), 6.9), shop.floor_shoes("Black Shoes", "shoes_black", (160, 70), 8.4),
            racks.rack(False, 10.3, MEN_RACK), racks.mirror("Men Mirror", 12.4), racks.booth(False, 15.3, 4),
            shop.lamp("Men Lamp", 12.0, 4.0), shop.plant("Big Plant", "plant_big", (180, 320), 17.2),
            shop.plant("Round Plant", "plant_round", (150, 220), 3.1)]


def bar():
    return character_bar.bar({2: common.character("Girl", "Girl 1", layer="Character_Layer"),
                              3: common.character("Boy", "Boy 1", layer="Character_Layer")},
                             button=CHARACTER_BUTTON, nextButton=NEXT_BUTTON)


def controller_components():
    fields = checklist.fields("/Main Camera/Checklist", len(TASKS))
    fields.update({"characterButton": CHARACTER_BUTTON, "nextButton": NEXT_BUTTON})
    taps = ["/Women Rack/Previous Arrow", "/Women Rack/Next Arrow", "/Men Rack/Previous Arrow", "/Men Rack/Next Arrow",
            "/Women Changing Room/Curtain", "/Men Changing Room/Curtain", "/Counter/Till", "/Women Lamp", "/Men Lamp",
            "/Women Mirror", "/Men Mirror", "/Counter/Catalogue"]
    return [{"type": "EnableDisableItems", "fields": {"dragObject": ["@items"], "characterObject": ["@characters"],
                                                      "tapObject": taps, "buttons": [CHARACTER_BUTTON]}},
            {"type": "BoutiqueScript", "fields": fields}]


def shell():
    camera = shell_parts.camera(CAMERA_LIMIT, [checklist.instance(CONTROLLER, TASKS), shop.catalogue_book()])
    camera["//"] = ("The boutique's controller and the room's freezer are on the camera: the list and the "
                    "catalogue's book freeze the room through the same one.")
    camera["components"] += controller_components()
    return [
        camera,
        shell_parts.background(common.ART + "background.svg"),
        shell_parts.floor(common.ART + "floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(BottomYLimit=common.BOTTOM_Y_LIMIT, minScaling=common.MIN_SCALING),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        shell_parts.canvas_with_next_button(CHARACTER_BUTTON, popups.SETTINGS_BUTTON_PATH),
    ]


def animations():
    swing = {"name": "CatalogueSwing", "length": 1.6, "loop": True, "tracks": [{"path": "", "property": "rotation", "keys": [
        {"time": 0, "value": 0}, {"time": 0.4, "value": 6}, {"time": 1.2, "value": -6}, {"time": 1.6, "value": 0}]}]}
    note = generated_by("make-boutique", "tools/generators/rooms/boutique/")
    return {"animations/boutique/catalogue_swing.json": json_text({"//": note, **swing}, 2)}


def build():
    note = generated_by("make-boutique", "tools/generators/rooms/boutique/")
    parts = [_Part(women()), _Part(middle()), _Part(men(), [bar()]), popups.settings("bar"),
             popups.information("boutique", 3), ui_effects.ui_effects()]
    scene = room_scene(SCENE, note, shell(), parts)
    out = {f"scenes/{SCENE}.json": json_text(scene, 1)}
    out.update(animations())
    return out
