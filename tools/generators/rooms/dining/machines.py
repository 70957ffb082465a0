"""The dining room's machines corner (x +11 to +18): a coin jar on a side table, a candy machine with a
crank and a vending machine with a button. Coins lie about; one in a machine's slot switches its
dispenser on for one go.

Objects marked "//link" are where coins go during play (the jar's slots, the machines' coin
positions) and the objects above them: the room saver must keep their parent links, or a coin put
in a slot comes back without its slot.

Furniture roots are never scaled: their pictures sit on scaled children, so the coins, candies and
cans kept under them are drawn at their own size. Items are sized for the floor (scale 1 there; the
room shrinks them as they go up the wall), so their pictures are scaled children too."""

from . import common

COIN = "art/common/coin.svg"
COIN_SIZE = 0.4  # world units at floor scale
COINS = 8  # in the room: two in the jar and six lying about
SOUND_COIN_PICK = "sounds/coin_clink.wav"
SOUND_COIN_IN = "sounds/coin_drop.wav"
SOUND_LID = "sounds/cap_pop.wav"
SOUND_CRANK = "sounds/candy_crank.ogg"
SOUND_BEEP = "sounds/vending_beep.wav"
SOUND_HINT = "sounds/coin_hint.wav"

FURNITURE_ORDER = 5
# Where the room's own table, plates and mouths are (their owners fill these groups).
FOOD_AREAS = ["@plates", "@table", "@mouths", "@hands"]


def picture(path, scale, order, pivot=None, layer="Default", name="Picture", position=(0, 0)):
    """A picture on its own object, scaled there so nothing kept beside it is scaled with it."""
    return {"name": name, "position": list(position), "scale": [scale, scale],
            "components": [common.sprite(path, order, pivot=pivot, layer=layer)]}


def prop_item(name, position, art, scale, size_px, areas, order, tap=common.SOUND_PICK, tag=None, layer="Default",
              centred=False, extra_components=(), **fields):
    """A draggable item standing on its base (or `centred` on its position): collider on the root,
    picture on a scaled child."""
    w, h = size_px[0] * scale / 100, size_px[1] * scale / 100
    entry = {"name": name, "position": list(position),
             "components": [common.box([w, h], None if centred else [0, h / 2]), common.item(areas, tap=tap, **fields)]
             + list(extra_components),
             "children": [picture(art, scale, order, pivot=[0.5, 0.5] if centred else [0.5, 0], layer=layer)]}
    if tag:
        entry["tag"] = tag
    return entry


def coin(name, position, order, layer="Default", **fields):
    """A coin standing on its edge; it goes on the table or falls to whatever is below it."""
    return prop_item(name, position, COIN, COIN_SIZE / 0.9, [90, 90], ["@table", "@hands"], order, tap=SOUND_COIN_PICK,
                     tag="coin", layer=layer, placed=SOUND_COIN_PICK, **fields)


class Drawing:
    """Turns pixel positions on a picture standing on its base into local offsets from that base."""

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale

    def at(self, x, y):
        return [round((x - self.width / 2) * self.scale / 100, 3), round((self.height - y) * self.scale / 100, 3)]

    def size(self, w, h):
        return [round(w * self.scale / 100, 3), round(h * self.scale / 100, 3)]


def coin_positions(step):
    """Where a machine keeps the coins it took, `step` apart upwards: one place for every coin in the
    room, so a machine is never full. No coin resting there may reach the slot's box above."""
    return [{"name": f"Position{i}", "position": [0, round(step * i, 3)], "//link": True} for i in range(COINS)]


