"""The cake bakery: "6. Cake Bakery Scene". The shell of the room is here (camera with the activity
controller and the room's freezer, background, floor, the room's scripts, music, the ways out, the
canvas with the next button and the cake book); each module gives the objects of one corner (cakes: the
cake shelf; counter: the work counter, its shelves and the order's hints; paying: the cash machine and
the register; goods: the oven, the bread shelf, the display case, the baker and the character bar), and
rooms/scene.py puts them together. Also writes the room's animation clip."""

from ...outputs import generated_by, json_text
from ...prefabs import checklist
from .. import popups, ui_effects
from .. import shell as shell_parts
from ..scene import room_scene
from . import cakes, common, counter, goods, paying

SCENE = "6. Cake Bakery Scene"
PARTS = [cakes, counter, paying, goods, popups.settings("bar"), popups.information("bakery", 3),
         ui_effects.ui_effects()]

# The bakery is 36 units wide (the background is 3600 px at 100 px a unit); the view is 19.2 wide.
CAMERA_LIMIT = 18.0 - 9.6

CONTROLLER = "/Main Camera#CakeMakingScript"
TASKS = [common.ART + "task_decorate.svg", common.ART + "task_box.svg", common.GIFT_ART + "task_pay.svg"]
CHARACTER_BUTTON = "/Main Camera/Character Panel/Canvas/CharacterButton"
NEXT_BUTTON = "/Canvas/Next Button"
BOOK = "/Canvas/Cake Book"
PAGE = f"{BOOK}/Page#CakeSelectionScript"

# The hints in the order the guided order uses them.
HINTS = ["#hint_tray", "#hint_cake", "#hint_ribbon", "#hint_flower", "#hint_figure", "#hint_box", "#hint_box_top",
         "#hint_atm", "#hint_register"]


def controller():
    """The order's controller and the room's freezer ride on the main camera: the cake book unfreezes the
    room through the camera's freezer, the checklist through its controller's."""
    fields = checklist.fields("/Main Camera/Checklist", len(TASKS))
    fields.update({
        "characterButton": CHARACTER_BUTTON, "nextButton": NEXT_BUTTON, "tappingSound": "sounds/pop.wav",
        "tray": "#tray", "cakes": [f"#{cakes.cake_name(k)}" for k, _, _ in cakes.CAKES],
        "icing": [f"/Bag Shelf/Bag Shelf Board/Point{i}/icing ({i + 1})" for i in range(len(counter.ICINGS))],
        "ribbons": [f"/Decoration Shelf/Decoration Shelf Board/Point{i}/Ribbon {r.capitalize()}"
                    for i, r in enumerate(counter.RIBBONS)],
        "flowers": [f"/Decoration Shelf/Decoration Shelf Board/Point{i + len(counter.RIBBONS)}/Sugar {f.capitalize()}"
                    for i, f in enumerate(counter.FLOWERS)],
        "figures": [f"/Bag Shelf/Bag Shelf Board/Point{i + len(counter.ICINGS)}/Figure {f.capitalize()}"
                    for i, f in enumerate(counter.FIGURES)],
        "giftBox": "#cake_box", "lid": "#cake_lid", "ribbon": "#box_bow", "atmObject": "#atm", "money": "#dollar",
        "cashRegister": "#cash_register", "itemsToReset": ["#cake_box", "#tray"], "indicators": list(HINTS),
        "catalogueObject": "#catalogue", "atmSound": "sounds/atm_whirr.wav", "cashSound": "sounds/cash_ring.wav"})
    return [{"type": "EnableDisableItems", "fields": {
                 "dragObject": ["@goods"], "characterObject": ["@characters"],
                 "tapObject": ["#catalogue", "#oven_door", "#atm"], "buttons": [CHARACTER_BUTTON]}},
            {"type": "CakeMakingScript", "fields": fields}]


