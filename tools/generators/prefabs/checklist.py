"""The activity checklist: the shared prefab (prefabs/Checklist.json) and the helpers an activity room's
generator uses to put it in its scene with its own rows.

The prefab hangs under the main camera, so the list and its effects ride with the view. It holds a canvas
with the list's button (top left) and the panel, which rests above the screen until the intro brings it
down: its first child is the close button, then up to ROWS rows, each a card whose first child is the tick
mark (scale 0 until ticked; a tick settles at 0.3, a big mark) and whose second child is the task's
picture; a title picture sits over the rows. Beside the canvas are the list's particle effects.

A room uses it like this (the gift shop's generator does):

    entry = checklist.instance("/Gift Controller#GiftScript",
                               ["art/giftshop/task_bouquet.svg", "art/giftshop/task_gift.svg",
                                "art/giftshop/task_pay.svg"])
    camera["children"].append(entry)
    controller_fields = checklist.fields("/Main Camera/Checklist", 3)

instance() sets the rows' pictures, hides the rows the room does not use, sizes the panel for its rows and
binds the buttons to the controller's OpenCheckList and CloseCheckList; fields() gives the controller's
checklist fields (the panel, its rows, the buttons of the list, its sounds and effects); the room adds its
own characterButton and nextButton.
"""

from ..outputs import json_text, module_file

ROWS = 4  # the most rows a room's list may have
ROW_STEP = 200  # reference px between rows
# The list's button, reference px from the screen's centre: third along the top left, after the room's settings
# and help buttons (-850 and -680).
BUTTON_AT = [-510, 430]
REST_Y = 1100  # the panel rests above the screen until the intro brings it down

SOUNDS = {
    "tappingSound": "sounds/pop.wav",
    "paperSound": "sounds/paper_rustle.wav",
    "checkSound": "sounds/tick_ding.wav",
    "animSound": "sounds/ta_da.wav",
    "buttonSound": "sounds/sparkle.wav",
    "endSound": "sounds/fanfare.ogg",
    "completeSound": "sounds/chime.wav",
    "taskCompleteSound": "sounds/twinkle.wav",
}


def panel_height(rows):
    return 260 + ROW_STEP * rows


def row_y(i, rows):
    """A row's height in the panel: the rows stand centred below the title."""
    return round((rows - 1) * ROW_STEP / 2 - i * ROW_STEP - 50)


def image(sprite, size, **fields):
    return [{"type": "RectTransform", "fields": {"size": list(size)}},
            {"type": "Image", "fields": {"sprite": sprite, **fields}}]


def effect(name, position, sprite, **fields):
    base = {"sortingLayerName": "Foreground", "sortingOrder": 50, "sprite": sprite, "loop": False, "duration": 1.0,
            "startLifetime": 1.0, "startSpeed": 3.0, "startSize": 0.35, "rateOverTime": 0, "shape": "Circle", "radius": 0.3,
            "startColor": "#ffffff", "endColor": "#ffffff00"}
    base.update(fields)
    return {"name": name, "position": list(position), "components": [{"type": "ParticleSystem", "fields": base}]}


def row(i, rows):
    return {"name": f"Row{i}", "position": [0, row_y(i, rows)],
            "components": image("art/common/checklist_row.svg", (760, 190), raycastTarget=False),
            "children": [
                {"name": "Tick", "position": [250, 0], "scale": [0, 0, 1],
                 "components": image("art/common/tick.svg", (600, 600), raycastTarget=False)},
                {"name": "Picture", "position": [-246, 0],
                 "components": image("art/common/star.svg", (190, 190), raycastTarget=False)}]}


