"""The character bar: the shared prefab (prefabs/CharacterBar.json), and the bar with characters standing
in it that the room generators hang under their cameras."""

from ..outputs import json_text, module_file

POINTS = 6


def bar(characters=None, button="/Canvas/CharacterButton", **controller):
    """The bar with its standing points (`characters` maps a point's index to the character standing
    on it), the panel's button on a canvas that rides with the camera, and any further settings of the
    bar's controller. `button` is the path of the panel's button as the bar's file sees it."""
    characters = characters or {}
    points = []
    for i in range(POINTS):
        # "//link": a room saver tracks every standing point, so a character put on any of them is
        # still there after a visit.
        point = {"name": f"StandingPoint{i}", "position": [-7.5 + 3 * i, -1.0], "//link": True}
        if i in characters:
            point["children"] = [characters[i]]
        points.append(point)
    fields = {"isAutoGetStandingPoints": True,
              "CharacterScalingUpFactor": 0.4,
              "CharacterScalingDownFactor": 0.1,
              "characterPanelTransform": button,
              "ButtonYPositionWithHiddenPanel": -440,
              "ButtonYPositionWithShowingPanel": -200}
    fields.update(controller)
    return {
        "// ": "Hang this under the main camera: the bar rides with the view, so the open bar is the bottom "
               "strip of the lowered view (world y -5.4 and below in a 10.8-unit room).",
        "name": "Character Panel", "position": [0, 0, 10],
        "children": [
            {"name": "CharacterBar", "position": [0, -6.6],
             "components": [
                 {"type": "SpriteRenderer", "fields": {"sprite": "art/characters/character_bar.svg",
                                                       "sortingOrder": -10,
                                                       "sortingLayerName": "Character_Layer"}},
                 {"type": "CharacterBarController", "fields": fields}],
             "children": points},
            # A canvas with a parent follows the camera's position but not its scale: one reference
            # pixel is 5.4 x 2 / 1080 = 0.01 units in every room (orthographic size 5.4).
            {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}],
             "children": [
                 {"name": "CharacterButton", "position": [860, -440],
                  "components": [
                      {"type": "RectTransform", "fields": {"size": [160, 160]}},
                      {"type": "Image", "fields": {"sprite": "art/common/character_button.svg"}},
                      {"type": "Button"}]}]},
        ],
    }


def build():
    return {"prefabs/CharacterBar.json": json_text(bar(), 2, "make-character-bar", module_file(__name__))}
