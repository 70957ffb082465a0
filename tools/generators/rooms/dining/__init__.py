"""The dining room: "7. Dining Room Scene". The shell of the room is here; each module gives the objects of
one corner of the room (table, kitchen, machines, entertainment) or its walls, and rooms/scene.py puts them together."""

from ...outputs import generated_by, json_text
from .. import popups, ui_effects
from .. import shell as shell_parts
from ..scene import room_scene
from . import common, entertainment, kitchen, machines, table, walls

SCENE = "7. Dining Room Scene"
PARTS = [table, kitchen, machines, entertainment, walls, popups.settings("bar"), popups.information("dining", 3),
         ui_effects.ui_effects()]

# The room is 36 units wide (the background is 3600 px at 100 px a unit); the view is 19.2 wide.
CAMERA_LIMIT = 18.0 - 9.6


def shell():
    return [
        shell_parts.camera(CAMERA_LIMIT),
        shell_parts.background("art/dining/background.svg"),
        shell_parts.floor("art/dining/floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        shell_parts.canvas_with_next_button(setting_button=popups.SETTINGS_BUTTON_PATH),
    ]


def build():
    note = generated_by("make-dining-room", "tools/generators/rooms/dining/")
    scene = room_scene(SCENE, note, shell(), PARTS)
    return {f"scenes/{SCENE}.json": json_text(scene, 1)}
