"""The four character prefabs (prefabs/Characters/*.json) and their idle, sit and walk clips
(animations/characters/<figure>_*.json), from the part list the art generator writes
(art/characters/PARTS.json, the same table as PARTS.md)."""

from ..outputs import json_text, module_file, read_json

GENERATOR = ("make-characters", module_file(__name__) + " and art/characters/PARTS.json")

# The prefabs' own choices; every size, joint and point comes from the art's part list.
FIGURES = {
    "Woman": dict(folder="woman", lips="lips_pink", dress=0),
    "Man": dict(folder="man", lips=None, dress=0),
    "Girl": dict(folder="girl", lips="lips_pink", dress=1),
    "Boy": dict(folder="boy", lips=None, dress=1),
}


def from_parts(figure, parts):
    """A figure's measures, read from art/characters/PARTS.json (written by tools/make-art): px in the
    part's own SVG (origin top left, y down), offsets in world units (y up)."""
    p = parts["parts"]
    female = "dress_1" in p
    torso, leg = ("dress", "leg_left") if female else ("shirt", "trousers_left_1")
    head, upper, fore, body = p["head"], p["upper_arm_left"], p["forearm_left"], p[torso + "_1"]
    lips = p["lips_pink"]
    points = body["points"]
    return dict(figure, female=female, torso=torso, outfits=parts["outfits"], torsoSize=tuple(body["size"]), neck=tuple(points["neck"]),
                shoulders=(tuple(points["leftShoulder"]), tuple(points["rightShoulder"])),
                hips=(tuple(points["leftHip"]), tuple(points["rightHip"])), soles=parts["solesBelowTorsoCentre"],
                head=dict(size=tuple(head["size"]), joint=tuple(head["joint"]), offset=head["offset"][1],
                          eyelids=p["eyelids_closed"]["offsetFromHead"][1], lips=lips["offsetFromHead"][1],
                          # The lips' touch box, to the hundredth of a unit.
                          lipBox=(round(lips["size"][0] / 100, 2), round(lips["size"][1] / 100, 2))),
                arms=dict(upper=tuple(upper["size"]), upperJoint=tuple(upper["joint"]),
                          elbow=tuple(upper["points"]["elbow"]), fore=tuple(fore["size"]),
                          foreJoint=tuple(fore["joint"]), hold=tuple(fore["points"]["hold"])),
                legs=dict(size=tuple(p[leg]["size"]), joint=tuple(p[leg]["joint"]), offset=p[leg]["offset"][1]))


LIP_COLOURS = ("purple", "pink", "red", "blue")

# Drawing order inside a character, back to front.
LEGS, UPPER_ARMS, TORSO, FOREARMS, HEAD, FACE = 0, 1, 2, 3, 4, 5
ARM_REST = 12.0  # degrees outward from hanging straight down


def r(v):
    return round(v, 4)


def torso_point(f, p):
    w, h = f["torsoSize"]
    return (r((p[0] - w / 2) / 100), r((h / 2 - p[1]) / 100 + f["soles"]))


def sprite(path, order, pivot=None):
    fields = {"sprite": path, "sortingOrder": order}
    if pivot:
        fields["pivot"] = pivot
    return {"type": "SpriteRenderer", "fields": fields}


def mesh(path, order, size, joint):
    # The mesh hangs from its object at the joint.
    pivot = [r(joint[0] / size[0]), r(1 - joint[1] / size[1])]
    return {"type": "SkinnedSpriteMesh", "fields": {"sprite": path, "sortingOrder": order, "pivot": pivot}}


def leg_paths(name, f):
    if f["female"]:
        return ["Body/LeftLeg", "Body/RightLeg"]
    return [f"Body/Pants_{n}/{side}" for n in (1, 2, 3) for side in ("LeftLeg", "RightLeg")]


def leg(f, side, art):
    hips = f["hips"][0 if side == "Left" else 1]
    legs = f["legs"]
    return {"name": f"{side}Leg", "position": list(torso_point(f, hips)),
            "children": [{"name": "Sprite", "position": [0, legs["offset"]],
                          "components": [sprite(art, LEGS)]}]}


