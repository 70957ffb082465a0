"""The grown-up gate (prefabs/GrownUpGate.json): the pop-up that GrownUpGate::RunAfterGate makes in a
scene the first time something there asks to leave the game. Positions and sizes are reference pixels
of the 1920 x 1080 canvas (a 1280 x 720 screen shows them at two thirds)."""

from ..outputs import json_text, module_file

PREFAB = "GrownUpGate"
GATE = "/#GrownUpGate"  # the gate's component, on the prefab's root
KEY = 130  # the pad's keys: 87 px on a 1280 x 720 screen
KEY_STEP = 150  # centre to centre
INK = "#3a2e4f"  # the art's outline colour
INK_ON_DARK = "#ffffff"


def rect(size):
    return {"type": "RectTransform", "fields": {"size": list(size)}}


def text(name, position, size, value, font_size, colour=INK):
    """A text in the game's own font (a Text without a font), never a touch target."""
    return {"name": name, "position": list(position),
            "components": [rect(size),
                           {"type": "Text", "fields": {"text": value, "fontSize": font_size, "color": colour,
                                                       "alignment": "MiddleCenter", "raycastTarget": False}}]}


def picture(name, position, size, sprite):
    return {"name": name, "position": list(position),
            "components": [rect(size), {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}


def button(name, position, size, sprite, operation, argument=None):
    binding = {"target": GATE, "operation": operation}
    if argument is not None:
        binding["argument"] = argument
    return {"name": name, "position": list(position),
            "components": [rect(size),
                           {"type": "Image", "fields": {"sprite": sprite}},
                           {"type": "Button", "fields": {"onClick": [binding]}}]}


def digit_key(digit, position):
    key = button(f"Key {digit}", position, (KEY, KEY), "art/gate/key.svg", "TypeDigit", digit)
    key["children"] = [text("Label", (0, 4), (KEY, KEY), str(digit), 72)]
    return key


def number_pad():
    """1 2 3 / 4 5 6 / 7 8 9 / delete 0 confirm, as on a telephone."""
    keys = [digit_key(row * 3 + column + 1, (KEY_STEP * (column - 1), KEY_STEP * (1.5 - row)))
            for row in range(3) for column in range(3)]
    bottom = -1.5 * KEY_STEP
    keys += [button("Delete", (-KEY_STEP, bottom), (KEY, KEY), "art/gate/delete_key.svg", "DeleteDigit"),
             digit_key(0, (0, bottom)),
             button("Confirm", (KEY_STEP, bottom), (KEY, KEY), "art/gate/confirm_key.svg", "ConfirmAnswer")]
    return {"name": "NumberPad", "position": [330, -60], "children": keys}


def task_panel():
    answer_box = picture("AnswerBox", (0, -135), (300, 140), "art/gate/answer_box.svg")
    answer_box["children"] = [text("AnswerText", (0, -2), (280, 130), "", 90)]
    return {"name": "TaskPanel", "position": [-260, 0],
            "children": [text("Prompt", (0, 190), (600, 60), "To go on, answer:", 44),
                         text("TaskText", (0, 90), (600, 120), "", 100),
                         text("TaskWords", (0, -5), (600, 60), "", 44),
                         answer_box,
                         text("MessageText", (0, -275), (620, 60), "", 36)]}


def lock_panel():
    return {"name": "LockPanel", "active": False, "position": [0, -70],
            "children": [picture("Lock", (0, 90), (240, 280), "art/gate/lock.svg"),
                         text("Caption", (0, -110), (1000, 60), "Too many wrong answers.", 44),
                         text("CountdownText", (0, -190), (1000, 70), "", 56)]}


def gate():
    panel = {"name": "Panel", "position": [0, -10],
             "components": [rect((1240, 820)), {"type": "Image", "fields": {"sprite": "art/gate/panel.svg"}}],
             "children": [text("Title", (0, 325), (800, 90), "For grown-ups", 56, INK_ON_DARK),
                          button("CloseButton", (530, 325), (120, 120), "art/common/close_button.svg",
                                 "CloseButtonPressed"),
                          task_panel(),
                          number_pad(),
                          lock_panel()]}
    backdrop = {"// ": "Dims what is under the gate and takes every touch that misses the panel.",
                "name": "Backdrop",
                "components": [rect((4000, 1400)), {"type": "Image", "fields": {"color": [0.16, 0.12, 0.23, 0.7]}}]}
    fields = {"popUp": "/PopUp",
              "taskPanel": "/PopUp/Panel/TaskPanel",
              "numberPad": "/PopUp/Panel/NumberPad",
              "lockPanel": "/PopUp/Panel/LockPanel",
              "taskText": "/PopUp/Panel/TaskPanel/TaskText",
              "taskWords": "/PopUp/Panel/TaskPanel/TaskWords",
              "answerText": "/PopUp/Panel/TaskPanel/AnswerBox/AnswerText",
              "messageText": "/PopUp/Panel/TaskPanel/MessageText",
              "countdownText": "/PopUp/Panel/LockPanel/CountdownText",
              "keySource": "/#AudioSource",
              "keySound": "sounds/button_click.wav",
              "wrongAnswersToLock": 3,
              "lockSeconds": 60}
    return {"name": PREFAB,
            # In front of every other canvas: the gate may open over any pop-up.
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 1000}},
                           {"type": "AudioSource"},
                           {"type": "GrownUpGate", "fields": fields}],
            "children": [{"name": "PopUp", "active": False, "children": [backdrop, panel]}]}


def build():
    return {f"prefabs/{PREFAB}.json": json_text(gate(), 1, "make-grown-up-gate", module_file(__name__))}
