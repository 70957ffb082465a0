"""The salon: "3. Saloon Scene", the town's first building. The shell of the room is here (camera with the
salon's controller, background, floor, the room's scripts, music, the ways out, the pop-ups of the job
booking and the hints); each module gives the objects of one part of the salon (waiting: the elevator, the
sofa corner and the lamps; pedicure: the chair, the foot bath and the polish; reception: the cash machine,
the desk, the printer and the computer; hair: the dryers, the chair, the shower and the shelves;
customers: the two customers and the character bar), and rooms/scene.py puts them together. Also writes
the room's animation clips."""

from ...outputs import generated_by, json_text
from ...prefabs import checklist
from .. import popups, ui_effects
from .. import shell as shell_parts
from ..scene import room_scene
from . import common, customers, hair, pedicure, reception, waiting

SCENE = "3. Saloon Scene"
PARTS = [waiting, pedicure, reception, hair, customers, popups.settings("bar"), popups.information("salon", 3),
         ui_effects.ui_effects()]

# The salon is 36 units wide (the background is 3600 px at 100 px a unit); the view is 19.2 wide.
CAMERA_LIMIT = 18.0 - 9.6

CONTROLLER = "/Main Camera#SaloonScript"
TASKS = [common.ART + "row_pedicure_paid.svg", common.ART + "row_pedicure_done.svg", common.ART + "row_hair_paid.svg",
         common.ART + "row_hair_done.svg"]
CHARACTER_BUTTON = "/Main Camera/Character Panel/Canvas/CharacterButton"
NEXT_BUTTON = "/Canvas/Next Button"
JOBS = ["Pedicure", "Hair Dry And Spa"]
ACTIVITY_BUTTONS = (CHARACTER_BUTTON, NEXT_BUTTON, "/Main Camera/Checklist/Canvas/CheckList Button",
                    "/Main Camera/Checklist/Canvas/CheckList/Close Button")
OWN_POP_UPS = ("/Canvas/Job PopUp/", "/Canvas/Free Job PopUp/", "/Canvas/Already Done/")
JOB_ART = [common.ART + "job_pedicure.svg", common.ART + "job_hair.svg"]

# The hints, in the order they are used: (picture, world position). An arrow says "tap here", a ring
# "bring it here" or "rub here".
ARROW, RING = "hint_arrow.svg", "hint_ring.svg"
HEAD = (hair.CHAIR_X, 0.35)  # the seated man's hair
HINTS = [
    ("Booking", [(ARROW, (reception.COMPUTER_X, 1.1)), (ARROW, (reception.ATM_X, reception.ATM_TOP + 0.2)),
                 (RING, (reception.COMPUTER_X, -0.0)), (ARROW, (reception.PRINTER_X, 0.9))]),
    ("Pedicure", [(RING, (pedicure.CHAIR_X, -1.2)), (RING, (pedicure.CHAIR_X, pedicure.BATH_Y + 0.5))]),
    ("Hair", [(RING, (hair.CHAIR_X, -1.0)), (ARROW, (hair.SHOWER[0] - 0.3, hair.SHOWER[1] + 1.1)), (RING, HEAD),
              (RING, HEAD), (ARROW, (hair.SHOWER[0] - 0.3, hair.SHOWER[1] + 1.1)), (RING, HEAD)]),
]


def hints():
    groups = []
    for g, (name, hints_) in enumerate(HINTS):
        children = []
        for i, (art, at) in enumerate(hints_):
            clip = "hint_bob" if art == ARROW else "hint_pulse"
            children.append({"name": f"{name} Hint {i + 1}", "position": [round(at[0], 3), round(at[1], 3)], "active": False,
                             "components": [{"type": "Animator", "fields": {"clips": [f"animations/salon/{clip}.json"]}}],
                             "children": [common.picture(common.ART + art, 10, name="Arrow" if art == ARROW else "Ring",
                                                         pivot=(0.5, 0.0) if art == ARROW else (0.5, 0.5), layer="Foreground")]})
        groups.append({"name": f"{name} Hints", "children": children})
    return {"name": "Hints", "//": "The controller's three hint groups: booking and payment, the pedicure, the hair job.",
            "children": groups}