def arm(name, f, side, pictures):
    """An arm as the shown outfit dresses it: `pictures` are its upper arm's and forearm's names."""
    a = f["arms"]
    folder = f["folder"]
    sh = torso_point(f, f["shoulders"][0 if side == "left" else 1])
    upper_len = r((a["elbow"][1] - a["upperJoint"][1]) / 100)
    fore_len = r((a["hold"][1] - a["foreJoint"][1]) / 100)
    sign = -1 if side == "left" else 1
    root = "/SpriteMeshes/" + ("LeftArm_2" if side == "left" else "RightArm_2")
    hand_name = "LeftHand" if side == "left" else "RightHand"
    forearm = root + "/" + ("LeftArm_3" if side == "left" else "RightArm_3")
    hand = {
        "name": hand_name, "//group": "hands", "position": [0, -fore_len],
        "components": [
            # A roomy box: the arm sways while idle, and a small target is hard to hit with a finger.
            {"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [0.8, 0.8]}},
            {"type": "PlacingObjectData", "fields": {"arrayOfPoints": ["./HoldPoint"],
                                                      "objectForReference_SMI": forearm + "#SkinnedSpriteMesh"}},
            # Keeps a held item in the hand while the arm animates.
            {"type": "HandScript"},
        ],
        # Items are drawn at their size on the floor; held, they take the size they have on a table.
        "children": [{"name": "HoldPoint", "scale": [0.5, 0.5]}],
    }
    return {"name": name, "position": list(sh), "rotation": sign * ARM_REST,
            "components": [mesh(f"art/characters/{folder}/{pictures[0]}.svg", UPPER_ARMS, a["upper"], a["upperJoint"])],
            "children": [{"name": "LeftArm_3" if side == "left" else "RightArm_3", "position": [0, -upper_len],
                          "components": [mesh(f"art/characters/{folder}/{pictures[1]}.svg", FOREARMS, a["fore"],
                                              a["foreJoint"])],
                          "children": [hand]}]}


def eyelids(art, head):
    # The closed-eye picture starts hidden; the eye script shows it for each blink.
    lid = sprite(art + "eyelids_closed.svg", FACE)
    lid["enabled"] = False
    return {"name": "Eyelids", "position": [0, head["eyelids"]],
            "components": [lid, {"type": "EyeScript", "fields": {"minDelay": 2, "maxDelay": 5,
                                                                 "IsSpriteRendererBased": True}}]}


def lips(art, head, natural):
    """The lips: a solid box a lipstick's body can touch, the natural lips (women and girls) and one hidden
    drawing per lipstick colour, drawn over the natural ones."""
    w, h = head["lipBox"]
    colours = []
    for colour in LIP_COLOURS:
        colours.append({"name": colour.capitalize(), "active": False,
                        "components": [sprite(art + f"lips_{colour}.svg", FACE + 1)]})
    components = [{"type": "BoxCollider2D", "fields": {"size": [w, h]}},
                  {"type": "LipColliderScript", "fields": {"lipColor": [f"./{c['name']}" for c in colours]}}]
    if natural:
        components.insert(0, sprite(art + natural + ".svg", FACE))
    return {"name": "Lips", "position": [0, head["lips"]], "components": components, "children": colours}


def face_area(head):
    """Where glasses and masks go: the face point is the eyes' centre; the face script shrinks the point to
    the item's size on a face."""
    return {"name": "FaceArea", "//group": "faces", "position": [0, head["eyelids"]],
            "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": True,
                                                                "size": [r(head["size"][0] / 100 * 0.9), 0.6]}},
                           {"type": "PlacingObjectData", "fields": {
                               "arrayOfPoints": ["./FacePoint"], "objectForReference_SP": "../Eyelids",
                               "arrayOfObjectPlacedSounds": ["sounds/pop.wav"]}},
                           {"type": "FaceHandler"}],
            "children": [{"name": "FacePoint"}]}


