"""The dining room's table corner: the laid table with two chairs, the floor lamp, the face things (glasses,
a mask, two lipsticks), the two grown-ups standing in the room and the character bar with the two children.

Sizes: the item pictures are drawn at their size on the floor; the room shrinks what is higher up (the item
mover scales a carried item by its height). So every item keeps the scale 1 and the places carry the size
instead: the table-top points and a character's mouth point are scaled down, a face point is scaled by the
face script when glasses or a mask arrive.
"""

from ...prefabs import character_bar
from .. import figures
from . import common

FLOOR = common.FLOOR_Y
TABLE_X = -1.5
TABLE_STRETCH = 1.25  # the picture is 7.2 wide; stretched a little so the table holds a whole meal
TABLE_TOP = 3.0  # the top plank's surface above the floor (y 20 of the 320 px picture)
TOP_Y = FLOOR + TABLE_TOP
# What an item on the table top is drawn at: the item mover's scale at that height (0.4 at y 0 and above,
# 1 at y -2 and below), so nothing jumps in size when it is let go there.
TOP_SCALE = round(0.4 + 0.6 * min(max(TOP_Y / -2.0, 0.0), 1.0), 3)

CHAIR_SEAT = 1.5  # the seat's top above the floor (y 210 of the 360 px picture)
LEFT_CHAIR_X = -6.9
RIGHT_CHAIR_X = 3.8
LAMP_X = 4.75
LAMP_SCALE = 0.78  # keeps the lamp's top below y +1.5, where the wall pictures start

# Drawing orders (sorting layer "Default"). Items on the floor get floor_order(y) (860 at the floor's
# surface), characters standing in front of the table about 900.
LAMP_ORDER = 280
TABLE_ORDER = 300
TABLE_ITEMS = 550
CHAIR_ORDER = 600
SEATED = 620

FOOD_AREAS = ["@mouths", "@plates", "@table", "@counter", "@hands"]
TABLEWARE_AREAS = ["@plates", "@table", "@counter", "@hands"]
PLATE_AREAS = ["@table", "@counter"]
FACE_AREAS = ["@faces", "@table"]

CLINK = "sounds/snap.wav"
CAP_SOUND = "sounds/cap_pop.wav"


def picture_item(name, art, size_px, order, areas, tag=None, placed=common.SOUND_DROP, extra_components=(),
                 children=(), pivot=(0.5, 0.0), box_size=None):
    """A draggable item standing on its base: its picture, a box fitted to it and the item component. `order`
    is the drawing order where it starts; an item that is sent home takes it again."""
    w, h = size_px[0] / 100, size_px[1] / 100
    bw, bh = box_size or (w, h)
    entry = {"name": name,
             "components": [common.sprite(art, order, pivot=list(pivot)),
                            common.box([round(bw, 3), round(bh, 3)], [0, round(bh * 0.5 - h * pivot[1], 3)]),
                            common.item(areas, placed=placed)] + list(extra_components),
             "children": list(children)}
    if tag:
        entry["tag"] = tag
    return entry


# ---------------------------------------------------------------- tableware and food

FOOD = {  # picture size in px
    "Apple": ("apple", (100, 110)),
    "Banana": ("banana", (170, 90)),
    "Sandwich": ("sandwich", (170, 110)),
    "Cake Slice": ("cake_slice", (150, 130)),
    "Soup Bowl": ("soup_bowl", (190, 120)),
}


def food(name, order=TABLE_ITEMS):
    art, size = FOOD[name]
    return picture_item(name, f"art/dining/{art}.svg", size, order, FOOD_AREAS)


def cutlery(name, art):
    return picture_item(name, f"art/dining/{art}.svg", (50, 180), TABLE_ITEMS, TABLEWARE_AREAS, placed=CLINK)


def plate(name, food_name):
    """A plate is an item and a place: food put on it sits in its middle and rides along. One thing at a
    time, so the food on a plate never hides another one."""
    area = common.area("Plate Area", [0, 0], [1.9, 1.0], [[0, 0.3]], 0, group="plates", offset=[0, 0.5],
                       point_children={0: [food(food_name, TABLE_ITEMS + 1)]},
                       objectForReference_SP="..", isAutoGet=True)
    # The plate's own box stops below the food: a touch on the food takes the food, not the plate with it
    # (the plate counts its food's drawing order as its own, and the earlier hit wins a tie).
    return picture_item(name, "art/dining/plate.svg", (200, 70), TABLE_ITEMS, PLATE_AREAS, placed=CLINK,
                        children=[area], box_size=(2.0, 0.45))


def glasses():
    # Centred, like the face point they go on (the eyes' centre).
    return picture_item("Glasses", "art/characters/glasses.svg", (290, 110), TABLE_ITEMS, FACE_AREAS,
                        tag="glasses", pivot=(0.5, 0.5))


def mask():
    return picture_item("Mask", "art/characters/mask.svg", (260, 120), TABLE_ITEMS, FACE_AREAS, tag="mask",
                        pivot=(0.5, 0.5))


