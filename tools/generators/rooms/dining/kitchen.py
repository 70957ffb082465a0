"""The dining room's kitchen corner (x -18 to -8): a fridge with a cupboard on the wall above it, a
counter under the window with bottles of juice, glasses and a fruit basket, and a water dispenser.

- Fridge and cupboard open and close on a tap and lock what is inside while closed.
- A tap on the basket puts a piece of fruit into the finger.
- A bottle pours only with its cap off (tap the cap); dragged onto a glass it pours until the glass is
  full. A cap dropped back on a bottle closes it again.
- The dispenser fills the glass under its tap while the lever is open; level and lever are kept.

Furniture roots are never scaled, their pictures sit on scaled children, so what is kept under them
keeps its own size. Items are sized for the floor (scale 1 there) with scaled pictures too; a glass's
first child is its liquid, a sliced sprite whose height is the level."""

from . import common

FLOOR = common.FLOOR_Y
D = "art/dining/"

SOUND_CAP = "sounds/cap_pop.wav"
SOUND_POUR = "sounds/water_pour.ogg"
SOUND_CLICK = "sounds/switch_click.wav"
SOUND_OPEN = "sounds/cupboard_open.wav"
SOUND_CLOSE = "sounds/cupboard_close.wav"
SOUND_BASKET = "sounds/pop.wav"

# Drawing orders on "Default": furniture behind, what is kept inside above it, fronts above that.
FURNITURE = 4
INSIDE = 10
FRONT = 14
COUNTER_TOP = 20

# Every drinkable glass is named "glass": the mouths only drink from that name.
GLASS_NAME = "glass"
# Liquid in the glass's own units: 0.18 wide, full at 0.31 (the pouring script's full level).
LIQUID_WIDTH = 0.18
LIQUID_FULL = 0.31
GLASS_SCALE = 0.5           # the glass picture (100 x 140 px)
LIQUID_SCALE = 1.73         # the liquid object, so that it fills the picture's inside
LIQUID_BOTTOM = 0.08        # the inside's floor above the glass's base
GLASS_SIZE = [0.5, 0.7]
BOTTLE_SCALE = 0.3          # the bottle picture (100 x 260 px)
BOTTLE_NECK = 0.68          # where the cap sits on the neck
CAP_SCALE = 0.45
# A press goes to the collider whose subtree is drawn in front, and an area counts what stands on it:
# the cap is drawn well above its bottle so that it wins over an area it overlaps.
CAP_ABOVE = 3

# Where a loose item may go in this corner (besides the room's table, plates and mouths).
SHELVES = "@kitchen_shelves"
CAPS = "@kitchen_caps"
TAP_AREA = "#kitchen_tap"
FOOD_AREAS = ["@plates", "@table", "@counter", "@mouths", SHELVES]
GLASS_AREAS = ["@table", "@counter", "@mouths", TAP_AREA, SHELVES]
# A bottle is never put on a point: a room that is opened again settles every item on or below an area,
# and would take the cap off the bottle. Bottles stand on the worktop, the table or the floor.
BOTTLE_AREAS = []


def picture(path, scale, order, pivot=(0.5, 0.0), name="Picture", position=(0, 0), **extra):
    return {"name": name, "position": list(position), "scale": [scale, scale],
            "components": [common.sprite(path, order, pivot=list(pivot), **extra)]}


def prop_item(name, art, scale, size_px, order, areas, position=(0, 0), **fields):
    """A draggable item standing on its base: collider on the root, picture on a scaled child."""
    w, h = round(size_px[0] * scale / 100, 3), round(size_px[1] * scale / 100, 3)
    return {"name": name, "position": list(position),
            "components": [common.box([w, h], [0, h / 2]), common.item(areas, **fields)],
            "children": [picture(D + art, scale, order)]}


def body():
    """A body that never moves: it only makes the item's contacts count (a glass and a bottle, a glass and a
    mouth)."""
    return {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "constraints": "FreezeAll"}}


