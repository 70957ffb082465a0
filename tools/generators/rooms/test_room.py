"""The Test Room's bar with two characters, the Test Room extras and the swinging door's clips, all used by
the Test Room scene (which is written by hand: see the end of this file)."""

from ..outputs import json_text, module_file
from ..prefabs.character_bar import bar


def sprite(path, order, pivot=None, layer=None, **extra):
    fields = {"sprite": path, "sortingOrder": order}
    if pivot:
        fields["pivot"] = pivot
    if layer:
        fields["sortingLayerName"] = layer
    fields.update(extra)
    return {"type": "SpriteRenderer", "fields": fields}


def box(size, offset=None, trigger=False):
    fields = {"size": size}
    if offset:
        fields["offset"] = offset
    if trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider2D", "fields": fields}


# ---------------------------------------------------------------- the character bar

def renderer_paths(figure):
    """Objects of a character prefab that carry a renderer, with the renderer's type."""
    paths = []
    if figure in ("Woman", "Girl"):
        paths += [("Body/LeftLeg/Sprite", "SpriteRenderer"), ("Body/RightLeg/Sprite", "SpriteRenderer")]
    else:
        for n in (1, 2, 3):
            paths += [(f"Body/Pants_{n}/LeftLeg/Sprite", "SpriteRenderer"),
                      (f"Body/Pants_{n}/RightLeg/Sprite", "SpriteRenderer")]
    paths += [(f"Body/Dress_{n}", "SpriteRenderer") for n in (1, 2, 3)]
    paths += [("Body/Head/Face", "SpriteRenderer"), ("Body/Head/Face/Eyelids", "SpriteRenderer")]
    if figure in ("Woman", "Girl"):
        paths.append(("Body/Head/Face/Lips", "SpriteRenderer"))
    for side in ("Left", "Right"):
        paths += [(f"SpriteMeshes/{side}Arm_2", "SkinnedSpriteMesh"),
                  (f"SpriteMeshes/{side}Arm_2/{side}Arm_3", "SkinnedSpriteMesh")]
    return paths


def in_bar(figure, name):
    """A character standing in the bar: drawn on the bar's layer."""
    overrides = {path: {"components": {kind: {"sortingLayerName": "Character_Layer"}}}
                 for path, kind in renderer_paths(figure)}
    return {"prefab": "Characters/" + figure, "name": name, "overrides": overrides}


test_bar = bar({1: in_bar("Woman", "FemaleCharacter"), 2: in_bar("Boy", "BoyCharacter")})
test_bar["// "] = ("The Test Room's character bar: the shared bar with a woman and a boy standing in it. " +
                   bar()["// "])

# ---------------------------------------------------------------- the Test Room extras


def area(name, position, size, points, order=None, reference=None, sounds=None, clip=None, offset=None):
    fields = {"arrayOfPoints": [f"./Point{i}" for i in range(len(points))]}
    if reference:
        fields["objectForReference_SP"] = reference
    else:
        fields["isManualMode"] = True
        fields["sortingOrderOfPlacingObject"] = order
    if sounds:
        fields["arrayOfObjectPlacedSounds"] = sounds
    if clip:
        fields["clipToPlay"] = clip
    return {"name": name, "position": position,
            "components": [box(size, offset or [0, size[1] / 2], trigger=True),
                           {"type": "PlacingObjectData", "fields": fields}],
            "children": [{"name": f"Point{i}", "position": p} for i, p in enumerate(points)]}


def item(name, art, size, order, areas, scale=None, position=None, extra=None):
    o = {"name": name, "position": position or [0, 0],
         "components": [sprite(art, order, pivot=[0.5, 0.0]), box(size, [0, size[1] / 2]),
                        {"type": "Interactable", "fields": {"arrayOfAreasToCollideWith": areas}}]}
    if scale:
        o["scale"] = scale
    if extra:
        o.update(extra)
    return o


CUP = "art/test/cup.svg"

