"""The window corner (x -18 to -10.5): the big shop window on the street (drawn in the background), plants
and a vase on the floor and the sill, and a grown-up customer."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y
SILL_Y = -0.7  # the window box's top in the background picture (y 610 of 1080 px)

AREAS = ["@shelves", "@tables", "@hands"]


def sill():
    """Things stand on the window box."""
    # Its right end is behind the flower stand: the places stop before it.
    sill_place = common.place("Window Sill", [-11.7, SILL_Y], [8.8, 1.2], [-3.6, -1.8, 0.0], 420, "shelves", SILL_Y,
                              offset=[0, 0.5], isManualMode=True,
                              point_children={0: [common.item("Window Cactus", f"{ART}cactus.svg", (110, 170), 420, AREAS)],
                                              1: [common.item("Window Plant", f"{ART}plant_2.svg", (130, 200), 420, AREAS)]})
    return [common.ground("Window Sill Top", [-11.7, SILL_Y], 8.8), sill_place]


def floor_things():
    def thing(name, art, size, x):
        entry = common.item(name, f"{ART}{art}.svg", size, common.floor_order(), AREAS)
        entry["position"] = [x, FLOOR]
        return entry
    return [thing("Big Plant", "plant_1", (140, 190), -17.3), thing("Floor Vase", "vase_2", (140, 220), -16.0)]


def build():
    customer = common.character("Man", "MaleCharacter 1", [-12.6, -3.8], base_order=common.floor_order(-3.8))
    return {"objects": sill() + floor_things() + [customer], "camera_children": []}
