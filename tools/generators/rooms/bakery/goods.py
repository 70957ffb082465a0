"""The baking corners: on the left (x -18 to -9.6) the oven, whose door opens and shuts at a tap, and the
bread shelf with loaves, rolls and cupcakes; on the right (x 12.4 to 18) the display case with cupcakes
and the baker's tools on top, the baker beside it; and the character bar with the children under the
camera. Everything here may be picked up and put on any shelf."""

from ...prefabs import character_bar
from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

OVEN_X = -15.6
SHELF_X = -11.6
CASE_X = 15.2
ITEM_ORDER = 420
AREAS = ["@shelves", "@hands"]


def good(name, art, size, pivot=(0.5, 0.0)):
    return common.item(name, f"{ART}{art}.svg", size, ITEM_ORDER, AREAS, pivot=pivot)


def board(name, x, top, width, xs, items):
    return common.place(name, [x, top], [width, 1.3], xs, ITEM_ORDER, group="shelves", offset=[0, 0.6],
                        point_children={i: [it] for i, it in enumerate(items)})


def oven():
    door = {"name": "Oven Door", "id": "oven_door", "position": [0, 1.9],
            "//": "Tap: the door opens onto the fire and a loaf, and shuts again (kept by the room).",
            "components": [common.sprite(ART + "oven_door.svg", 160, pivot=[0.5, 0.0]), common.box([2.8, 2.8], [0, 1.4]),
                           {"type": "StateChangerObject", "fields": {
                               "isSpriteBased": True, "tappingSound": "sounds/cupboard_open.wav",
                               "arrayOfSpritesToChangeWith": [ART + "oven_door_open.svg", ART + "oven_door.svg"]}}]}
    return {"name": "Oven", "position": [OVEN_X, FLOOR],
            "children": [common.picture(ART + "oven.svg", 150), door]}


def bread_shelf():
    tops = [4.4, 2.4, 0.4]  # the boards' tops above the floor (y 180, 380, 580 of the 620 px picture)
    boards = [
        board("Bread Board 1", 0, tops[0], 4.8, [-1.6, 0.0, 1.6],
              [good("Loaf", "bread_loaf", (200, 120)), good("Baguette", "baguette", (260, 70)), good("Pretzel", "pretzel", (160, 140))]),
        board("Bread Board 2", 0, tops[1], 4.8, [-1.6, 0.0, 1.6],
              [good("Croissant", "croissant", (180, 110)), good("Bun", "bun", (130, 90)), good("Bun 2", "bun", (130, 90))]),
        board("Bread Board 3", 0, tops[2], 4.8, [-1.8, -0.6, 0.6, 1.8],
              [good(f"Cupcake {n.capitalize()}", f"cupcake_{n}", (120, 140)) for n in ("pink", "chocolate", "mint", "lemon")]),
    ]
    grounds = [common.ground(f"Bread Board {i + 1} Top", [0, t], 4.8) for i, t in enumerate(tops)]
    return {"name": "Bread Shelf", "position": [SHELF_X, FLOOR],
            "children": [common.picture(ART + "shelf.svg", 150)] + grounds + boards}


def display_case():
    shelves = [3.2, 1.6]  # the glass shelves' tops above the floor
    top = 4.4  # the case's top
    boards = [
        board("Case Shelf 1", 0, shelves[0], 4.8, [-1.5, 0.0, 1.5],
              [good("Cupcake Pink 2", "cupcake_pink", (120, 140)), good("Cupcake Lemon 2", "cupcake_lemon", (120, 140)),
               good("Cupcake Mint 2", "cupcake_mint", (120, 140))]),
        board("Case Shelf 2", 0, shelves[1], 4.8, [-1.5, 0.0, 1.5],
              [good("Croissant 2", "croissant", (180, 110)), good("Cupcake Chocolate 2", "cupcake_chocolate", (120, 140)),
               good("Loaf 2", "bread_loaf", (200, 120))]),
        board("Case Top", 0, top, 5.0, [-1.8, -0.6, 0.6, 1.8],
              [good("Cookie Jar", "cookie_jar", (160, 200)), good("Mixing Bowl", "mixing_bowl", (200, 120)),
               good("Whisk", "whisk", (120, 200)), good("Rolling Pin", "rolling_pin", (240, 60))]),
    ]
    grounds = [common.ground(f"Case Level {i + 1}", [0, t], 5.0) for i, t in enumerate(shelves + [top])]
    return {"name": "Display Case", "position": [CASE_X, FLOOR],
            "children": [common.picture(ART + "display_case.svg", 150)] + grounds + boards +
                        [common.picture(ART + "display_glass.svg", ITEM_ORDER + 200, name="Glass")]}


def build():
    baker = common.character("Woman", "FemaleCharacter 1", [17.0, -3.8], base_order=common.floor_order(-3.8))
    bar = character_bar.bar({2: common.character("Girl", "Girl 1", layer="Character_Layer"),
                             3: common.character("Boy", "Boy 1", layer="Character_Layer")},
                            button="/Main Camera/Character Panel/Canvas/CharacterButton",
                            nextButton="/Canvas/Next Button")
    return {"objects": [oven(), bread_shelf(), display_case(), baker], "camera_children": [bar]}