wall_cupboard = {
    "name": "Wall Cupboard", "position": [-4.5, 1.8],
    "//": "A picture cupboard: a tap on the closed doors shows the open picture and unlocks the shelf; "
          "a tap on the open door closes it again.",
    "components": [{"type": "LockerObject", "fields": {
        "isAngleBased": False,
        "OpenStateImage": "./Door Open", "CloseStateImage": "./Door Closed",
        "arrayOfAreaUnderConsidration": ["./Shelf"],
        "openingSound": "sounds/cupboard_open.wav", "closingSound": "sounds/cupboard_close.wav"}}],
    "children": [
        {"name": "Body", "scale": [0.6, 0.6], "components": [sprite("art/test/cupboard_body.svg", 3, [0.5, 0.0])]},
        area("Shelf", [0, 0.95], [1.5, 0.6], [[-0.4, 0], [0.4, 0]], order=6),
        {"name": "Door Closed", "position": [0, 0.12], "scale": [0.6, 0.6],
         "components": [sprite("art/test/cupboard_door_closed.svg", 9, [0.5, 0.0])]},
        {"name": "Door Open", "position": [-0.9, 0.06], "scale": [0.6, 0.6],
         "components": [sprite("art/test/cupboard_door_open.svg", 9, [1.0, 0.0])]},
    ],
}
wall_cupboard["children"][1]["children"][0]["children"] = [
    item("Mug", CUP, [1.1, 1.0], 6, ["/Wall Cupboard/Shelf", "/Swing Cupboard/Shelf"], scale=[0.5, 0.5])]

swing_cupboard = {
    "name": "Swing Cupboard", "position": [-11.2, -3.2],
    "//": "A swinging door: a tap on the door plays its next clip, whose event opens or closes the cupboard; "
          "the door turns about the vertical axis in 1 s and unlocks the shelf when it is open.",
    "children": [
        {"name": "Body", "scale": [0.8, 0.8], "components": [sprite("art/test/cupboard_body.svg", 3, [0.5, 0.0])]},
        area("Shelf", [0, 1.45], [2.0, 0.6], [[-0.5, 0], [0.5, 0]], order=6),
        {"name": "Door", "position": [-1.04, 0.16],
         "components": [
             sprite("art/test/cupboard_door_closed.svg", 9, [0.0, 0.0]),
             box([2.08, 2.8], [1.04, 1.4]),
             {"type": "Animator", "fields": {"clips": ["animations/characters/door_shut.json",
                                                       "animations/characters/door_open.json",
                                                       "animations/characters/door_close.json"]}},
             {"type": "StateChangerObject", "fields": {
                 "arrayOfAnimatioinClips": ["animations/characters/door_open.json",
                                            "animations/characters/door_close.json"]}},
             {"type": "LockerObject", "fields": {
                 "isWorkingIndependently": False, "rotationAngleY": 70,
                 "arrayOfAreaUnderConsidration": ["../Shelf"],
                 "openingSound": "sounds/door_open.wav", "closingSound": "sounds/door_close.wav"}}],
         "scale": [0.8, 0.8]},
    ],
}
swing_cupboard["children"][1]["children"][0]["children"] = [
    item("Toy Book", "art/test/book.svg", [1.4, 1.1], 6, ["/Swing Cupboard/Shelf", "/Wall Cupboard/Shelf"],
         scale=[0.6, 0.6])]

light_switch = {
    "name": "Light Switch", "position": [-1.8, 1.6],
    "components": [sprite("art/test/switch_off.svg", 4, [0.5, 0.0]), box([0.8, 1.2], [0, 0.6]),
                   {"type": "SwitcherObject", "fields": {
                       "arrayOfToTurnOn": ["./On", "/Lamp Light"], "tappingSound": "sounds/switch_click.wav"}}],
    "children": [{"name": "On", "active": False, "components": [sprite("art/test/switch_on.svg", 5, [0.5, 0.0])]}],
}
lamp_light = {"name": "Lamp Light", "active": False, "position": [-1.8, 4.4], "scale": [2.5, 2.5],
              "components": [sprite("art/common/soft_dot.svg", 1, color="#fff3a8c0")]}