def button(name, position, size, sprite, clicks, active=True):
    entry = {"name": name, "position": list(position),
             "components": [{"type": "RectTransform", "fields": {"size": list(size)}},
                            {"type": "Image", "fields": {"sprite": sprite}},
                            {"type": "Button", "fields": {"onClick": [{"target": t, "operation": o} for t, o in clicks]}}]}
    if not active:
        entry["active"] = False
    return entry


def cake_book():
    """The open book over the room: the page (a tap turns it), the choose button on a cake's page, and a
    close button. The book carries a catalogue script of its own, as the boutique's does, so its close
    button shuts it like a second tap on the catalogue."""
    pages = [common.ART + "book/cover.svg"] + [f"{common.ART}book/{cakes.cake_name(k)}.svg" for k, _, _ in cakes.CAKES]
    page = {"name": "Page",
            "components": [{"type": "RectTransform", "fields": {"size": [620, 700]}},
                           {"type": "Image", "fields": {"sprite": pages[0]}},
                           {"type": "Button", "fields": {"pressedScale": 0.97, "onClick": [
                               {"target": PAGE, "operation": "MouseDown"}, {"target": PAGE, "operation": "MouseUp"}]}},
                           {"type": "CakeSelectionScript", "fields": {
                               "cake": [f"#{cakes.cake_name(k)}" for k, _, _ in cakes.CAKES], "cakeBookSprite": pages,
                               "pageCount": len(pages), "okButton": f"{BOOK}/Choose Button", "book": BOOK,
                               "trayObject": "#tray_area", "pageSound": "sounds/page_flip.wav"}}]}
    return {"name": "Cake Book", "active": False,
            "components": [{"type": "RectTransform", "fields": {"size": [1920, 1080]}},
                           {"type": "Image", "fields": {"sprite": "art/common/fader_pixel.svg", "color": [0, 0, 0, 0.45]}},
                           {"type": "CatalogueScript", "fields": {"catalogueBook": BOOK, "tapSound": "sounds/page_flip.wav"}}],
            "children": [page,
                         button("Turn Arrow", [420, -60], [150, 150], common.ART + "book_arrow.svg",
                                [(PAGE, "MouseDown"), (PAGE, "MouseUp")]),
                         button("Choose Button", [420, -270], [190, 190], common.ART + "choose_button.svg",
                                [(PAGE, "SelectCake")], active=False),
                         button("Close Button", [420, 300], [130, 130], "art/common/close_button.svg",
                                [(f"{BOOK}#CatalogueScript", "OnMouseDown"), (f"{BOOK}#CatalogueScript", "OnMouseUp")])]}


def shell():
    camera = shell_parts.camera(CAMERA_LIMIT, [checklist.instance(CONTROLLER, TASKS)])
    camera["components"] += controller()
    canvas = shell_parts.canvas_with_next_button(CHARACTER_BUTTON, popups.SETTINGS_BUTTON_PATH)
    canvas["children"].append(cake_book())
    return [
        camera,
        shell_parts.background(common.ART + "background.svg"),
        shell_parts.floor(common.GIFT_ART + "floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(BottomYLimit=-2.0, minScaling=common.DRAWN, maxScaling=common.DRAWN),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        canvas,
    ]


def animations():
    wobble = {"name": "Wobble", "length": 1.2, "loop": True, "tracks": [{"path": "", "property": "rotation", "keys": [
        {"time": 0, "value": 0}, {"time": 0.3, "value": 6}, {"time": 0.9, "value": -6}, {"time": 1.2, "value": 0}]}]}
    note = generated_by("make-cake-bakery", "tools/generators/rooms/bakery/")
    return {"animations/bakery/wobble.json": json_text({"//": note, **wobble}, 2)}


def build():
    note = generated_by("make-cake-bakery", "tools/generators/rooms/bakery/")
    scene = room_scene(SCENE, note, shell(), PARTS)
    out = {f"scenes/{SCENE}.json": json_text(scene, 1)}
    out.update(animations())
    return out