def coin_slot(machine, position, size, trigger, indicator_sprite, note=None):
    """The slot of a coin machine ("Candy", "Vending"): a coin touching its box is taken into the machine's
    coins; `trigger` is the part the coin switches on, `indicator_sprite` what the indicator then shows."""
    slot = {"name": f"{machine} Coin Slot", "position": position}
    if note:
        slot["//"] = note
    slot["components"] = [common.box(size),
                          {"type": "Rigidbody2D", "fields": {"constraints": "FreezeAll"}},
                          {"type": "CandyMachineHandler", "fields": {
                              "machine": [trigger], "coinObject": f"../{machine} Coins",
                              "backObject": f"../{machine} Machine Body", "coinSound": SOUND_COIN_IN,
                              "indicator": f"../{machine} Indicator", "indicatorSprite": indicator_sprite}}]
    return slot


def coin_hint(machine, control, box_size, box_offset):
    """The machine's body answers a tap: it wiggles the dispense control and, while no coin is in,
    points at the coin slot (CoinHintScript). Its box covers the part that looks touchable (the
    globe of sweets, the window of goods, the control) and stops above the tray, so what the machine
    hands out is picked as easily as anything else."""
    return [common.box(box_size, box_offset),
            {"type": "CoinHintScript", "fields": {
                "coinArea": f"../{machine} Coin Slot", "control": f"../{control}", "pointer": f"../{machine} Hint Arrow",
                "hintSound": SOUND_HINT}}]


def hint_arrow(machine, slot, order):
    """Hidden until a hint shows it, just above the coin slot at `slot`, pointing down at it."""
    return {"name": f"{machine} Hint Arrow", "position": [slot[0], round(slot[1] + 0.35, 3)], "scale": [0.6, 0.6],
            "components": [common.sprite("art/common/hint_arrow.svg", order, pivot=[0.5, 0])]}


def ground(name, position, width):
    """A surface items stand on: the object's height is the surface, its box hangs below it."""
    return {"name": name, "tag": "Ground", "position": list(position),
            "components": [common.box([width, 0.2], [0, -0.1])]}


# ---------------------------------------------------------------- coin jar on its side table

TABLE_X = 12.05
TABLE_SCALE = [1.1, 0.8]
TABLE_TOP_Y = round(common.FLOOR_Y + 186 * TABLE_SCALE[1] / 100, 3)  # the top board's surface, 14 px down
JAR_X = 11.6
JAR = Drawing(240, 300, 0.5)
LID = Drawing(170, 60, 0.5)
# The lid sits on the neck (y 40 of the jar drawing) by its bottom edge (y 54 of its own, 24 below centre).
OPENING = [0, JAR.at(0, 40)[1] + LID.size(0, 24)[1]]
JAR_SLOTS = [(-0.32, 0.28), (0.02, 0.25), (0.34, 0.29), (-0.2, 0.56), (0.16, 0.55), (-0.02, 0.82)]
JAR_BACK_ORDER, JAR_FRONT_ORDER = 10, 20


def coin_jar():
    slots = []
    for i, p in enumerate(JAR_SLOTS):
        slot = {"name": f"Slot{i}", "position": list(p), "//link": True}
        if i < 2:
            slot["children"] = [coin(f"Jar Coin {i + 1}", [0, 0], JAR_BACK_ORDER + 1, layer="Default_Layer",
                                     isAllowToDrag=False)]
        slots.append(slot)
    # Centred on the opening: that is where the jar seats it when it is put back.
    lid = prop_item("Jar Lid", OPENING, "art/dining/coin_jar_lid.svg", LID.scale, [160, 50], [], JAR_FRONT_ORDER + 1,
                    tag="lid", layer="Default_Layer", tap=SOUND_LID, centred=True, isAllowToDrag=False,
                    extra_components=[{"type": "LidHandler", "fields": {
                        "coinObject": "#jar_slots", "colliderArea": "#jar_opening", "lidSound": SOUND_LID}}])
    opening = {"name": "Jar Opening", "id": "jar_opening", "active": False, "position": OPENING,
               "//": "Reaches well above the neck, so a coin brought from above touches it while still above.",
               "components": [common.box([JAR.size(140, 0)[0], 0.5], [0, 0.2]),
                              {"type": "JarHandler", "fields": {
                                  "coinObject": "#jar_slots", "frontObject": "../Jar Front",
                                  "backObject": "../Jar Back", "lidSound": SOUND_LID}}]}
    return {"name": "Coin Jar", "position": [JAR_X, TABLE_TOP_Y], "//link": True, "children": [
        picture("art/dining/coin_jar_back.svg", JAR.scale, JAR_BACK_ORDER, pivot=[0.5, 0], layer="Default_Layer",
                name="Jar Back"),
        {"name": "Coin Slots", "id": "jar_slots", "//link": True, "children": slots},
        picture("art/dining/coin_jar_front.svg", JAR.scale, JAR_FRONT_ORDER, pivot=[0.5, 0], layer="Default_Layer",
                name="Jar Front"),
        opening,
        lid,
    ]}