picture = {
    "name": "Picture Frame", "position": [1.0, 4.2],
    "//": "A state changer: each tap shows the next picture, then the first again.",
    "components": [sprite("art/test/ball.svg", 4), box([1.0, 1.0]),
                   {"type": "StateChangerObject", "fields": {
                       "isSpriteBased": True, "tappingSound": "sounds/pop.wav",
                       "arrayOfSpritesToChangeWith": ["art/test/book.svg", "art/test/cup.svg", "art/test/ball.svg"]}}],
}

pool = [item(f"Red Ball {i + 1}", "art/test/ball.svg", [1.0, 1.0], 7, [], scale=[0.5, 0.5],
             position=[0, 1.2]) for i in range(3)]
dispenser = {
    "name": "Toy Dispenser", "position": [8.4, -3.2], "scale": [0.7, 0.7],
    "//": "A tap hands out the next ball of the pool in front of the box, and starts over once all are out.",
    "components": [box([2.2, 2.6], [0, 1.3]),
                   {"type": "ObjectGenerator", "fields": {
                       "arrayOfObjectsHolding": [f"./Red Ball {i + 1}" for i in range(3)],
                       "isObjectToHideAutoAtStart": True, "instantiationPoint": "/Dispenser Spout",
                       "tappingSound": "sounds/vending_beep.wav"}}],
    "children": [{"name": "Box", "components": [sprite("art/test/dispenser_box.svg", 5, [0.5, 0.0])]}] + pool,
}
spout = {"name": "Dispenser Spout", "position": [7.6, -3.6]}

cord_template = {
    "name": "Cord Template", "tag": "Thread", "active": False,
    "//": "Copied once each time the handset is enabled; the first point goes to the anchor, the last follows "
          "the handset.",
    "components": [{"type": "LineRenderer", "fields": {"sortingLayerName": "Default_Layer", "sortingOrder": 0}},
                   {"type": "ThreadRenderer", "fields": {"arrayOfThreadPoints": ["./P0", "./P1", "./P2", "./P3"]}}],
    "children": [{"name": "P0", "position": [-9.0, 1.9]}, {"name": "P1", "position": [-8.9, 1.2]},
                 {"name": "P2", "position": [-8.2, 1.1]}, {"name": "P3", "position": [-7.6, 2.7]}],
}
telephone = {
    "name": "Telephone", "position": [-8.3, 1.45],
    "children": [
        {"name": "Phone Shelf", "tag": "Ground", "scale": [0.42, 0.5],
         "components": [sprite("art/test/shelf.svg", 2, [0.5, 1.0]), box([6.0, 0.6], [0, -0.3])]},
        {"name": "Base", "scale": [0.8, 0.8], "components": [sprite("art/test/telephone.svg", 3, [0.5, 0.0])]},
        {"name": "Cord Anchor", "position": [-0.7, 0.45]},
        area("Cradle", [0, 1.0], [1.9, 0.8], [[0, 0.05]], reference="./Cradle Picture",
             sounds=["sounds/snap.wav"], offset=[0, 0.3]),
    ],
}
cradle = telephone["children"][3]
cradle["children"].insert(0, {"name": "Cradle Picture", "scale": [0.8, 0.8],
                              "components": [sprite("art/test/telephone_cradle.svg", 4, [0.5, 0.0])]})
cradle["components"][1]["fields"]["arrayOfPoints"] = ["./Point0"]
handset = {
    "name": "Handset", "scale": [0.8, 0.8],
    "//": "On a cord: dropped on its cradle it snaps there; dropped anywhere else it slides home.",
    "components": [sprite("art/test/telephone_handset.svg", 6, [0.5, 0.0]), box([2.4, 0.8], [0, 0.4]),
                   {"type": "ThreadHandler"},
                   {"type": "AttacherObjects", "fields": {
                       "arrayOfAreasToCollideWith": ["/Telephone/Cradle"],
                       "tappingSound": "sounds/pop.wav",
                       "startingStaticPoint": "/Telephone/Cord Anchor", "endingMovingPoint": "./Cord End",
                       "ThreadTemplate": "/Cord Template", "threadColor": "#3a2e4f", "threadWidth": 0.07}}],
    "children": [{"name": "Cord End", "position": [-1.0, 0.2]}],
}
# The point sits beside the cradle, not under it: a press on the handset must find the handset, and a
# press is given to the object whose subtree is drawn in front.
point = cradle["children"].pop(1)
point["name"] = "Cradle Point"
point["position"] = [0, 1.05]
point["children"] = [handset]
cradle["components"][1]["fields"]["arrayOfPoints"] = ["../Cradle Point"]
telephone["children"].append(point)

