"""The wedding hall: "8. Wedding Scene". A hall 36 units wide: the wedding couch under the flower arch in
the middle with a cushioned stool either side for the panda, the couple (named as at the boutique, in
what they wore there) either side of them; on the left the guests' chair, the gift table with the
bouquets and the fire-cracker box; on the right the music cabinet, the cake table with the cake, juice
and glasses, and the photographer's camera. The shell is here (camera, background, floor, the room's
scripts, the activity controller with its checklist and the room's freezer on the camera, music, the
flash button, the settings and how-to pop-ups, the ways out); hall.py and party.py build the parts and rooms/scene.py puts them
together. Also writes the fire crackers' and the camera's clips, whose events AnimationScript answers."""

from ...outputs import generated_by, json_text
from ...prefabs import checklist
from .. import popups
from .. import shell as shell_parts
from ..scene import room_scene
from . import common, hall, party

SCENE = "8. Wedding Scene"

CAMERA_LIMIT = 18.0 - 9.6
CONTROLLER = "/Main Camera#WeddingScript"
TASKS = [common.ART + "task_couch.svg", common.ART + "task_panda.svg"]
CHARACTER_BUTTON = party.CHARACTER_BUTTON
NEXT_BUTTON = party.NEXT_BUTTON


def controller_components():
    fields = checklist.fields("/Main Camera/Checklist", len(TASKS))
    fields.update({"characterButton": CHARACTER_BUTTON, "nextButton": NEXT_BUTTON})
    taps = ([party.CRACKER_PATH, party.CAMERA_PATH, "/Left Lamp", "/Middle Lamp", "/Right Lamp"] + party.BALLOON_PATHS
            + party.BORROWED_TAPS)
    return [{"type": "EnableDisableItems", "fields": {"dragObject": ["@items"], "characterObject": ["@characters"],
                                                      "tapObject": taps,
                                                      "buttons": [CHARACTER_BUTTON, party.FLASH_BUTTON]}},
            {"type": "WeddingScript", "fields": fields}]


def shell():
    camera = shell_parts.camera(CAMERA_LIMIT, [checklist.instance(CONTROLLER, TASKS)])
    camera["//"] = "The wedding's controller and the room's freezer are on the camera."
    camera["components"] += controller_components()
    canvas = shell_parts.canvas_with_next_button(CHARACTER_BUTTON, popups.SETTINGS_BUTTON_PATH)
    canvas["children"].append(party.flash_button())
    return [
        camera,
        shell_parts.background(common.ART + "background.svg"),
        shell_parts.floor(common.ART + "floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(BottomYLimit=common.BOTTOM_Y_LIMIT, minScaling=common.MIN_SCALING),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        canvas,
    ]


def _clip(name, length, loop, tracks=(), events=()):
    return {"name": name, "length": length, "loop": loop, "tracks": list(tracks), "events": list(events)}


def animations():
    """The box's idle pose and its launch (the fuse lit, seven groups of crackers, ready again); the
    fuse's flicker; the camera's idle pose and its flash; the flash over the whole view."""
    launch_events = [{"time": 0.0, "function": "FireSizzleOn"}]
    launch_events += [{"time": round(1.2 + 0.45 * g, 2), "function": f"FireCracker{g + 1}"} for g in range(party.GROUPS)]
    launch_events += [{"time": 4.6, "function": "FireSizzleOff"}]
    clips = {
        "cracker_idle": _clip("CrackerIdle", 1.0, True, [
            {"path": "", "property": "scale", "keys": [{"time": 0, "value": 1}]},
            {"path": "Fuse Fire", "property": "alpha", "keys": [{"time": 0, "value": 0}]}]),
        "cracker_launch": _clip("CrackerLaunch", 5.0, False, [
            {"path": "", "property": "scale", "keys": [
                {"time": 0, "value": 1}, {"time": 1.1, "value": 1}, {"time": 1.25, "value": [1.08, 0.92]},
                {"time": 1.5, "value": 1}, {"time": 3.9, "value": 1}, {"time": 4.05, "value": [1.06, 0.94]},
                {"time": 4.3, "value": 1}]},
            {"path": "Fuse Fire", "property": "alpha", "keys": [
                {"time": 0, "value": 1}, {"time": 4.2, "value": 1}, {"time": 4.4, "value": 0}]}], launch_events),
        "fuse_flicker": _clip("FuseFlicker", 0.3, True, [
            {"path": "", "property": "scale", "keys": [
                {"time": 0, "value": 1}, {"time": 0.1, "value": [1.15, 0.9]}, {"time": 0.2, "value": [0.9, 1.15]},
                {"time": 0.3, "value": 1}]}]),
        "camera_idle": _clip("CameraIdle", 1.0, True, [
            {"path": "Flash", "property": "alpha", "keys": [{"time": 0, "value": 0}]}]),
        "camera_flash": _clip("CameraFlash", 1.2, False, [
            {"path": "Flash", "property": "alpha", "keys": [
                {"time": 0, "value": 0}, {"time": 0.08, "value": 1}, {"time": 0.6, "value": 0}]},
            {"path": "Flash", "property": "scale", "keys": [{"time": 0, "value": 0.5}, {"time": 0.6, "value": 3.0}]},
            {"path": "", "property": "scale", "keys": [
                {"time": 0, "value": 1}, {"time": 0.1, "value": [0.95, 1.05]}, {"time": 0.3, "value": 1}]}],
            [{"time": 0.0, "function": "DisableFlash"}, {"time": 0.0, "function": "DisableCollider"},
             {"time": 1.1, "function": "EnableCollider"}, {"time": 1.2, "function": "EnableFlash"}]),
        "flash_idle": _clip("FlashIdle", 1.0, True, [
            {"path": "Flash", "property": "alpha", "keys": [{"time": 0, "value": 0}]}]),
        "screen_flash": _clip("ScreenFlash", 1.0, False, [
            {"path": "Flash", "property": "alpha", "keys": [
                {"time": 0, "value": 0}, {"time": 0.06, "value": 0.95}, {"time": 0.5, "value": 0}]}],
            [{"time": 0.0, "function": "DisableFlash"}, {"time": 1.0, "function": "EnableFlash"}]),
    }
    note = generated_by("make-wedding-hall", "tools/generators/rooms/wedding/")
    return {f"animations/wedding/{name}.json": json_text({"//": note, **clip}, 2) for name, clip in clips.items()}


def build():
    note = generated_by("make-wedding-hall", "tools/generators/rooms/wedding/")
    scene = room_scene(SCENE, note, shell(), [hall, party, popups.settings("bar"), popups.information("wedding", 2)])
    out = {f"scenes/{SCENE}.json": json_text(scene, 1)}
    out.update(animations())
    return out
