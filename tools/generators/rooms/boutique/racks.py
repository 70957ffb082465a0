"""The fittings both sides of the shop have, one of each per side: a clothes rack with its two arrow
buttons (one garment shown at a time), the shelves with folded clothes, and the changing room with its
curtain, a garment on the hook behind it that the curtain locks while it is drawn, and a mirror."""

from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

RACK_H = 4.8
RAIL_Y = FLOOR + RACK_H - 0.3  # where a garment's hanger hooks on the rack
SHELF_BOARDS = (1.2, 2.6, 4.0)  # the boards' surfaces below the shelves' top (the picture is 4.4 high)
SHELVES_H = 4.4


def side(female):
    return "Women" if female else "Men"


def arrow(name, rack, direction, x):
    script = "FemaleClothesChangingScript" if rack.startswith("/Women") else "MaleClothesChangingScript"
    art = "arrow_right.svg" if direction == 1 else "arrow_left.svg"
    return {"name": name, "position": [x, 1.1], "scale": [0.75, 0.75],
            "components": [common.sprite(ART + art, common.FRONT_ORDER, pivot=[0.5, 0.5]), common.box([1.6, 1.6]),
                           {"type": script, "fields": {"clothesParentList": [f"{rack}/Garments"], "direction": direction,
                                                       "tapSound": common.SOUND_HANGER}}]}


def rack(female, x, shown):
    """A rack at x showing the garments `shown` (numbers 1 to 5) in that order, the first one out."""
    name = f"/{side(female)} Rack"
    h = common.UNFOLDED[female][1] / 100
    garments = [common.garment(f"{side(female)} Rack Garment {n}", female, n, active=i == 0) for i, n in enumerate(shown)]
    for g in garments:
        g["position"] = [0, round(RAIL_Y - FLOOR - h / 2 + 0.05, 3)]
    return {"name": name[1:], "position": [x, FLOOR],
            "children": [common.picture(ART + ("rack_women.svg" if female else "rack_men.svg"), common.FITTING_ORDER + 20),
                         {"name": "Garments", "children": garments},
                         arrow("Previous Arrow", name, 0, -1.05), arrow("Next Arrow", name, 1, 1.05)]}


def shelves(female, x, folded):
    """Shelves at x with the folded garments `folded`, one on each board from the top."""
    prefix = side(female)
    boards = []
    for i, (surface, n) in enumerate(zip(SHELF_BOARDS, folded)):
        y = round(SHELVES_H - surface, 3)
        piece = common.garment(f"{prefix} Folded {n}", female, n, folded=True)
        boards.append(common.place(f"Board {i + 1}", [0, y], [2.4, 1.0], [[0, 0.42]], common.HELD_ORDER, "hangers",
                                   offset=[0, 0.4], sounds=(common.SOUND_CLOTH,), point_children={0: [piece]}))
    return {"name": f"{prefix} Shelves", "position": [x, FLOOR],
            "children": [common.picture(ART + "shelves.svg", common.FITTING_ORDER)] + boards}


def booth(female, x, n):
    """The changing room at x, garment n on the hook inside, behind the curtain."""
    prefix = side(female)
    colour = "women" if female else "men"
    h = common.UNFOLDED[female][1] / 100
    hook_y = 4.55
    piece = common.garment(f"{prefix} Booth Garment {n}", female, n)
    hook = common.place("Booth Hook", [0, hook_y], [1.4, 1.6], [[0, round(-h / 2 + 0.15, 3)]], common.HELD_ORDER,
                        "hangers", offset=[0, -0.6], sounds=(common.SOUND_HANGER,), point_children={0: [piece]})
    hook["children"].insert(0, common.picture(ART + "hook.svg", common.FITTING_ORDER + 10, pivot=[0.5, 0.8]))
    handler = "CurtainHandlerForWomen" if female else "CurtainHandler"
    curtain = {"name": "Curtain", "position": [0, 2.72],
               "//": "Drawn, it locks the garment behind it; gathered, it frees it a moment later.",
               "components": [common.box([4.78, 5.16]),
                              {"type": handler, "fields": {"clothes": [f"/{prefix} Changing Room/Booth Hook/Point0/{piece['name']}"]}},
                              {"type": "CurtainLookScript", "fields": {"closedLook": "./Closed", "openLook": "./Open",
                                                                       "curtainSound": "sounds/curtain_swish.wav"}}],
               "children": [{"name": "Closed", "components": [common.sprite(f"{ART}curtain_{colour}_closed.svg", common.CURTAIN_ORDER, pivot=[0.5, 0.5])]},
                            {"name": "Open", "position": [-1.94, 0], "active": False,
                             "components": [common.sprite(f"{ART}curtain_{colour}_open.svg", common.CURTAIN_ORDER, pivot=[0.5, 0.5])]}]}
    return {"name": f"{prefix} Changing Room", "position": [x, FLOOR - 0.1],
            "children": [common.picture(f"{ART}booth_{colour}.svg", common.FITTING_ORDER - 10), hook, curtain]}


def mirror(name, x):
    """A standing mirror that twinkles when it is tapped."""
    return {"name": name, "position": [x, FLOOR],
            "components": [common.sprite(ART + "mirror_standing.svg", common.FITTING_ORDER + 30, pivot=[0.5, 0.0]),
                           common.box([1.5, 3.4], [0, 1.8]),
                           common.tap_answer("sounds/twinkle.wav", f"/{name}/Twinkle")],
            "children": [common.sparkles("Twinkle", [0, 2.4])]}