sofa = {
    "name": "Sofa", "position": [13.3, -3.2],
    "//": "Two seats: a character dropped on the cushion sits on the nearer free one.",
    "components": [sprite("art/common/panel.svg", 4, [0.5, 0.0], drawMode="Sliced", size=[3.4, 2.8], color="#e07a5f")],
    "children": [
        {"name": "Cushion", "components": [sprite("art/common/panel.svg", 5, [0.5, 0.0], drawMode="Sliced", size=[3.6, 1.3],
                                                   color="#f2cc8f")]},
        area("Seat", [0, 1.3], [3.4, 1.2], [[-0.85, 0], [0.85, 0]], reference="/Sofa/Cushion",
             clip="animations/characters/woman_sit.json", offset=[0, 0.2]),
    ],
}
armchair = {
    "name": "Armchair", "position": [10.6, -3.2],
    "//": "One seat: a second character is refused and falls to the floor.",
    "components": [sprite("art/test/chair.svg", 5, [0.5, 0.0])],
    "children": [area("Seat", [0, 1.44], [1.8, 1.0], [[0, 0]], reference="/Armchair",
                      clip="animations/characters/woman_sit.json", offset=[0, 0.2])],
}

freezer = {
    "name": "Freezer",
    "//": "Switches every prop of the extras off while something covers the room, and back on afterwards.",
    "components": [{"type": "EnableDisableItems", "fields": {
        "tapObject": ["/Light Switch", "/Picture Frame", "/Toy Dispenser", "/Swing Cupboard/Door"],
        "dragObject": ["/Wall Cupboard/Shelf/Point0/Mug", "/Swing Cupboard/Shelf/Point0/Toy Book",
                       "/Telephone/Cradle Point/Handset"],
        "lockers": ["/Wall Cupboard", "/Swing Cupboard/Door"]}}],
}

extras_children = [wall_cupboard, swing_cupboard, light_switch, lamp_light, picture, dispenser, spout,
                   cord_template, telephone, sofa, armchair, freezer]
# Inside a prefab "/" is its root: the references above name the extras' own children.
extras = {"// ": "Props added to the Test Room: a cupboard of each kind, a light switch, a state changer, a "
                 "dispenser, a telephone on a cord, a sofa, an armchair and a freezer. Instance it at the "
                 "scene's top level at the origin.",
          "name": "Extras", "children": extras_children}

# Door clips: no tracks (the locker turns the door), one event each.
door_clips = {
    "door_shut": {"name": "DoorShut", "length": 0.1},
    "door_open": {"name": "DoorOpen", "length": 0.1, "events": [{"time": 0.0, "function": "OpenTheLocker"}]},
    "door_close": {"name": "DoorClose", "length": 0.1, "events": [{"time": 0.0, "function": "CloseTheLocker"}]},
}


def build():
    # The Test Room scene instances TestRoom/Extras (after "Cup") and TestRoom/CharacterBar (under "Main
    # Camera", with the two characters' seats overridden to /Extras/Sofa/Seat, /Extras/Armchair/Seat and
    # /Chair/Seat); the scene is edited by hand, so this generator does not write it.
    generator = ("make-test-room", module_file(__name__))
    out = {"prefabs/TestRoom/CharacterBar.json": json_text(test_bar, 2, *generator),
           "prefabs/TestRoom/Extras.json": json_text(extras, 2, *generator)}
    for name, clip in door_clips.items():
        out[f"animations/characters/{name}.json"] = json_text(clip, 2, *generator)
    return out