def mouth(head):
    """Food put in the mouth is eaten: the crunch plays and the food shrinks back to where it came from.
    The box reaches below the chin, since a carried item hangs below the finger."""
    width = r(head["size"][0] / 100 * 0.7)
    return {"name": "Mouth", "//group": "mouths", "position": [0, head["lips"]],
            "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [width, 0.9],
                                                                "offset": [0, -0.25]}},
                           # Drawn over the lips, whatever colour they show.
                           {"type": "PlacingObjectData", "fields": {
                               "arrayOfPoints": ["./MouthPoint"], "isTouchedObjectReset": True,
                               "objectForReference_SP": "../Lips/Blue",
                               "arrayOfObjectPlacedSounds": ["sounds/pop.wav"]}},
                           {"type": "EatingHandler", "fields": {"eatingSound": "sounds/crunch.wav",
                                                                "drinkingSound": "sounds/gulp.wav"}}],
            # Food shrinks from a bite's size, not from its size on the floor.
            "children": [{"name": "MouthPoint", "scale": [0.4, 0.4]}]}


def bone_chain(f, neck, head):
    """The figure's bones: empty objects from the hips up to the centre of the head, moving with the body
    in every clip. A room hangs what belongs on a figure's head on the last one (the salon its head
    target and water drops), so it is the child path 1, 0, 0, 0, 0 of the figure."""
    hips = torso_point(f, f["hips"][0])[1]
    spine = f["soles"]
    head_centre = neck[1] + head["offset"]
    return {"name": "Bones", "children": [
        {"name": "Hips", "position": [0, r(hips)], "children": [
            {"name": "Spine", "position": [0, r(spine - hips)], "children": [
                {"name": "Neck", "position": [0, r(neck[1] - spine)], "children": [
                    {"name": "Head", "position": [0, r(head_centre - neck[1])]}]}]}]}]}


# Where an outfit's pictures go, in the order of its lists in PARTS.json.
ARM_PARTS = ["/SpriteMeshes/LeftArm_2", "/SpriteMeshes/RightArm_2", "/SpriteMeshes/LeftArm_2/LeftArm_3",
             "/SpriteMeshes/RightArm_2/RightArm_3"]
LEG_PARTS = ["/Body/LeftLeg/Sprite", "/Body/RightLeg/Sprite"]


def dress(f, n, outfit, art):
    """Dress object n: the outfit's torso, and an OutfitScript that puts its sleeves, legs or trousers on
    whenever it is shown."""
    parts, pictures = list(ARM_PARTS), list(outfit["arms"])
    if f["female"]:
        parts += LEG_PARTS
        pictures += outfit["legs"]
    fields = {"parts": parts, "pictures": [art + p + ".svg" for p in pictures]}
    if not f["female"]:
        fields["pantNumber"] = outfit["trousers"] - 1
    return {"name": f"Dress_{n}", "active": n == 1 + f["dress"], "position": [0, f["soles"]],
            "components": [sprite(art + outfit["torso"] + ".svg", TORSO), {"type": "OutfitScript", "fields": fields}]}


def head_area(head):
    """Where hats and the crown go: the head point sits on the top of the hair. Its CrownHandler is the
    boutique's, which switches it on there."""
    w, h = head["size"]
    return {"name": "HeadArea", "//group": "heads", "position": [0, r(h / 100 * 0.3)],
            "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": True, "size": [r(w / 100 * 0.9), 0.7],
                                                                "offset": [0, 0.1]}},
                           {"type": "PlacingObjectData", "fields": {
                               "arrayOfPoints": ["./HeadPoint"], "objectForReference_SP": "../Lips/Blue",
                               "arrayOfObjectPlacedSounds": ["sounds/pop.wav"]}},
                           {"type": "CrownHandler", "enabled": False}],
            "children": [{"name": "HeadPoint"}]}