def glass(liquid_name, liquid_art, order, script, sound=None, ident=None):
    """A glass: first child the liquid (starting empty), drawn over the see-through glass picture so the
    drink shows in its own colour."""
    w, h = GLASS_SIZE
    components = [common.box([w, h], [0, h / 2]), common.item(GLASS_AREAS, placed="sounds/snap.wav"), body(),
                  script]
    if sound:
        components.append({"type": "AudioSource", "fields": {"clip": sound, "loop": True}})
    entry = {"name": GLASS_NAME, "position": [0, 0], "components": components,
             "children": [
                 {"name": liquid_name, "position": [0, LIQUID_BOTTOM], "scale": [LIQUID_SCALE, LIQUID_SCALE],
                  "components": [common.sprite(D + liquid_art, order + 1, pivot=[0.5, 0], drawMode="Sliced",
                                               size=[LIQUID_WIDTH, 0])]},
                 picture(D + "glass.svg", GLASS_SCALE, order)]}
    if ident:
        entry["id"] = ident
    return entry


def pouring_glass(number, order):
    return glass(f"Glass Juice {number}", "liquid_juice.svg", order, {"type": "DrinkPouringScript"},
                 ident=f"kitchen_glass_{number}")


def bottle(number, order):
    """A bottle of juice with its cap on. The cap is tapped off; a cap dropped on the neck closes it again."""
    cap_place = common.area("Cap Place", [0, BOTTLE_NECK], [0.4, 0.3], [[0, 0]], order + 1, group="kitchen_caps",
                            sounds=(SOUND_CAP,), offset=[0, 0.1],
                            extra_components=[{"type": "LidReplaceScript", "fields": {"lidOn": False}}],
                            objectForReference_SP="../Picture")
    cap = {"name": f"Juice Cap {number}", "position": [0, BOTTLE_NECK],
           "//": "Not dragged while it is on its bottle; the cap comes off by a tap.",
           "components": [common.box([0.4, 0.28], [0, 0.11]),
                          common.item([CAPS, "@counter", "@table"], tap=SOUND_CAP, placed=SOUND_CAP,
                                      isAllowToDrag=False),
                          {"type": "LidOffScript", "fields": {"lidSound": SOUND_CAP}}],
           "children": [picture(D + "bottle_cap.svg", CAP_SCALE, order + CAP_ABOVE)]}
    pour = {"name": "Pour", "position": [0, 0.74],
            "//": "Juice running out of the tilted bottle's neck.",
            "components": [{"type": "ParticleSystem", "fields": {
                "sortingLayerName": "Drag_Layer", "sortingOrder": 60, "loop": True, "duration": 1.0,
                "startLifetime": 0.3, "startSpeed": 0.8, "startSize": 0.07, "gravity": 6.0, "rateOverTime": 70,
                "shape": "Cone", "radius": 0.03, "angle": 6, "startColor": "#ff9f2e", "endColor": "#ffe14dcc"}}]}
    entry = prop_item(f"Juice Bottle {number}", "bottle.svg", BOTTLE_SCALE, [100, 207], order, BOTTLE_AREAS)
    entry["tag"] = "drink"
    entry["id"] = f"kitchen_bottle_{number}"
    entry["components"] += [body(), {"type": "AudioSource", "fields": {"clip": SOUND_POUR, "loop": True}}]
    entry["children"] += [cap, cap_place, pour]
    return entry


def food(name, art, size_px, scale, order):
    return prop_item(name, art, scale, size_px, order, FOOD_AREAS)


def ground(name, position, width):
    """A surface items settle on: the object's height is the surface, its box hangs below it."""
    return {"name": name, "tag": "Ground", "position": list(position),
            "components": [common.box([width, 0.2], [0, -0.1])]}


# ---------------------------------------------------------------- fridge and wall cupboard

FRIDGE_X = -16.4
FRIDGE_SCALE = 0.8  # 360 x 600 px


def fridge_y(px):
    """Local height of a row of the fridge pictures."""
    return round((600 - px) * FRIDGE_SCALE / 100, 3)