def prefab():
    rows = ROWS
    return {
        "// ": "Hang this under the main camera (see tools/generators/prefabs/checklist.py for how a room uses it).",
        "name": "Checklist", "position": [0, 0, 10],
        "children": [
            # A canvas with a parent follows the camera's position but not its scale: one reference pixel
            # is 5.4 x 2 / 1080 = 0.01 units in every room (orthographic size 5.4).
            {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [{"type": "Canvas", "fields": {"sortingOrder": 20}}],
             "children": [
                 {"name": "CheckList Button", "position": BUTTON_AT,
                  "components": image("art/common/checklist_button.svg", (160, 160)) +
                  [{"type": "Button", "fields": {"interactable": False}}]},
                 {"name": "CheckList", "position": [0, REST_Y], "scale": [0.8, 0.8, 1], "active": False,
                  "components": image("art/common/panel.svg", (1000, panel_height(rows)), type="Sliced", border=[48, 48, 48, 48]),
                  "children": [
                      # Hidden during the intro; shown when the list has flown into its button.
                      {"name": "Close Button", "position": [450, panel_height(rows) / 2 - 60], "active": False,
                       "components": image("art/common/close_button.svg", (150, 150)) + [{"type": "Button"}]},
                      *[row(i, rows) for i in range(rows)],
                      {"name": "Title", "position": [0, panel_height(rows) / 2 - 70],
                       "components": image("art/common/checklist_title.svg", (260, 120), raycastTarget=False)}]}]},
            {"name": "Effects", "children": [
                # Round the list's button when the list has flown into it.
                effect("Button Effect", [BUTTON_AT[0] / 100, BUTTON_AT[1] / 100], "art/common/sparkle.svg",
                       bursts=[{"time": 0, "count": 18}], startSpeed=2.5, startLifetime=0.8, radius=0.6),
                # Out from under the panel at the end of the intro's pulse.
                effect("Anim Effect", [0, 0], "art/common/star.svg", bursts=[{"time": 0, "count": 40}], startSpeed=7.0,
                       startLifetime=1.1, startSize=0.45, radius=3.5),
                # At a finished step and a finished task.
                effect("Complete Effect", [0, 0], "art/common/sparkle.svg", bursts=[{"time": 0, "count": 24}], startSpeed=2.5,
                       startLifetime=0.9, radius=0.4),
                effect("Task Complete Effect", [0, 0], "art/common/star.svg", bursts=[{"time": 0, "count": 30}], startSpeed=3.5,
                       startLifetime=1.2, startSize=0.4, radius=0.6),
                # Confetti and stars over the whole view when the level is complete (the stars play with it).
                # They start inside the top of the view, already falling, so the cheer is seen at once.
                dict(effect("Level End Effect", [0, 5.0], "art/common/confetti.svg", duration=2.5, rateOverTime=60,
                            bursts=[{"time": 0, "count": 60}], startSpeed=-1.5, startLifetime=4.0, startSize=0.3,
                            gravity=1.5, shape="Box", boxSize=[19.2, 0.5], startColor="#ff5fa8", endColor="#2ec4b6"),
                     children=[effect("Falling Stars", [0, 0], "art/common/star.svg", duration=2.5, rateOverTime=20,
                                      bursts=[{"time": 0, "count": 20}], startSpeed=-1.0, startLifetime=4.0,
                                      startSize=0.45, gravity=1.2, shape="Box", boxSize=[19.2, 0.5],
                                      endColor="#ffffffcc")])]},
        ],
    }


def instance(controller, pictures, name="Checklist"):
    """The prefab under the main camera with `pictures` as its rows (one per task, in task order), the
    others hidden, and its buttons bound to `controller` (a reference to the activity controller)."""
    rows = len(pictures)
    if not 1 <= rows <= ROWS:
        raise SystemExit(f"a checklist has 1 to {ROWS} rows, not {rows}")
    height = panel_height(rows)
    panel = "Canvas/CheckList"
    overrides = {
        "Canvas/CheckList Button": {"components": {"Button": {"onClick": [{"target": controller, "operation": "OpenCheckList"}]}}},
        panel: {"components": {"RectTransform": {"size": [1000, height]}}},
        f"{panel}/Close Button": {"position": [450, height / 2 - 60],
                                  "components": {"Button": {"onClick": [{"target": controller, "operation": "CloseCheckList"}]}}},
        f"{panel}/Title": {"position": [0, height / 2 - 70]},
    }
    for i in range(ROWS):
        if i < rows:
            overrides[f"{panel}/Row{i}"] = {"position": [0, row_y(i, rows)]}
            overrides[f"{panel}/Row{i}/Picture"] = {"components": {"Image": {"sprite": pictures[i]}}}
        else:
            overrides[f"{panel}/Row{i}"] = {"active": False}
    return {"prefab": "Checklist", "name": name, "overrides": overrides}


def fields(path, rows):
    """The controller's checklist fields for the instance at `path` with `rows` rows."""
    panel = f"{path}/Canvas/CheckList"
    effects = f"{path}/Effects"
    out = {"checkListButton": f"{path}/Canvas/CheckList Button", "checkList": panel,
           "checkListTask": [f"{panel}/Row{i}" for i in range(rows)],
           "checkListTaskComplete": [False] * rows,
           "buttonPS": f"{effects}/Button Effect", "animPS": f"{effects}/Anim Effect",
           "completePS": f"{effects}/Complete Effect", "taskCompletePS": f"{effects}/Task Complete Effect",
           "levelEndPS": f"{effects}/Level End Effect"}
    out.update(SOUNDS)
    return out


def build():
    return {"prefabs/Checklist.json": json_text(prefab(), 2, "make-checklist", module_file(__name__))}
