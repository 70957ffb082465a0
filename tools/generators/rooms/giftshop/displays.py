"""The display corner (x 10.5 to 18): the tall shelf with vases, plants, two more toys and two pop-up
boxes, the shop's grown-up beside it, and the character bar with the children under the camera.

A pop-up box throws its lid off with a bang and a shower of stars when tapped, once a visit."""

from ...prefabs import character_bar
from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

SHELF_X = 13.4
SHELF_ORDER = 150
ITEM_ORDER = 420
# The boards' tops above the floor (y 150, 330 and 510 of the 620 px picture).
BOARDS = [4.7, 2.9, 1.1]

DECOR_AREAS = ["@shelves", "@tables", "@hands"]
GIFT_AREAS = ["#box_inside", "@shelves", "@tables", "@hands"]


def popup_box(name, art, x):
    def burst(label, sprite, count, speed, size, lifetime, gravity, angle, **more):
        fields = {"sortingLayerName": "Foreground", "sortingOrder": 40, "sprite": sprite, "duration": 0.6,
                  "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": lifetime,
                  "startSpeed": speed, "startSize": size, "gravity": gravity, "shape": "Cone", "angle": angle,
                  "radius": 0.05, "startColor": "#ffffff", "endColor": "#ffffff00"}
        fields.update(more)
        return {"name": label, "position": [0, 1.0], "components": [{"type": "ParticleSystem", "fields": fields}]}

    # The clown on his spring jumps out of the box and falls back in, in a shower of stars.
    clown = burst("Clown", ART + "popup_toy.svg", 1, 3.2, 2.0, 1.3, 5.0, 0, endColor="#ffffffcc")
    stars = burst("Stars", "art/common/star.svg", 20, 3.0, 0.3, 0.9, 0.0, 40, startColor="#ffe14d", endColor="#ff8fc700")
    return {"name": name, "position": [x, 0],
            "//": "Tap: a bang, the clown and stars, and the lid flies off (BoxScript); once a visit.",
            "components": [common.box([1.5, 1.6], [0, 0.8]),
                           {"type": "BoxScript", "fields": {"lid": "./Lid", "bangSound": "sounds/box_bang.wav"}}],
            "children": [common.picture(ART + art, ITEM_ORDER, name="Box"),
                         common.picture(ART + "popup_lid.svg", ITEM_ORDER + 1, name="Lid", position=(0, 1.04)),
                         clown, stars]}


def tall_shelf():
    def board(i, xs, children):
        top = BOARDS[i]
        return common.place(f"Shelf Board {i + 1}", [0, top], [4.4, 1.4], xs, ITEM_ORDER, "shelves", FLOOR + top,
                            offset=[0, 0.6], isManualMode=True, point_children=children)

    def decor(name, art, size):
        return common.item(name, f"{ART}{art}.svg", size, ITEM_ORDER, DECOR_AREAS, placed=common.SOUND_DROP)

    def toy(name, art, size):
        return common.item(name, f"{ART}{art}.svg", size, ITEM_ORDER, GIFT_AREAS)

    boards = [
        board(0, [-1.4, 0.0, 1.4], {0: [decor("Blue Vase", "vase_1", (140, 220))], 1: [toy("Toy Drum", "drum", (140, 130))],
                                    2: [decor("Cactus", "cactus", (110, 170))]}),
        board(1, [-1.3, 1.3], {0: [toy("Doll", "doll", (110, 160))], 1: [decor("Yellow Vase", "vase_2", (140, 220))]}),
        board(2, [0.0], {0: [decor("Pink Vase", "vase_3", (140, 220))]}),
    ]
    boxes = {"name": "Pop-up Boxes", "position": [0, BOARDS[2]],
             "children": [popup_box("Pop-up Box 1", "popup_box_1.svg", -1.4), popup_box("Pop-up Box 2", "popup_box_2.svg", 1.4)]}
    grounds = [common.ground(f"Shelf Board {i + 1} Top", [0, top], 4.4) for i, top in enumerate(BOARDS)]
    return {"name": "Tall Shelf", "position": [SHELF_X, FLOOR],
            "children": [common.picture(ART + "tall_shelf.svg", SHELF_ORDER)] + grounds + boards + [boxes]}


def floor_plants():
    def plant(name, art, size, x):
        entry = common.item(name, f"{ART}{art}.svg", size, common.floor_order(), DECOR_AREAS)
        entry["position"] = [x, FLOOR]
        return entry
    return [plant("Palm Plant", "plant_1", (140, 190), 17.5), plant("Round Plant", "plant_2", (130, 200), 10.6)]


def build():
    keeper = common.character("Woman", "FemaleCharacter 1", [16.3, -3.8], base_order=common.floor_order(-3.8))
    bar = character_bar.bar({2: common.character("Girl", "Girl 1", layer="Character_Layer"),
                             3: common.character("Boy", "Boy 1", layer="Character_Layer")},
                            button="/Main Camera/Character Panel/Canvas/CharacterButton",
                            nextButton="/Canvas/Next Button")
    return {"objects": [tall_shelf()] + floor_plants() + [keeper], "camera_children": [bar]}