def side_table():
    return {"name": "Side Table", "tag": "Ground", "position": [TABLE_X, TABLE_TOP_Y], "scale": TABLE_SCALE,
            "components": [common.sprite("art/dining/side_table.svg", FURNITURE_ORDER, pivot=[0.5, 0.93]),
                           common.box([1.7, 0.3], [0, -0.15])]}


# ---------------------------------------------------------------- candy machine

CANDY_X = 14.1
CANDY = Drawing(260, 520, 0.75)
CANDY_SCALE = 0.6
CANDY_SLOT = [0, 1.96]


def candy_machine():
    body_order = FURNITURE_ORDER
    candies = []
    for i in range(6):
        n = i % 3 + 1
        candies.append(prop_item(f"Candy {i + 1}", CANDY.at(130, 438), f"art/dining/candy_{n}.svg", CANDY_SCALE,
                                 [110, 60], FOOD_AREAS, common.floor_order(), tap=common.SOUND_PICK))
    crank = {"name": "Candy Crank", "position": CANDY.at(200, 300),
             "//": "Switched on by a coin in the slot; a turn hands out the next candy and switches it off.",
             "components": [common.sprite("art/dining/candy_machine_crank.svg", body_order + 2),
                            common.box([0.7, 0.7], enabled=False),
                            {"type": "CandyGeneratorHandler", "fields": {"coinArea": "../Candy Coin Slot"}},
                            {"type": "ObjectGenerator", "fields": {
                                "arrayOfObjectsHolding": [f"../Candy Pool/Candy {i + 1}" for i in range(6)],
                                "isObjectToHideAutoAtStart": True, "instantiationPoint": "../Candy Tray",
                                "isGenerateInfinite": True, "tappingSound": SOUND_CRANK}}],
             "scale": [CANDY.scale, CANDY.scale]}
    # A coin held over the slot's plate touches the box; the coins it took rest at the plate's foot,
    # all in one place, just below it.
    slot_area = coin_slot("Candy", CANDY_SLOT, [0.5, 0.58], "../Candy Crank",  # 1.67 to 2.25 above the floor
                          "art/dining/candy_indicator_on.svg")
    coins = {"name": "Candy Coins", "position": CANDY.at(130, 355), "//link": True,
             "children": coin_positions(0)}
    return {"name": "Candy Machine", "position": [CANDY_X, common.FLOOR_Y], "//link": True,
            "children": [
                dict(picture("art/dining/candy_machine.svg", CANDY.scale, body_order, pivot=[0.5, 0],
                             name="Candy Machine Body"),
                     # In the picture's own units: from its foot (y 520) up, the globe, the slot and the crank.
                     components=[common.sprite("art/dining/candy_machine.svg", body_order, pivot=[0.5, 0])]
                     + coin_hint("Candy", "Candy Crank", [2.4, 3.4], [0, 3.5])),
                hint_arrow("Candy", CANDY_SLOT, body_order + 3),
                {"name": "Candy Pool", "children": candies},
                ground("Candy Tray", CANDY.at(130, 438), CANDY.size(64, 0)[0]),
                picture("art/dining/candy_indicator_off.svg", CANDY.scale, body_order + 2, name="Candy Indicator",
                        position=CANDY.at(62, 300)),
                coins, slot_area, crank]}