def fridge():
    inner_x = round((160 - 180) * FRIDGE_SCALE / 100, 3)
    xs = [[-0.6, 0], [0, 0], [0.6, 0]]
    shelf = {}
    for i, row in enumerate((164, 294, 424)):
        shelf[i] = common.area(f"Fridge Shelf {i + 1}", [inner_x, fridge_y(row)], [2.0, 0.9], xs, INSIDE,
                               group="kitchen_shelves", offset=[0, 0.45])
    shelf[0]["children"][0]["children"] = [food("Kitchen Sandwich", "sandwich.svg", [170, 110], 0.4, INSIDE)]
    shelf[2]["children"][0]["children"] = [food("Kitchen Apple", "apple.svg", [100, 110], 0.4, INSIDE)]
    w, h = 3.6, 6.0
    return {"name": "Kitchen Fridge", "position": [FRIDGE_X, FLOOR],
            "//": "Tap the closed fridge to open it, tap its open door to close it again.",
            "components": [{"type": "LockerObject", "fields": {
                "isAngleBased": False, "isColliderBased": True, "isToHideAlsoWhenClosed": True,
                "OpenStateImage": "./Fridge Open", "CloseStateImage": "./Fridge Closed",
                "arrayOfAreaUnderConsidration": [f"./Fridge Shelf {i + 1}" for i in range(3)],
                "openingSound": SOUND_OPEN, "closingSound": SOUND_CLOSE}}],
            "children": [
                {"name": "Fridge Closed", "scale": [FRIDGE_SCALE, FRIDGE_SCALE],
                 "components": [common.sprite(D + "fridge_closed.svg", FURNITURE, pivot=[0.5, 0]),
                                common.box([w, h], [0, h / 2], trigger=True)]},
                {"name": "Fridge Open", "scale": [FRIDGE_SCALE, FRIDGE_SCALE], "active": False,
                 "//": "Only the open door closes it: a tap inside is for taking things out.",
                 "components": [common.sprite(D + "fridge_open.svg", FURNITURE, pivot=[0.5, 0]),
                                common.box([0.9, 5.6], [1.55, 2.95], trigger=True)]},
            ] + [shelf[i] for i in range(3)]}


CUPBOARD_SCALE = 0.6  # 320 x 420 px
CUPBOARD_Y = 1.85


def cupboard_y(px):
    return round((420 - px) * CUPBOARD_SCALE / 100, 3)


def wall_cupboard():
    xs = [[-0.4, 0], [0.4, 0]]
    upper = common.area("Cupboard Top Shelf", [0, cupboard_y(194)], [1.5, 0.9], xs, INSIDE,
                        group="kitchen_shelves", offset=[0, 0.45])
    lower = common.area("Cupboard Bottom Shelf", [0, cupboard_y(366)], [1.5, 0.9], xs, INSIDE,
                        group="kitchen_shelves", offset=[0, 0.45])
    upper["children"][0]["children"] = [pouring_glass(2, INSIDE)]
    lower["children"][1]["children"] = [food("Kitchen Cake", "cake_slice.svg", [150, 130], 0.4, INSIDE)]
    return {"name": "Kitchen Wall Cupboard", "position": [FRIDGE_X - 0.16, CUPBOARD_Y],
            "//": "A tap on the closed door opens it; a tap on the open door closes it.",
            "components": [{"type": "LockerObject", "fields": {
                "isAngleBased": False, "isToHideAlsoWhenClosed": True,
                "OpenStateImage": "./Door Open", "CloseStateImage": "./Door Closed",
                "arrayOfAreaUnderConsidration": ["./Cupboard Top Shelf", "./Cupboard Bottom Shelf"],
                "openingSound": SOUND_OPEN, "closingSound": SOUND_CLOSE}}],
            "children": [
                picture(D + "cupboard_body.svg", CUPBOARD_SCALE, FURNITURE, name="Body"),
                upper, lower,
                picture(D + "cupboard_door_closed.svg", CUPBOARD_SCALE, FRONT, name="Door Closed",
                        position=(0, cupboard_y(380))),
                dict(picture(D + "cupboard_door_open.svg", CUPBOARD_SCALE, FRONT, pivot=(1.0, 0.0), name="Door Open",
                             position=(round((10 - 160) * CUPBOARD_SCALE / 100, 3), 0.12)), active=False),
            ]}


# ---------------------------------------------------------------- counter, drinks and fruit

COUNTER_X = -12.45
COUNTER_TOP_Y = 1.38  # the worktop's surface above the floor (the picture is 480 x 150 px)
COUNTER_POINTS = [[-1.3, 0], [-0.65, 0], [0.0, 0], [0.62, 0]]
BOTTLE_XS = [-2.1, -1.75]
BASKET_X = 1.55


