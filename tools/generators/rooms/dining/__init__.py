"""The dining room: "7. Dining Room Scene". The shell of the room is here; each module gives the objects of
one corner of the room (table, kitchen, machines, entertainment) or its walls, and rooms/scene.py puts them together."""

from ...outputs import generated_by, json_text
from .. import popups
from ..scene import room_scene
from . import common, entertainment, kitchen, machines, table, walls

SCENE = "7. Dining Room Scene"
PARTS = [table, kitchen, machines, entertainment, walls, popups.settings("bar"), popups.information("dining", 3)]

# The room is 36 units wide (the background is 3600 px at 100 px a unit); the view is 19.2 wide.
CAMERA_LIMIT = 18.0 - 9.6


def shell():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4}},
                        {"type": "CameraController",
                         "fields": {"minimum_CameraX": -CAMERA_LIMIT, "maximum_CameraX": CAMERA_LIMIT}}],
         "children": []},
        {"name": "Background", "components": [
            common.sprite("art/dining/background.svg", 0, pivot=[0.5, 0.5], layer="Background")]},
        {"name": "Floor", "tag": "Ground", "position": [0, common.FLOOR_Y],
         "//": "Items stand on the object's own height; the picture and the box hang below it.",
         "components": [common.sprite("art/dining/floor.svg", 1, pivot=[0.5, 1.0], layer="Background"),
                        common.box([36, 2.2], [0, -1.1])]},
        {"name": "Room Scripts", "components": [
            {"type": "MainScript", "fields": {"bgTransform": "/Background"}},
            {"type": "ItemMover", "fields": {"interactableLayer": ["InteractableObject"]}}]},
        # The settings pop-up tells the clicks apart by their object's name: the effect source is on
        # "SoundManager" itself; the loop is one of the room's sounds, silent while a pop-up is open.
        {"name": "SoundManager", "components": [
            {"type": "AudioSource"},
            {"type": "SoundManager", "fields": {
                "effectSource": ".", "loopSource": "./Loop", "buttonClick": "sounds/button_click.wav",
                "arrayOfCheerUps": ["sounds/cheer_yay.ogg", "sounds/cheer_hooray.ogg",
                                    "sounds/cheer_well_done.ogg"]}}],
         "children": [{"name": "Loop", "components": [{"type": "AudioSource", "fields": {"loop": True}}]}]},
        {"name": "BGMusic",
         "//": "Plays only when the room was opened without the menu's music (which is kept across scenes).",
         "components": [{"type": "AudioSource", "fields": {"clip": "sounds/background_music.ogg", "loop": True,
                                                           "volume": 0.5}},
                        {"type": "BackgroundMusicScript"}]},
        {"name": "Screen Fader",
         "//": "The room opens under a dark overlay that fades away, and goes dark again before it is left.",
         "components": [{"type": "ScreenFader", "fields": {"FadingSpeed": 0.8}}]},
        {"name": "Back Key", "components": [{"type": "BackButtonScript",
                                             "fields": {"goToSceneName": "2. Selection Scene"}}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}],
         "children": [
             {"name": "Next Button", "position": [850, 430],
              "components": [{"type": "RectTransform", "fields": {"size": [160, 160]}},
                             {"type": "Image", "fields": {"sprite": "art/common/next_button.svg"}},
                             {"type": "Button"},
                             {"type": "GoToNextSceneScript",
                              "fields": {"sceneNumber": 1, "settingButton": popups.SETTINGS_BUTTON_PATH}}]}]},
    ]


def build():
    note = generated_by("make-dining-room", "tools/generators/rooms/dining/")
    scene = room_scene(SCENE, note, shell(), PARTS)
    return {f"scenes/{SCENE}.json": json_text(scene, 1)}
