"""The pop-ups the scenes share (prefabs/PopUps/): the settings pop-up in its two styles (Settings: round
buttons whose picture changes; SettingsBar: knobs that slide along bars), the paged information pop-up
(Information: a room gives it its pages), the rate-us prompt (RateUs) and the main menu's exit question
(Exit). Positions and sizes are reference pixels of the 1920 x 1080 canvas (a 1280 x 720 screen shows
them at two thirds, so the smallest button here, 104 px, is 69 px there).

Each pop-up is a canvas of its own, in front of the scene's buttons and behind the grown-up gate
(sorting order 1000), which may open over any of them."""

from ..outputs import json_text, module_file

FOLDER = "PopUps"
INK = "#3a2e4f"  # the art's outline colour
DIM = [0.16, 0.12, 0.23, 0.6]  # what lies under an open pop-up is dimmed and takes no touch
# Canvas order, back to front: the scene's own buttons sit at 0 to 10.
ORDER = {"Exit": 700, "Information": 800, "Settings": 900, "RateUs": 950}


def rect(size, pivot=None):
    fields = {"size": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def picture(name, position, size, sprite, touchable=False):
    return {"name": name, "position": list(position),
            "components": [rect(size), {"type": "Image", "fields": {"sprite": sprite, "raycastTarget": touchable}}]}


def button(name, position, size, sprite, target, operation, interactable=True):
    fields = {"onClick": [{"target": target, "operation": operation}]}
    if not interactable:
        fields["interactable"] = False
    return {"name": name, "position": list(position),
            "components": [rect(size), {"type": "Image", "fields": {"sprite": sprite}}, {"type": "Button", "fields": fields}]}


def text(name, position, size, value, font_size):
    return {"name": name, "position": list(position),
            "components": [rect(size), {"type": "Text", "fields": {"text": value, "fontSize": font_size, "color": INK,
                                                                    "alignment": "MiddleCenter", "raycastTarget": False}}]}


def backdrop(colour=None, sprite=None, touchable=True):
    fields = {"color": colour or DIM, "raycastTarget": touchable}
    if sprite:
        fields["sprite"] = sprite
    return {"name": "Backdrop", "components": [rect((4000, 1400)), {"type": "Image", "fields": fields}]}


def root(name, order, script, fields, children, extra=()):
    return {"name": name,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": ORDER[order]}}, *extra,
                           {"type": script, "fields": fields}],
            "children": children}


# ---------------------------------------------------------------- settings

SETTINGS = "/#SettingScript"
# In bar style the knob's local x is 44 when on and 160 when off: the bar is laid out around that way.
KNOB_ON, KNOB_OFF, KNOB_Y = 44, 160, -4


def bar_switch(name, y, icon, operation):
    """An icon and a bar with its knob. The knob is the switch; the icon and the bar switch it too, so
    a tap anywhere on the row does what a child expects."""
    knob = button(f"{name}Button", (KNOB_ON, KNOB_Y), (104, 104), "art/popups/switch_knob.svg", SETTINGS, operation)
    track = button("Track", ((KNOB_ON + KNOB_OFF) / 2, KNOB_Y), (232, 112), "art/popups/switch_track.svg",
                   SETTINGS, operation)
    return [button(f"{name}Icon", (-150, y), (130, 130), icon, SETTINGS, operation),
            {"name": f"{name}Bar", "position": [-10, y], "children": [track, knob]}]


def settings(bar_style):
    if bar_style:
        switches = (bar_switch("Music", 110, "art/popups/music_icon.svg", "MusicButtonPressed")
                    + bar_switch("Sound", -60, "art/popups/sound_icon.svg", "SoundButtonPressed"))
        music, sound = "/PopUp/Panel/MusicBar/MusicButton", "/PopUp/Panel/SoundBar/SoundButton"
        style = {"isBarBased": True, "isSpriteBased": False, "musicSprite": [], "soundSprite": []}
    else:
        switches = [button("MusicButton", (-190, 30), (160, 160), "art/common/music_on_button.svg", SETTINGS,
                           "MusicButtonPressed"),
                    button("SoundButton", (190, 30), (160, 160), "art/common/sound_on_button.svg", SETTINGS,
                           "SoundButtonPressed")]
        music, sound = "/PopUp/Panel/MusicButton", "/PopUp/Panel/SoundButton"
        style = {"isSpriteBased": True, "isBarBased": False,
                 "musicSprite": ["art/common/music_on_button.svg", "art/common/music_off_button.svg"],
                 "soundSprite": ["art/common/sound_on_button.svg", "art/common/sound_off_button.svg"]}
    panel = {"name": "Panel", "position": [0, -10],
             "components": [rect((1000, 700)), {"type": "Image", "fields": {"sprite": "art/popups/settings_panel.svg"}}],
             "children": [*switches,
                          button("HomeButton", (0, -240), (160, 160), "art/common/home_button.svg", SETTINGS,
                                 "HomeButtonPressed"),
                          button("CrossButton", (430, 280), (120, 120), "art/common/close_button.svg", SETTINGS,
                                 "SettingButtonPressed")]}
    fields = {"settingPopUp": "/PopUp", "musicButton": music, "soundButton": sound,
              "crossButton": "/PopUp/Panel/CrossButton", "homeButton": "/PopUp/Panel/HomeButton",
              **style, "soundOnPlay": "sounds/sparkle.wav", "controlButtons": [], "buttonsToDisable": [],
              "settingPopUpEnabled": False}
    popup = {"name": "PopUp", "active": False, "children": [backdrop(), panel]}
    return root("Settings", "Settings", "SettingScript", fields, [popup])