# ---------------------------------------------------------------- vending machine

VENDING_X = 16.55
VENDING = Drawing(380, 640, 0.75)


def vending_machine():
    body_order = FURNITURE_ORDER
    goods = []
    for i in range(4):
        if i % 2 == 0:
            goods.append(prop_item(f"Vending Can {i // 2 + 1}", VENDING.at(150, 522), "art/dining/vending_can.svg",
                                   0.6, [70, 120], ["@table", "@mouths", "@hands"], common.floor_order()))
        else:
            goods.append(prop_item(f"Vending Snack {i // 2 + 1}", VENDING.at(230, 522),
                                   "art/dining/vending_snack.svg", 0.5, [110, 140], FOOD_AREAS,
                                   common.floor_order()))
    button = {"name": "Vending Button", "position": VENDING.at(315, 290),
              "//": "Switched on by a coin in the slot; a press hands out a can or a snack and switches it off.",
              "components": [common.sprite("art/dining/vending_button.svg", body_order + 2),
                             common.box([0.7, 0.7], enabled=False),
                             {"type": "VendingMachineHandler", "fields": {
                                 "machine": ["."], "coinArea": "../Vending Coin Slot",
                                 "indicator": "../Vending Indicator",
                                 "indicatorSprite": "art/dining/vending_indicator_used.svg"}},
                             {"type": "ObjectGenerator", "fields": {
                                 "arrayOfObjectsHolding": [f"../Vending Pool/{g['name']}" for g in goods],
                                 "isObjectToHideAutoAtStart": True, "instantiationPoint": "../Vending Tray",
                                 "isGenerateInfinite": True, "tappingSound": SOUND_BEEP}}],
              "scale": [VENDING.scale, VENDING.scale]}
    slot_area = coin_slot("Vending", VENDING.at(315, 67), VENDING.size(80, 56), "../Vending Button",
                          "art/dining/vending_indicator_ready.svg",
                          note="Above where the coins rest, so a coin already in never touches it again.")
    coins = {"name": "Vending Coins", "position": VENDING.at(315, 170), "//link": True,
             "children": coin_positions(0.012)}
    return {"name": "Vending Machine", "position": [VENDING_X, common.FLOOR_Y], "//link": True,
            "children": [
                dict(picture("art/dining/vending_machine.svg", VENDING.scale, body_order, pivot=[0.5, 0],
                             name="Vending Machine Body"),
                     # In the picture's own units: the window of goods and the button panel, above the tray.
                     components=[common.sprite("art/dining/vending_machine.svg", body_order, pivot=[0.5, 0])]
                     + coin_hint("Vending", "Vending Button", [3.6, 4.2], [0, 4.2])),
                hint_arrow("Vending", VENDING.at(315, 67), body_order + 3),
                {"name": "Vending Pool", "children": goods},
                ground("Vending Tray", VENDING.at(190, 522), VENDING.size(236, 0)[0]),
                picture("art/dining/vending_indicator_used.svg", VENDING.scale, body_order + 2,
                        name="Vending Indicator", position=VENDING.at(315, 200)),
                coins, slot_area, button]}


# ---------------------------------------------------------------- loose coins

def loose_coins():
    on_table = [(12.45, TABLE_TOP_Y), (12.8, TABLE_TOP_Y)]
    on_floor = [(11.25, -3.35), (12.75, -3.3), (13.95, -3.75), (15.3, -3.7)]
    out = []
    for i, (x, y) in enumerate(on_table + on_floor, 1):
        order = common.floor_order(y)
        out.append(coin(f"Coin {i}", [x, round(y, 3)], order))
    return out


def build():
    return {"objects": [side_table(), coin_jar(), candy_machine(), vending_machine()] + loose_coins(),
            "camera_children": []}
