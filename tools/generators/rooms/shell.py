"""The standing objects every room's shell has, for the room generators: the main camera (with its
scrolling limits and what rides under it), the room's scripts, the sound manager, the background music,
the screen fader and the back key, the background and the floor, and the canvas with the next button.
Each room adds its controllers."""

CHEERS = ["sounds/cheer_yay.ogg", "sounds/cheer_hooray.ogg", "sounds/cheer_well_done.ogg"]


def camera(limit, children=()):
    """The main camera; the view may slide `limit` to either side. `children` ride under it."""
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4}},
                           {"type": "CameraController", "fields": {"minimum_CameraX": -limit, "maximum_CameraX": limit}}],
            "children": list(children)}


def background(picture):
    """The room's wall, centred on the origin, behind everything."""
    return {"name": "Background", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": picture, "sortingOrder": 0, "sortingLayerName": "Background",
                                              "pivot": [0.5, 0.5]}}]}


def floor(picture, y, width=36):
    """The floor: items stand on the object's own height; the picture and the box hang below it."""
    return {"name": "Floor", "tag": "Ground", "position": [0, y],
            "//": "Items stand on the object's own height; the picture and the box hang below it.",
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": picture, "sortingOrder": 1,
                                                                 "sortingLayerName": "Background", "pivot": [0.5, 1.0]}},
                           {"type": "BoxCollider2D", "fields": {"size": [width, 2.2], "offset": [0, -1.1]}}]}


def room_scripts(**mover):
    """The finger's dispatcher and the item mover (with any further settings of the mover)."""
    return {"name": "Room Scripts", "components": [
        {"type": "MainScript", "fields": {"bgTransform": "/Background"}},
        {"type": "ItemMover", "fields": {"interactableLayer": ["InteractableObject"], **mover}}]}


def sound_manager():
    # The settings pop-up tells the clicks apart by their object's name: the effect source is on
    # "SoundManager" itself; the loop is one of the room's sounds, silent while a pop-up is open.
    return {"name": "SoundManager", "components": [
        {"type": "AudioSource"},
        {"type": "SoundManager", "fields": {
            "effectSource": ".", "loopSource": "./Loop", "buttonClick": "sounds/button_click.wav",
            "arrayOfCheerUps": list(CHEERS)}}],
        "children": [{"name": "Loop", "components": [{"type": "AudioSource", "fields": {"loop": True}}]}]}


def background_music():
    return {"name": "BGMusic",
            "//": "Plays only when the room was opened without the menu's music (which is kept across scenes).",
            "components": [{"type": "AudioSource", "fields": {"clip": "sounds/background_music.ogg", "loop": True,
                                                              "volume": 0.5}},
                           {"type": "BackgroundMusicScript"}]}


def screen_fader():
    return {"name": "Screen Fader",
            "//": "The room opens under a dark overlay that fades away, and goes dark again before it is left.",
            "components": [{"type": "ScreenFader", "fields": {"FadingSpeed": 0.8}}]}


def back_key():
    return {"name": "Back Key", "components": [{"type": "BackButtonScript",
                                                "fields": {"goToSceneName": "2. Selection Scene"}}]}


def canvas_with_next_button(character_button=None, setting_button=None):
    """The room's canvas with the next button (top right), which goes back to the town map. With
    `character_button` (an activity room: the bar's button, which the next button closes the bar by) the
    button is see-through and not usable until the room's activity controller frees it; with
    `setting_button` (rooms/popups.py SETTINGS_BUTTON_PATH) it hides the settings button as it leaves."""
    fields = {"sceneNumber": 1}
    if setting_button:
        fields["settingButton"] = setting_button
    image = {"sprite": "art/common/next_button.svg"}
    button = {"type": "Button"}
    entry = {"name": "Next Button", "position": [850, 430]}
    if character_button:
        fields["characterButton"] = character_button
        image["color"] = [1, 1, 1, 0.4]
        button["fields"] = {"interactable": False}
        entry["//"] = "See-through and not usable until the activity is done (or the room opens in free play)."
    entry["components"] = [{"type": "RectTransform", "fields": {"size": [160, 160]}}, {"type": "Image", "fields": image},
                           button, {"type": "GoToNextSceneScript", "fields": fields}]
    return {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 10}}], "children": [entry]}
