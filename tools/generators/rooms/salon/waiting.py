"""The waiting corner (x -18 to -7.6): the elevator up to the salon's upper floor, a flowering plant, the
waiting sofa (children from the bar may sit on it), the coffee table with magazines and a cup of tea, a
plant and the wall lamps.

The elevator's door answers a tap only once the activity allows it (the salon's controller switches its
collider on); a character dropped into the open cabin rides up and away to the town map."""

from . import common, hair

ART = common.ART

ELEVATOR_X = -16.3
SOFA_X = -10.8
SOFA_BOTTOM = -3.4
SOFA_ORDER = common.floor_order(SOFA_BOTTOM)
TABLE_Y = -4.6
TABLE_ORDER = common.floor_order(TABLE_Y)
CABIN = "/Elevator/Cabin"


def elevator():
    frame_order = common.floor_order(-3.3) - 40
    # In front of the frame and of a rider in the cabin.
    door = lambda side, x, pivot: {"name": f"{side} Door", "position": [x, 0],  # noqa: E731
                                   "components": [common.sprite(ART + "elevator_door.svg", frame_order + 50,
                                                                pivot=[pivot, 0])]}
    return {"name": "Elevator", "position": [ELEVATOR_X, -3.3],
            "//": "The doors are drawn in front of the cabin's rider, so the rider disappears behind them as they close.",
            "children": [
                common.picture(ART + "elevator_frame.svg", frame_order, name="Frame"),
                {"name": "Cabin", "position": [0, 0.2],
                 "//": "Drops are accepted only while the door is open (ElevatorHandler switches this collider).",
                 "components": [common.box([2.1, 3.6], [0, 1.8], trigger=True),
                                {"type": "PlacingObjectData", "fields": {"arrayOfPoints": ["./Point0"], "isManualMode": True,
                                                                         "sortingOrderOfPlacingObject": frame_order + 10}},
                                {"type": "ElevatorPlacingObjectScript", "fields": {
                                    "elevator": "/Elevator/Elevator Door", "closeElevatorSound": "sounds/car_door_close.wav",
                                    "sofaPlacingObject": "/pedicure (2)/Pedicure Seat#PlacingObjectData",
                                    "chairPlacingObject": "/SofaObject/Hair Seat#PlacingObjectData",
                                    "characterButton": "/Main Camera/Character Panel/Canvas/CharacterButton",
                                    "nextButton": "/Canvas/Next Button"}}],
                 "children": [{"name": "Point0", "position": [0, 0.1]}]},
                {"name": "Elevator Door", "position": [0, 0.2],
                 "//": "Its collider is off until the activity allows the elevator.",
                 "components": [{"type": "Animator", "fields": {"clips": ["animations/shell/close_elevator.json",
                                                                          "animations/shell/open_elevator.json"]}},
                                common.box([2.1, 3.6], [0, 1.8], enabled=False),
                                {"type": "ElevatorHandler", "fields": {
                                    "openElevatorSound": "sounds/elevator_ding.wav",
                                    "closeElevatorSound": "sounds/car_door_close.wav", "placingArea": CABIN}}],
                 "children": [door("Left", -1.05, 0.0), door("Right", 1.05, 1.0)]}]}


def sofa():
    seats = common.area("Sofa Seats", [0, 1.1], [5.6, 2.4], [[-1.8, 0], [0, 0], [1.8, 0]], SOFA_ORDER + 30,
                        group="seats", offset=[0, 0.8], sounds=("sounds/pop.wav",), isManualMode=True,
                        clipToPlay="animations/characters/girl_sit.json")
    return {"name": "Waiting Sofa", "position": [SOFA_X, SOFA_BOTTOM],
            "children": [common.picture(ART + "waiting_sofa.svg", SOFA_ORDER), seats]}


def coffee_table():
    top = 1.26  # the top's surface at y 24 of the 150 px picture
    magazines = [("Magazine Pink", 1), ("Magazine Blue", 2), ("Magazine Green", 3), ("Magazine Yellow", 4)]
    things = {i: [common.item(name, f"magazine_{n}.svg", (120, 150), TABLE_ORDER + 20 + i, ["@tables"],
                              tap="sounds/page_flip.wav", placed="sounds/page_flip.wav")] for i, (name, n) in enumerate(magazines)}
    things[4] = [common.item("Tea Cup", "tea_cup.svg", (110, 80), TABLE_ORDER + 30, ["@tables"], placed="sounds/snap.wav")]
    # The magazines lie fanned out, each a little over the one before.
    place = common.area("Table Places", [0, top], [3.2, 1.6], [[-1.2, 0], [-0.55, 0], [0.1, 0], [0.75, 0], [1.35, 0]],
                        TABLE_ORDER + 20, group="tables", offset=[0, 0.5], isManualMode=True, point_children=things)
    return {"name": "Coffee Table", "position": [SOFA_X, TABLE_Y],
            "children": [common.picture(ART + "coffee_table.svg", TABLE_ORDER), common.ground("Coffee Table Top", [0, top], 3.0),
                         place]}


def plant(name, art, x, y=-3.7, scale=1.0):
    entry = common.item(name, art, (200, 320), common.floor_order(y), [], tap="sounds/leaves_rustle.wav",
                        placed="sounds/leaves_rustle.wav")
    entry["position"] = [x, y]
    if scale != 1.0:
        entry["scale"] = [scale, scale]
    return entry


def lamp(name, x, y):
    return {"name": name, "position": [x, y],
            "//": "Tap to light it; the room keeps it lit.",
            "components": [common.sprite(ART + "wall_lamp_off.svg", 150, pivot=[0.5, 0.5]), common.box([1.2, 1.8]),
                           {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["./Lit"], "tappingSound": "sounds/lamp_on.wav"}}],
            "children": [{"name": "Lit", "active": False,
                          "components": [common.sprite(ART + "wall_lamp_on.svg", 151, pivot=[0.5, 0.5])]}]}


def build():
    objects = [elevator(), plant("Flower Plant", "plant_flowers.svg", -14.3), sofa(), coffee_table()]
    objects += [plant("Green Plant", "plant.svg", 14.0, -3.8, 0.8), lamp("Wall Lamp Left", -8.0, 3.0),
                lamp("Wall Lamp Right", 6.9, 3.4), lamp("Wall Lamp Sofa", -14.4, 3.0), hair.mirror("Sofa Mirror", -12.2, 0.6)]
    return {"objects": objects, "camera_children": []}