def controller_fields():
    fields = checklist.fields("/Main Camera/Checklist", len(TASKS))
    fields.update({
        "characterButton": CHARACTER_BUTTON, "nextButton": NEXT_BUTTON,
        "character": ["/FemaleCharacter 1", "/MaleCharacter 1"],
        "optionPopUp": "/Canvas/Job PopUp", "optionButton": [f"/Canvas/Job PopUp/{j}" for j in JOBS],
        "optionButtonPressed": [False, False],
        "computer": reception.COMPUTER, "computerScreen": reception.COMPUTER + "/Computer Screen",
        "receipt": "/Reception/Receipt", "atmObject": "/Reception/Cash Machine", "money": "/Reception/dollar",
        "pedicurePlacingArea": pedicure.SEAT, "hairDryAndSpaPlacingArea": hair.SEAT, "pedicureArea": "/Foot Bath",
        "pedicureBottle": [f"/Polish Shelf/Polish Places/Point{i}/Polish {c.capitalize()}" for i, c in enumerate(pedicure.POLISH)],
        "showerObject": hair.SHOWER_PATH, "shampooObject": "/Shampoo Shelf/Shampoo Places/Point0/shampoo",
        "dryer": ["/Dryer Hook/Dryer Places/Point0/Dryer Pink", "/Dryer Hook/Dryer Places/Point1/Dryer Blue"],
        "indicatorParent": [f"/Hints/{name} Hints" for name, _ in HINTS],
        "showerSound": "sounds/shower_loop.ogg", "atmSound": "sounds/cash_machine.wav", "cashSound": "sounds/cash_register.wav",
        "activityCompletePopUp": "/Canvas/Already Done",
        "elevator": "/Elevator/Elevator Door", "elevatorPlacingObject": waiting.CABIN,
        "placingObjectToEnable": ["/Waiting Sofa/Sofa Seats"],
    })
    return fields


def camera():
    cam = shell_parts.camera(CAMERA_LIMIT, [checklist.instance(CONTROLLER, TASKS)])
    freezer = {"type": "EnableDisableItems", "fields": {
        "dragObject": ["@items"], "characterObject": ["@characters"],
        "tapObject": ["/Wall Lamp Left", "/Wall Lamp Right", "/Wall Lamp Sofa", "/Hair Mirror", "/Sofa Mirror", "/Reception/Receipt Printer"],
        "buttons": [CHARACTER_BUTTON]}}
    # The controller comes before the camera's own controller: a salon touch holds the camera from its first frame.
    cam["components"][1:1] = [freezer, {"type": "SaloonScript", "fields": controller_fields()}]
    # The rows' pictures are wide cards: shown at their shape, left of the tick.
    panel = "Canvas/CheckList"
    for i in range(len(TASKS)):
        cam["children"][0]["overrides"][f"{panel}/Row{i}/Picture"].update(
            {"position": [-100, 0], "components": {"Image": {"sprite": TASKS[i]}, "RectTransform": {"size": [470, 126]}}})
    return cam


def image(sprite, size, **fields):
    return [{"type": "RectTransform", "fields": {"size": list(size)}}, {"type": "Image", "fields": {"sprite": sprite, **fields}}]


def panel(size):
    return {"name": "Panel", "components": image("art/common/panel.svg", size, type="Sliced", border=[48, 48, 48, 48])}


def job_button(k, target, operation, argument):
    return {"name": JOBS[k], "position": [-270 + 540 * k, 0],
            "components": image(JOB_ART[k], (400, 400)) + [
                {"type": "Button", "fields": {"interactable": False,
                                              "onClick": [{"target": target, "operation": operation, "argument": argument}]}}]}


