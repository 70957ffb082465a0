"""The standing objects every room's shell has, for the room generators: the main camera (with its
scrolling limits and what rides under it), the room's scripts, the sound manager, the background music,
the screen fader and the back key, the background and the floor. Each room adds its canvas and its
controllers."""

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
    return {"name": "Sound Manager", "components": [
        {"type": "SoundManager", "fields": {
            "effectSource": "./Effects", "loopSource": "./Loop", "buttonClick": "sounds/button_click.wav",
            "arrayOfCheerUps": list(CHEERS)}}],
        "children": [{"name": "Effects", "components": [{"type": "AudioSource"}]},
                     {"name": "Loop", "components": [{"type": "AudioSource", "fields": {"loop": True}}]}]}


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
