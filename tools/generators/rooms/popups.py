"""The pop-ups a room carries, as parts of its scene (rooms/scene.py): each call below is one entry of the
room's PARTS.

- settings("bar") or settings("sprite"): the settings button (top left) and the settings pop-up in that
  style. room_scene() fills the pop-up's lists: every other button of the room is not usable while it
  is open (controlButtons) and is hidden when its home button leaves (buttonsToDisable).
- information("dining", 3): the information pop-up with the room's how-to-play pages
  (art/dining/howto_1.svg to _3.svg, drawn in the room's art module with the helpers of
  generators/art/popups.py) and the "?" button that opens it, riding under the camera (top left, beside
  the settings button)."""

SETTINGS = "Settings"
INFORMATION = "Information"
POP_UPS = (SETTINGS, INFORMATION)

# Reference pixels of the 1920 x 1080 canvas; the room's view is 19.2 x 10.8 units (100 px a unit).
SETTINGS_BUTTON = (-850, 430)
# For a way out of the room that hides the settings button as it leaves (GoToNextSceneScript.settingButton).
SETTINGS_BUTTON_PATH = "/Settings Button Canvas/Settings Button"
HELP_BUTTON = (-6.8, 4.3)  # world units from the camera: 170 px right of the settings button


class _Part:
    def __init__(self, objects, camera_children=()):
        self._built = {"objects": list(objects), "camera_children": list(camera_children)}

    def build(self):
        return self._built


def settings(style):
    if style not in ("bar", "sprite"):
        raise SystemExit(f"settings(): style is 'bar' or 'sprite', not {style!r}")
    button = {"name": SETTINGS_BUTTON_PATH.split("/")[1],
              "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}],
              "children": [{"name": SETTINGS_BUTTON_PATH.rsplit("/", 1)[1], "position": list(SETTINGS_BUTTON),
                            "components": [{"type": "RectTransform", "fields": {"size": [160, 160]}},
                                           {"type": "Image", "fields": {"sprite": "art/common/settings_button.svg"}},
                                           {"type": "Button", "fields": {"onClick": [
                                               {"target": f"/{SETTINGS}#SettingScript",
                                                "operation": "SettingButtonPressed"}]}}]}]}
    prefab = "PopUps/SettingsBar" if style == "bar" else "PopUps/Settings"
    return _Part([button, {"prefab": prefab, "name": SETTINGS}])


def information(room, pages):
    sprites = [f"art/{room}/howto_{i}.svg" for i in range(1, pages + 1)]
    popup = {"prefab": "PopUps/Information", "name": INFORMATION,
             "overrides": {"PopUp": {"components": {"PopUpScript": {"textSprite": sprites}}}}}
    help_button = {"name": "Help Button", "layer": "UI", "position": [HELP_BUTTON[0], HELP_BUTTON[1], 10],
                   "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/popups/help_button.svg",
                                                                        "sortingLayerName": "Foreground",
                                                                        "sortingOrder": 100}},
                                  {"type": "BoxCollider2D", "fields": {"size": [1.6, 1.6]}},
                                  {"type": "PopUpOpenScript", "fields": {"PopUpObject": f"/{INFORMATION}/PopUp"}}]}
    return _Part([popup], [help_button])


def wire(objects, inlined, refs):
    """Gives the room's settings pop-up the room's other buttons: every object with a Button outside
    the pop-ups, in tree order."""
    settings_entry = next((o for o in objects if o.get("prefab", "").startswith("PopUps/Settings")), None)
    if settings_entry is None:
        return
    buttons = []

    def collect(entry):
        ref = refs[id(entry)]
        if any(ref == f"/{p}" or ref.startswith(f"/{p}/") for p in POP_UPS):
            return
        if any(c["type"] == "Button" for c in entry.get("components", [])):
            buttons.append(ref)
        for child in entry.get("children", []):
            collect(child)

    for o in inlined:
        collect(o)
    settings_entry.setdefault("overrides", {})[""] = {"components": {"SettingScript": {
        "controlButtons": buttons, "buttonsToDisable": buttons}}}