def figure(name, f):
    folder = f["folder"]
    art = f"art/characters/{folder}/"
    neck = torso_point(f, f["neck"])
    head = f["head"]
    shown = f["outfits"][f["dress"]]
    body_children = []
    if f["female"]:
        body_children += [leg(f, "Left", art + shown["legs"][0] + ".svg"),
                          leg(f, "Right", art + shown["legs"][1] + ".svg")]
    else:
        for n in (1, 2, 3):
            body_children.append({"name": f"Pants_{n}", "active": n == shown["trousers"],
                                  "children": [leg(f, "Left", art + f"trousers_left_{n}.svg"),
                                               leg(f, "Right", art + f"trousers_right_{n}.svg")]})
    for n, outfit in enumerate(f["outfits"], 1):
        body_children.append(dress(f, n, outfit, art))
    face = [eyelids(art, head), lips(art, head, f["lips"]), face_area(head), mouth(head), head_area(head)]
    body_children.append({"name": "Head", "position": list(neck),
                          "children": [{"name": "Face", "position": [0, head["offset"]],
                                        "components": [sprite(art + "head.svg", HEAD)], "children": face}]})
    bones = bone_chain(f, neck, head)
    height = neck[1] + head["offset"] + head["size"][1] / 200
    width = r(f["torsoSize"][0] / 100 * 0.8)
    low = "female" if f["female"] else "male"
    clips = [f"animations/characters/{folder}_{c}.json" for c in ("idle", "sit", "walk")]
    manager = {"AutoGetParts": True, "isMale": not f["female"], "isFemale": f["female"],
               "arrayOfDress": [f"/Body/Dress_{n}" for n in range(1, len(f["outfits"]) + 1)],
               "currentDressNumber": f["dress"]}
    if not f["female"]:
        manager["arrayOfPants"] = [f"/Body/Pants_{n}" for n in (1, 2, 3)]
        manager["currentPantNumber"] = shown["trousers"] - 1
    return {
        "// ": f"{name}: the {low} figure standing on its soles at the origin; drawn from art/characters/{folder}.",
        "name": name, "tag": "Character",
        "components": [
            {"type": "BoxCollider2D", "fields": {"size": [width, r(height)], "offset": [0, r(height / 2)]}},
            {"type": "CharacterManager", "fields": manager},
            {"type": "Animator", "fields": {"clips": clips}},
            # Taken by a finger, the figure giggles and its head bobs.
            {"type": "GiggleScript", "fields": {"giggles": ["sounds/giggle_1.wav", "sounds/giggle_2.wav"]}},
        ],
        "children": [
            {"name": "Body", "children": body_children},
            bones,
            {"name": "SpriteMeshes", "children": [arm("LeftArm_2", f, "left", shown["arms"][0::2]),
                                                  arm("RightArm_2", f, "right", shown["arms"][1::2])]},
        ],
    }, height


def key(t, v):
    return {"time": t, "value": v}