def fruit_basket():
    pool = []
    for i, (kind, art, size, scale) in enumerate([("Apple", "apple.svg", [100, 110], 0.4),
                                                  ("Banana", "banana.svg", [170, 90], 0.4),
                                                  ("Apple", "apple.svg", [100, 110], 0.4),
                                                  ("Banana", "banana.svg", [170, 90], 0.4)]):
        fruit = food(f"Basket {kind} {i + 1}", art, size, scale, COUNTER_TOP)
        fruit["position"] = [0, 0.4]
        pool.append(fruit)
    return {"name": "Fruit Basket", "position": [BASKET_X, COUNTER_TOP_Y],
            "//": "A tap puts the next piece of fruit into the finger; after the last one it starts over.",
            "components": [common.box([1.4, 0.8], [0, 0.4]),
                           {"type": "ObjectGenerator", "fields": {
                               "arrayOfObjectsHolding": [f"./{f['name']}" for f in pool],
                               "isObjectToHideAutoAtStart": True, "isObjectPickWhenClick": True,
                               "instantiationPoint": "./Hand Out", "tappingSound": SOUND_BASKET}}],
            "children": [picture(D + "fruit_basket.svg", 0.5, COUNTER_TOP + 2, name="Basket Picture"),
                         {"name": "Hand Out", "position": [0, 0.9]}] + pool}


def counter():
    # Low enough to stay clear of the bottles' caps.
    top = common.area("Counter Top", [0, COUNTER_TOP_Y], [4.7, 0.6], COUNTER_POINTS, COUNTER_TOP, group="counter",
                      offset=[0, 0.3])
    top["children"][1]["children"] = [pouring_glass(1, COUNTER_TOP)]
    bottles = []
    for i, x in enumerate(BOTTLE_XS):
        b = bottle(i + 1, COUNTER_TOP)
        b["position"] = [x, COUNTER_TOP_Y]
        bottles.append(b)
    return {"name": "Kitchen Counter", "position": [COUNTER_X, FLOOR],
            "components": [common.sprite(D + "kitchen_counter.svg", FURNITURE + 2, pivot=[0.5, 0])],
            "children": [ground("Worktop", [0, COUNTER_TOP_Y], 4.7), top, fruit_basket()] + bottles}


# ---------------------------------------------------------------- water dispenser

DISPENSER_X = -9.0
DISPENSER_SCALE = 0.6  # 300 x 580 px
LEVER_NAME = "DiningWaterLever"
WATER_NAME = "DiningGlassWater"


def dispenser_at(x_px, y_px):
    return [round((x_px - 150) * DISPENSER_SCALE / 100, 3), round((580 - y_px) * DISPENSER_SCALE / 100, 3)]


def water_dispenser():
    tray = dispenser_at(150, 440)
    spout = dispenser_at(150, 304)
    water_glass = glass(WATER_NAME, "liquid_water.svg", INSIDE - 2,
                        {"type": "FillGlassScript", "fields": {"maxHeightForLiquid": LIQUID_FULL, "liquidOffset": 0.01}},
                        sound=SOUND_POUR, ident="kitchen_water_glass")
    tap = common.area("Water Tap", tray, [1.0, 0.9], [[0, 0]], INSIDE - 2, offset=[0, 0.45],
                      extra_components=[{"type": "WaterPouringScript", "fields": {
                          "waterType": f"../{LEVER_NAME}", "runningWater": "../Running Water"}}],
                      point_children={0: [water_glass]})
    tap["id"] = "kitchen_tap"
    lever = {"name": LEVER_NAME, "position": dispenser_at(205, 200), "scale": [0.7, 0.7],
             "//": "Each tap flips the water on or off; the picture and the running water follow it.",
             "//store": True,
             "components": [common.sprite(D + "water_lever.svg", INSIDE - 3),
                            common.box([1.0, 1.0]),
                            {"type": "DispenserLeverScript", "fields": {"glassChild": "../Water Tap"}},
                            {"type": "StateChangerObject", "fields": {
                                "isSpriteBased": True, "tappingSound": SOUND_CLICK,
                                "arrayOfSpritesToChangeWith": [D + "water_lever_open.svg", D + "water_lever.svg"]}},
                            {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["../Running Water"]}}]}
    stream = {"name": "Running Water", "position": spout, "active": False,
              "components": [common.sprite(D + "liquid_water.svg", INSIDE - 3, pivot=[0.5, 1.0], drawMode="Sliced",
                                           size=[0.1, round(spout[1] - tray[1], 3)])]}
    return {"name": "Water Dispenser", "position": [DISPENSER_X, FLOOR],
            "children": [picture(D + "water_dispenser.svg", DISPENSER_SCALE, FURNITURE), lever, stream, tap]}


def build():
    # Furniture stands at the top of the room: a room opened again gives every saved object its saved
    # parent, and a parent the room does not save (a wrapper around the corner) counts as none.
    return {"objects": [fridge(), wall_cupboard(), counter(), water_dispenser()], "camera_children": []}