# ---------------------------------------------------------------- information

PAGES = "/PopUp#PopUpScript"


def information():
    # The room gives the pages; the pop-up shows the first when it first opens.
    page = {"name": "Page", "position": [0, -40],
            "components": [rect((1100, 600)), {"type": "Image", "fields": {"raycastTarget": False}}]}
    panel = {"name": "Panel", "position": [0, -10],
             "components": [rect((1500, 900)), {"type": "Image", "fields": {"sprite": "art/popups/info_panel.svg"}}],
             "children": [page,
                          button("PreviousButton", (-650, -40), (140, 140), "art/popups/previous_button.svg", PAGES,
                                 "OnPreviousButtonPressed", interactable=False),
                          button("NextButton", (650, -40), (140, 140), "art/common/next_button.svg", PAGES,
                                 "OnNextButtonPressed"),
                          button("CloseButton", (680, 380), (120, 120), "art/common/close_button.svg", PAGES,
                                 "OnCloseButtonPressed")]}
    fields = {"textSprite": [], "textImage": "/PopUp/Panel/Page", "nextButton": "/PopUp/Panel/NextButton",
              "previousButton": "/PopUp/Panel/PreviousButton", "index": 0}
    popup = {"name": "PopUp", "active": False,
             "components": [{"type": "PopUpScript", "fields": fields}],
             "children": [backdrop(), panel]}
    return {"name": "Information",
            "components": [{"type": "Canvas", "fields": {"sortingOrder": ORDER["Information"]}}],
            "children": [popup]}


# ---------------------------------------------------------------- rate us

RATE = "/#RateUsScript"


def rate_us():
    panel = {"name": "Panel", "position": [0, -10],
             "components": [rect((1000, 640)), {"type": "Image", "fields": {"sprite": "art/popups/rate_panel.svg"}}],
             "children": [text("Caption", (0, -80), (900, 60), "Do you like Playtown? Tell the store!", 40),
                          button("RateButton", (-180, -200), (160, 160), "art/common/rate_button.svg", RATE,
                                 "rateUsButton"),
                          button("LaterButton", (180, -200), (160, 160), "art/popups/later_button.svg", RATE,
                                 "WillRateUsLaterButton")]}
    # The darkening layer is the fader's black pixel, tinted clear until the prompt comes up.
    black = backdrop([1, 1, 1, 0], "art/common/fader_pixel.svg", touchable=False)
    black["name"] = "BlackTexture"
    fields = {"blackTexture": "/BlackTexture#Image", "rateUsPopUp": "/RateUsPopUp", "isCounterBased": True,
              "rateUsLink": "com.playtown.kids", "afterHowMuchIteration": 4}
    return root("RateUs", "RateUs", "RateUsScript", fields, [black, {"name": "RateUsPopUp", "active": False, "children": [panel]}])


# ---------------------------------------------------------------- exit

EXIT = "/#ExitPopUp"


def exit_question():
    panel = {"name": "ExitPopBg", "position": [0, -10],
             "components": [rect((1000, 640)), {"type": "Image", "fields": {"sprite": "art/popups/exit_panel.svg"}}],
             "children": [text("Caption", (0, -75), (900, 60), "Leave Playtown?", 44),
                          button("YesButton", (-180, -210), (160, 160), "art/common/yes_button.svg", EXIT, "YesButton"),
                          button("NoButton", (180, -210), (160, 160), "art/popups/no_button.svg", EXIT, "NoButton")]}
    black = backdrop()
    black["name"] = "BlackTexture"
    fields = {"ExitPopBg": "/ExitPopBg", "blackTexture": "/BlackTexture", "arrayOfButtonsToHide": [],
              "buttonAudioSource": "/#AudioSource", "buttonClickSound": "sounds/button_click.wav"}
    return root("ExitPopUp", "Exit", "ExitPopUp", fields, [black, panel], extra=[{"type": "AudioSource"}])


def build():
    prefabs = {"Settings": settings(False), "SettingsBar": settings(True), "Information": information(),
               "RateUs": rate_us(), "Exit": exit_question()}
    return {f"prefabs/{FOLDER}/{name}.json": json_text(data, 1, "make-pop-ups", module_file(__name__))
            for name, data in prefabs.items()}
