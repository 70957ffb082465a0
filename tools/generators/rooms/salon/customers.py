"""The salon's two customers, the shared figures with the salon's rig added by overrides (no copy of a
figure), and the character bar with the two children.

What the salon's code expects of a customer: child 0 the body, with "foam (2)" among its children (the
hair's lather: a skinned mesh tagged "foam", see-through until rubbed, its collider and HairShampooScript);
child 1 the bones, whose path 0, 0, 0, 0 is the head bone holding "HeadCollider" (a trigger tagged
"hairCollider" with HairScript) and "waterDropletsPS"; child 3 the hint arrow over the head; and the
salon's animation states (the figures' clips under the salon's names, prefabs/characters.py)."""

from ...prefabs import character_bar
from ...prefabs.characters import salon_clip_paths
from .. import builders
from . import common, hair, waiting

ART = common.ART
STAND_Y = -3.8
BASE = common.floor_order(STAND_Y)
HEAD_BONE = "Bones/Hips/Spine/Neck/Head"
FACE_Y = 4.32  # the face's centre above the soles (Body/Head and its Face)
PICK_HEIGHT = 2.4


def rig(name, figure):
    path = f"/{name}"
    foam = {"name": "foam (2)", "tag": "foam", "position": [0, round(FACE_Y + 0.55, 3)], "scale": [0.8, 0.8],
            "components": [{"type": "SkinnedSpriteMesh", "fields": {"sprite": ART + "hair_foam.svg", "sortingOrder": BASE + 8,
                                                                   "sortingLayerName": "Default", "color": [1, 1, 1, 0]}},
                           common.box([2.4, 1.4], enabled=False),
                           {"type": "HairShampooScript", "fields": {
                               "waterPipe": hair.SHOWER_PATH, "completeSound": "sounds/chime.wav",
                               "foamPS": f"{path}/Body/foam (2)/Lather Bubbles#ParticleSystem",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect"}}],
            "children": [common.effect("Lather Bubbles", [0, 0.2], ART + "bubble.svg", count=0, loop=True, rate=20,
                                       speed=1.2, size=0.35, lifetime=1.0, radius=0.9)]}
    head = {"name": "HeadCollider", "tag": "hairCollider",
            "components": [common.box([1.8, 1.8], trigger=True, enabled=False),
                           {"type": "HairScript", "fields": {
                               "hairCollider": f"{path}/Body/foam (2)", "character": path,
                               "completeSound": "sounds/chime.wav", "completeSound1": "sounds/bubbles.wav",
                               "completePS": "/Main Camera/Checklist/Effects/Complete Effect",
                               "completePS1": "/Main Camera/Checklist/Effects/Task Complete Effect"}}]}
    drops = common.effect("waterDropletsPS", [0, -0.3], ART + "water_drop.svg", count=0, loop=True, rate=10, speed=0.4,
                          size=0.22, lifetime=0.8, gravity=4.0, radius=0.8)
    overrides = {
        "": {"components": {"Animator": {"clips": salon_clip_paths(figure)},
                            # Up to the chest: seated, the figure's box ends below the head, so a finger on the
                            # hair presses the lather, not the whole figure.
                            "BoxCollider2D": {"size": [1.6, PICK_HEIGHT], "offset": [0, PICK_HEIGHT / 2]}}},
        "Body": {"children": [foam]},
        HEAD_BONE: {"children": [head, drops]},
    }
    return overrides


def customer(figure, name, x, areas):
    entry = builders.character(figure, name, [x, STAND_Y], base_order=BASE, areas=areas, overrides=rig(name, figure))
    entry["//group"] = "characters"
    # Customers come back to where they wait on every visit: a guided job always starts from the start.
    entry["//save"] = False
    entry["children"] = [{"name": "Hint Arrow", "position": [0, 5.9], "active": False,
                          "components": [{"type": "Animator", "fields": {"clips": ["animations/salon/hint_bob.json"]}}],
                          "children": [common.picture(ART + "hint_arrow.svg", 990, name="Arrow")]}]
    return entry


def build():
    seats = ["@salon_seats", waiting.CABIN]
    customers = [customer("Woman", "FemaleCharacter 1", -2.6, seats), customer("Man", "MaleCharacter 1", 7.3, seats)]
    kids = {}
    for point, (figure, name) in {2: ("Girl", "Girl 1"), 3: ("Boy", "Boy 1")}.items():
        # Not in the freezer's characters: the bar says when its children may be dragged, and a child
        # the freezer set free in the closed bar would be let go into the room on the next visit.
        kids[point] = builders.character(figure, name, layer="Character_Layer", areas=["@seats", waiting.CABIN])
    bar = character_bar.bar(kids, button="/Main Camera/Character Panel/Canvas/CharacterButton",
                            nextButton="/Canvas/Next Button")
    return {"objects": customers, "camera_children": [bar]}