def clips_for(name, f):
    hip_y = torso_point(f, f["hips"][0])[1]
    legs = leg_paths(name, f)
    arms = {"LeftArm_2": -ARM_REST, "RightArm_2": ARM_REST}

    def pose(times_body, leg_rot, leg_scale, arm_rot, fore_rot):
        tracks = []
        for path in ("Body", "Bones", "SpriteMeshes"):
            tracks.append({"path": path, "property": "position", "keys": [key(t, [0, y]) for t, y in times_body]})
        for path in legs:
            side = 0 if "Left" in path else 1
            tracks.append({"path": path, "property": "rotation",
                           "keys": [key(t, v[side]) for t, v in leg_rot]})
            tracks.append({"path": path, "property": "scale", "keys": [key(t, [1, s]) for t, s in leg_scale]})
        for i, path in enumerate(("LeftArm_2", "RightArm_2")):
            tracks.append({"path": path, "property": "rotation", "keys": [key(t, v[i]) for t, v in arm_rot]})
        for i, path in enumerate(("LeftArm_3", "RightArm_3")):
            tracks.append({"path": path, "property": "rotation", "keys": [key(t, v[i]) for t, v in fore_rot]})
        return tracks

    rest = (-ARM_REST, ARM_REST)
    idle = {"name": "Idle", "length": 2.0, "loop": True,
            "tracks": pose([(0, 0), (1, 0.02), (2, 0)], [(0, (0, 0))], [(0, 1)], [(0, rest), (1, (-ARM_REST - 2, ARM_REST + 2)), (2, rest)],
                           [(0, (0, 0))]),
            "events": [{"time": 0.0, "function": "ResetMyAnimatorEventValues"}]}
    # Seated: the hips come down onto the seat point, the thighs point at the viewer (shorter legs) and the
    # hands rest in the lap with the right arm drawn over the body.
    drop = -r(hip_y)
    sit = {"name": "Sit", "length": 0.5, "loop": False,
           "tracks": pose([(0, 0), (0.3, drop)], [(0, (0, 0))], [(0, 1), (0.3, 0.55)],
                          [(0, rest), (0.3, (8, -8))], [(0, (0, 0)), (0.3, (35, -35))]),
           "events": [{"time": 0.0, "function": "ResetMyAnimatorEventValues"},
                      {"time": 0.05, "function": "ChangeRightHandSorting", "int": 1}]}
    swing = 14.0
    walk = {"name": "Walk", "length": 1.0, "loop": True,
            "tracks": pose([(0, 0), (0.25, 0.06), (0.5, 0), (0.75, 0.06), (1, 0)],
                           [(0, (0, 0)), (0.25, (10, -10)), (0.5, (0, 0)), (0.75, (-10, 10)), (1, (0, 0))],
                           [(0, 1)],
                           [(0, rest), (0.25, (-ARM_REST - swing, ARM_REST - swing)), (0.5, rest),
                            (0.75, (-ARM_REST + swing, ARM_REST + swing)), (1, rest)],
                           [(0, (0, 0)), (0.25, (10, 10)), (0.5, (0, 0)), (0.75, (-10, -10)), (1, (0, 0))]),
            # The left arm swings in front of the body for the first half step, behind it for the second.
            "events": [{"time": 0.0, "function": "ResetMyAnimatorEventValues"},
                       {"time": 0.02, "function": "ChangeLeftHandSorting", "int": 1},
                       {"time": 0.5, "function": "ResetMyAnimatorEventValues"},
                       {"time": 0.52, "function": "ChangeLeftHandSorting", "int": 0}]}
    return {"idle": idle, "sit": sit, "walk": walk}


# The salon plays its customers' poses by the state names its code uses: the same clips under those
# names (animations/characters/<figure>_salon_<clip>.json), for the figures the salon's customers are.
SALON_STATES = {
    "Woman": {"idle": "CharacterIdleAnimation", "sit": "CharacterSittingAnimation", "walk": "WalkingAnimation"},
    "Man": {"idle": "MaleCharacterIdleAnimation", "sit": "CharacterSittingAnimation", "walk": "WalkingAnimation"},
}


def salon_clip_paths(name):
    """The salon's clips of a figure, the idle pose first (the pose the bar and the item mover play)."""
    folder = FIGURES[name]["folder"]
    return [f"animations/characters/{folder}_salon_{c}.json" for c in ("idle", "sit", "walk")]


def build():
    figures = read_json("art/characters/PARTS.json")["figures"]
    out = {}
    for name, choices in FIGURES.items():
        f = from_parts(choices, figures[choices["folder"]])
        prefab, _ = figure(name, f)
        out[f"prefabs/Characters/{name}.json"] = json_text(prefab, 2, *GENERATOR)
        for c, clip in clips_for(name, f).items():
            out[f"animations/characters/{f['folder']}_{c}.json"] = json_text(clip, 1, *GENERATOR)
            if name in SALON_STATES:
                out[f"animations/characters/{f['folder']}_salon_{c}.json"] = json_text(
                    dict(clip, name=SALON_STATES[name][c]), 1, *GENERATOR)
    return out