def canvas():
    guided = {"name": "Job PopUp", "active": False,
              "//": "The guided booking: the two jobs as pictures (a foot and a hair dryer); their names are the receipts' tags.",
              "children": [panel((1200, 620))] + [job_button(k, CONTROLLER, "OptionPressedForJob", k) for k in range(2)]}
    free = {"name": "Free Job PopUp", "active": False,
            "//": "Free play's booking; its fourth child is the cross that closes it without a job.",
            "children": [panel((1200, 620))] + [job_button(k, reception.COMPUTER + "#ComputerSelectionScript",
                                                           "OptionPressed", JOBS[k]) for k in range(2)] + [
                {"name": "Close", "position": [560, 270],
                 "components": image("art/common/close_button.svg", (150, 150)) + [
                     {"type": "Button", "fields": {"interactable": False, "onClick": [
                         {"target": reception.COMPUTER + "#ComputerSelectionScript", "operation": "CancelBooking"}]}}]}]}
    done = {"name": "Already Done", "active": False,
            "//": "A job that is booked already: a big green tick, and the button that closes it.",
            "children": [panel((700, 720)),
                         {"name": "Done Badge", "position": [0, 70], "components": image(common.ART + "done_badge.svg", (380, 380),
                                                                                         raycastTarget=False)},
                         {"name": "Ok", "position": [0, -220], "components": image("art/common/yes_button.svg", (170, 170)) + [
                             {"type": "Button", "fields": {"onClick": [{"target": CONTROLLER, "operation": "OkButtonPressed"}]}}]}]}
    canvas = shell_parts.canvas_with_next_button(CHARACTER_BUTTON, setting_button=popups.SETTINGS_BUTTON_PATH)
    canvas["children"] += [guided, free, done]
    return canvas


def shell():
    return [
        camera(),
        shell_parts.background(common.ART + "background.svg"),
        shell_parts.floor(common.ART + "floor.svg", common.FLOOR_Y),
        shell_parts.room_scripts(minScaling=1.0),
        shell_parts.sound_manager(),
        shell_parts.background_music(),
        shell_parts.screen_fader(),
        shell_parts.back_key(),
        canvas(),
        hints(),
    ]


def clip(name, length, tracks, loop=True):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def keys(pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def animations():
    clips = {
        "hint_bob": clip("HintBob", 0.8, [{"path": "Arrow", "property": "position",
                                           "keys": keys([(0, [0, 0.3]), (0.4, [0, 0]), (0.8, [0, 0.3])])}]),
        "hint_pulse": clip("HintPulse", 1.0, [{"path": "Ring", "property": "scale",
                                               "keys": keys([(0, [1, 1]), (0.5, [1.2, 1.2]), (1.0, [1, 1])])}]),
        # A prop that wants to be picked wobbles on its place.
        "wobble": clip("Wobble", 0.8, [{"path": "", "property": "rotation",
                                        "keys": keys([(0, 0), (0.2, 8), (0.6, -8), (0.8, 0)])}]),
        "note_flutter": clip("NoteFlutter", 1.0, [{"path": "", "property": "rotation",
                                                   "keys": keys([(0, 0), (0.25, 6), (0.75, -6), (1.0, 0)])}]),
        "receipt_wiggle": clip("ReceiptWiggle", 0.6, [{"path": "", "property": "rotation",
                                                       "keys": keys([(0, 0), (0.15, 5), (0.45, -5), (0.6, 0)])}]),
    }
    note = generated_by("make-salon", "tools/generators/rooms/salon/")
    return {f"animations/salon/{name}.json": json_text({"//": note, **c}, 2) for name, c in clips.items()}


def build():
    note = generated_by("make-salon", "tools/generators/rooms/salon/")
    scene = room_scene(SCENE, note, shell(), PARTS)
    # The job pop-ups' buttons are the booking's to free and lock, and the next button, the list's and
    # the bar's the activity's: closing the settings makes every button it holds still usable again,
    # which would free a button the activity keeps locked. The settings leave those be (its backdrop
    # covers them meanwhile); the others it hides on the way home as before.
    for entry in scene["objects"]:
        if entry.get("name") == popups.SETTINGS:
            lists = entry["overrides"][""]["components"]["SettingScript"]
            lists["buttonsToDisable"] = [b for b in lists["buttonsToDisable"] if not b.startswith(OWN_POP_UPS)]
            lists["controlButtons"] = [b for b in lists["controlButtons"]
                                       if not b.startswith(OWN_POP_UPS) and b not in ACTIVITY_BUTTONS]
    out = {f"scenes/{SCENE}.json": json_text(scene, 1)}
    out.update(animations())
    return out