def lipstick(colour):
    """A lipstick tagged with its colour. Its cap sits on the cap place at the top of the tube; with the cap
    off, touching the lips with the stick colours them. The lips only feel a touch from something with a
    body, so the lipstick carries one (it never moves by itself: no gravity in this game)."""
    name = f"Lipstick {colour.capitalize()}"
    cap_id = f"lipstick-{colour}-cap"
    cap = picture_item(f"Lipstick Cap {colour.capitalize()}", f"art/dining/lipstick_cap_{colour}.svg", (60, 90),
                       TABLE_ITEMS + 1, [f"#{cap_id}", "@table", "@counter"], placed=CAP_SOUND)
    cap_place = {"name": "Cap Place", "id": cap_id, "position": [0, 1.12],
                 "components": [common.box([0.7, 1.0], [0, 0.45], trigger=True),
                                {"type": "PlacingObjectData", "fields": {
                                    "isAutoGet": True, "objectForReference_SP": "..",
                                    "arrayOfObjectPlacedSounds": [CAP_SOUND]}},
                                {"type": "CapPlacementScript", "fields": {"lipstickObject": ".."}}],
                 # The cap place's first child is its point. The tube's own box stops below the cap, so a touch
                 # on the cap takes the cap.
                 "children": [{"name": "Point0", "children": [cap]}]}
    return picture_item(name, f"art/dining/lipstick_{colour}.svg", (60, 180), TABLE_ITEMS, ["@table", "@counter"],
                        tag=colour, box_size=(0.6, 1.1),
                        extra_components=[{"type": "LipstickHandler", "fields": {"lidOff": False}},
                                          {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}],
                        children=[cap_place])


# ---------------------------------------------------------------- furniture


def table():
    # World x of each table-top point and what starts on it.
    layout = [
        (-5.15, [glasses()]),
        (-3.95, [plate("Plate 1", "Sandwich")]),
        (-3.3, [cutlery("Fork", "fork")]),
        (-2.65, [plate("Plate 2", "Apple")]),
        (-2.0, [cutlery("Spoon", "spoon")]),
        (-1.35, [plate("Plate 3", "Cake Slice")]),
        (-0.7, [cutlery("Knife", "knife")]),
        (-0.1, [food("Banana")]),
        (0.7, [food("Soup Bowl")]),
        (1.3, [lipstick("red")]),
        (1.65, [lipstick("purple")]),
        (2.3, [mask()]),
    ]
    points = [[round(x - TABLE_X, 3), 0] for x, _ in layout]
    top = common.area("Table Top", [0, TABLE_TOP], [8.8, 1.0], points, TABLE_ITEMS, group="table",
                      offset=[0, 0.3], point_children={i: things for i, (_, things) in enumerate(layout)},
                      sounds=(CLINK,))
    for point in top["children"]:
        point["scale"] = [TOP_SCALE, TOP_SCALE]
    return {"name": "Dining Table", "position": [TABLE_X, FLOOR],
            "children": [{"name": "Table Picture", "scale": [TABLE_STRETCH, 1],
                          "components": [common.sprite("art/dining/table.svg", TABLE_ORDER, pivot=[0.5, 0])]},
                         top]}


def chair(name, x, facing_left):
    """A chair with one seat: a character let go over it sits down; a second one is refused. The seat plays
    the state named after the clip ("Sit"), so each figure sits with its own clip."""
    seat = common.area("Seat", [0, CHAIR_SEAT], [1.6, 0.8], [[0, 0]], SEATED, group="seats", offset=[0, 0.2],
                       sounds=("sounds/pop.wav",), clipToPlay="animations/characters/woman_sit.json")
    return {"name": name, "position": [x, FLOOR],
            "children": [{"name": "Chair Picture", "scale": [-1 if facing_left else 1, 1],
                          "components": [common.sprite("art/dining/chair.svg", CHAIR_ORDER, pivot=[0.5, 0])]},
                         seat]}


def floor_lamp():
    """Tap to switch on: the lit picture shows over the unlit one. Its state is kept with the room."""
    return {"name": "Floor Lamp", "position": [LAMP_X, FLOOR], "scale": [LAMP_SCALE, LAMP_SCALE],
            "components": [common.sprite("art/dining/lamp_off.svg", LAMP_ORDER, pivot=[0.5, 0]),
                           common.box([1.8, 5.8], [0, 2.9]),
                           {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["./Lamp Light"],
                                                                 "tappingSound": "sounds/lamp_on.wav"}}],
            "children": [{"name": "Lamp Light", "active": False,
                          "components": [common.sprite("art/dining/lamp_on.svg", LAMP_ORDER + 1, pivot=[0.5, 0])]}]}


# ---------------------------------------------------------------- characters


def character(figure, name, position=None, layer=None, base_order=0):
    """A character that may sit on the room's seats (see rooms/figures.py)."""
    return figures.character(figure, name, position, layer, base_order, areas=["@seats"])


def build():
    grown_ups = [
        character("Man", "MaleCharacter 1", [-6.6, -3.8], base_order=common.floor_order(-3.8)),
        character("Woman", "FemaleCharacter 1", [3.7, -3.8], base_order=common.floor_order(-3.8)),
    ]
    # Under the main camera, closed at start, with the children standing in it.
    bar = character_bar.bar({2: character("Girl", "Girl 1", layer="Character_Layer"),
                             3: character("Boy", "Boy 1", layer="Character_Layer")},
                            button="/Main Camera/Character Panel/Canvas/CharacterButton",
                            nextButton="/Canvas/Next Button")
    return {"objects": [floor_lamp(), table(), chair("Left Chair", LEFT_CHAIR_X, False),
                        chair("Right Chair", RIGHT_CHAIR_X, True)] + grown_ups,
            "camera_children": [bar]}
