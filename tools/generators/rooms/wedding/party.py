"""The two ends of the hall. On the left: the gift table with the bouquets, the guests' chairs, and the
fire-cracker box (a tap lights its fuse: the fuse sizzles, seven groups of crackers go off one after
the other in bursts of sparks, and the box is ready again). On the right: the cake table with the
wedding cake, juice and glasses that pour and are drunk, the photographer's camera (a tap on it, or on
the flash button, takes a picture with a flash) and the music cabinet with its disks."""

from ...prefabs import character_bar
from ..boutique.common import character as room_character
from ..dining import entertainment, kitchen
from ..dining import table as dining_table
from . import common

ART = common.ART
FLOOR = common.FLOOR_Y

CRACKER_X = -16.3
GIFT_TABLE_X = -13.2
CAKE_TABLE_X = 13.7
CAKE_TABLE_TOP = 2.0
CAMERA_X = 17.0

GROUPS = 7
GIFT_AREAS = ["@gift_places", "@hands", "@panda_places"]
CRACKER_SCALE = 1.4
BANG = "sounds/cracker_bang.wav"
SPARK_COLOURS = ["#ff5a5f", "#ffd93b", "#2ec4b6", "#ff8fc7", "#a56bff", "#ff9f2e", "#3e8ef7"]

CRACKER_PATH = "/Fire Crackers"
CAMERA_PATH = "/Photo Camera"
FLASH_BUTTON = "/Canvas/Flash Button"
SCREEN_FLASH_PATH = "/Main Camera/Photo Flash"
CHARACTER_BUTTON = "/Main Camera/Character Panel/Canvas/CharacterButton"
NEXT_BUTTON = "/Canvas/Next Button"


# ---------------------------------------------------------------- fire crackers

def burst(group, i):
    """One cracker of a group: its bang and its sparks, high over the box and the gift table (the box
    stands at the hall's left end)."""
    x = 0.2 + 0.6 * group + (0.3 if i else -0.3)
    y = 3.0 + (group % 3) * 0.5 + i * 0.35
    spark = common.sparkles(f"Burst {group + 1}.{i + 1}", [x, y], SPARK_COLOURS[group])
    fields = spark["components"][0]["fields"]
    fields.update({"bursts": [{"time": 0, "count": 30}], "startSpeed": 3.0, "startSize": 0.45, "startLifetime": 1.0,
                   "radius": 0.2, "gravity": 1.2, "endColor": SPARK_COLOURS[group] + "00"})
    spark["components"].append({"type": "AudioSource", "fields": {"clip": BANG, "volume": 0.8}})
    return spark


def fire_crackers():
    """The box: its clips call the animation events (AnimationScript) at set times. A tap sets it off
    once and it ends ready again, so the room's file does not keep its taps ("//replay")."""
    sounds = {f"fireCrackerAudio{g + 1}": [f"{CRACKER_PATH}/Bursts/Burst {g + 1}.{i + 1}" for i in range(2)]
              for g in range(GROUPS)}
    effects = {f"firePS{g + 1}": [f"{CRACKER_PATH}/Bursts/Burst {g + 1}.{i + 1}" for i in range(2)] for g in range(GROUPS)}
    fuse = {"name": "Fuse Fire", "position": [0.1, 2.1],
            "//": "Its flicker runs only while the fuse burns (FireSizzleOn, FireSizzleOff); the box's clips show and hide it.",
            "components": [common.sprite(ART + "fuse_fire.svg", common.FRONT_ORDER + 5, pivot=[0.5, 0.0], color=[1, 1, 1, 0]),
                           {"type": "Animator", "enabled": False, "fields": {"clips": ["animations/wedding/fuse_flicker.json"]}},
                           {"type": "AudioSource", "fields": {"clip": "sounds/fire_sizzle.ogg", "loop": True}}]}
    bursts = {"name": "Bursts", "children": [burst(g, i) for g in range(GROUPS) for i in range(2)]}
    return {"name": "Fire Crackers", "position": [CRACKER_X, FLOOR], "scale": [CRACKER_SCALE, CRACKER_SCALE], "//replay": False,
            "components": [common.sprite(ART + "cracker_box.svg", common.FRONT_ORDER, pivot=[0.5, 0.0]),
                           common.box([2.2, 2.0], [0, 1.0]),
                           {"type": "Animator", "fields": {"clips": ["animations/wedding/cracker_idle.json",
                                                                     "animations/wedding/cracker_launch.json"]}},
                           {"type": "StateChangerObject", "fields": {
                               "arrayOfAnimatioinClips": ["animations/wedding/cracker_launch.json"],
                               "tappingSound": "sounds/switch_click.wav"}},
                           {"type": "AnimationScript", "fields": {"fireSizzleSound": f"{CRACKER_PATH}/Fuse Fire", **sounds,
                                                                  **effects, "cameraButton": FLASH_BUTTON}}],
            "children": [fuse, bursts]}


# ---------------------------------------------------------------- the camera

def flash(position, scale, order):
    """The white flash of a picture: see-through until a flash clip shows it."""
    return {"name": "Flash", "position": list(position), "scale": [scale, scale],
            "components": [common.sprite(ART + "flash.svg", order, pivot=[0.5, 0.5], layer="Foreground",
                                         color=[1, 1, 1, 0])]}


def flash_player(idle, flash_clip):
    """What takes a picture on a tap (or on the flash button): the animation player with its idle pose
    and its flash, the tap that plays the flash with the shutter's sound, and the clip's events."""
    clips = [f"animations/wedding/{idle}.json", f"animations/wedding/{flash_clip}.json"]
    return [{"type": "Animator", "fields": {"clips": clips}},
            {"type": "StateChangerObject", "fields": {"arrayOfAnimatioinClips": clips[1:],
                                                      "tappingSound": "sounds/camera_shutter.wav"}},
            {"type": "AnimationScript", "fields": {"cameraButton": FLASH_BUTTON}}]


def photo_camera():
    return {"name": "Photo Camera", "position": [CAMERA_X, FLOOR], "//replay": False,
            "components": [common.sprite(ART + "camera.svg", common.FRONT_ORDER, pivot=[0.5, 0.0]),
                           common.box([2.0, 3.0], [0, 1.5])] + flash_player("camera_idle", "camera_flash"),
            "children": [flash([0, 2.0], 1.0, 90)]}


def screen_flash():
    """The flash over the whole view, under the main camera: the flash button sets it off."""
    return {"name": "Photo Flash", "position": [0, 0, 10], "//replay": False,
            "components": flash_player("flash_idle", "screen_flash"),
            "children": [flash([0, 0], 14, 95)]}


def flash_button():
    """The flash button on the canvas: a picture with a flash over the whole view; not usable while the
    flash goes."""
    target = f"{SCREEN_FLASH_PATH}#StateChangerObject"
    return {"name": "Flash Button", "position": [-850, -400],
            "components": [{"type": "RectTransform", "fields": {"size": [150, 150]}},
                           {"type": "Image", "fields": {"sprite": ART + "flash_button.svg"}},
                           {"type": "Button", "fields": {"onClick": [{"target": target, "operation": "OnMouseDown"},
                                                                     {"target": target, "operation": "OnMouseUp"}]}}]}


# ---------------------------------------------------------------- tables

def gift_table():
    """Two bouquets and two presents from the guests on the table; either goes on any of its places,
    a stool or a hand."""
    gifts = [common.item(f"Bouquet {i + 1}", ART + "bouquet.svg", (140, 200), common.ON_FURNITURE + 10, GIFT_AREAS,
                         tap="sounds/leaves_rustle.wav") for i in range(2)]
    gifts += [common.item(f"Present {i + 1}", ART + "present.svg", (140, 130), common.ON_FURNITURE + 10, GIFT_AREAS,
                          tap="sounds/paper_rustle.wav") for i in range(2)]
    top = common.area("Gift Places", [0, CAKE_TABLE_TOP], [4.0, 1.2], [[-1.5, 0], [-0.5, 0], [0.5, 0], [1.5, 0]],
                      common.ON_FURNITURE, group="gift_places", offset=[0, 0.4],
                      point_children={i: [g] for i, g in enumerate(gifts)})
    return {"name": "Gift Table", "position": [GIFT_TABLE_X, FLOOR],
            "children": [common.picture(ART + "cake_table.svg", common.FURNITURE_ORDER), top]}


def balloon(colour, x, y, name=None):
    """A balloon tied to the wall: a tap makes it bob and sparkle with a squeak."""
    name = name or f"Balloon {colour.title()}"
    effect = common.sparkles("Balloon Sparkles", [0, 0.6], "#ffffff")
    return {"name": name, "position": [x, y],
            "components": [common.sprite(f"{ART}balloon_{colour}.svg", 20, pivot=[0.5, 0.0]), common.box([1.0, 1.4], [0, 1.9]),
                           common.tap_answer("sounds/pop.wav", f"/{name}/Balloon Sparkles")],
            "children": [effect]}


BALLOONS = [("pink", -7.0, 1.6, None), ("purple", -3.2, 2.4, None), ("red", 3.2, 2.4, None), ("sky", 7.0, 1.6, None),
            # over the gift table and over the cake table
            ("sky", -11.4, 2.2, "Balloon Sky 2"), ("pink", 11.9, 2.2, "Balloon Pink 2")]
BALLOON_PATHS = [f"/{name or f'Balloon {colour.title()}'}" for colour, _, _, name in BALLOONS]


def balloons():
    return [balloon(colour, x, y, name) for colour, x, y, name in BALLOONS]


def lamp(name, x):
    """A wall lamp: a tap lights it, another puts it out."""
    return {"name": name, "position": [x, 3.6],
            "components": [common.sprite("art/boutique/lamp_off.svg", 15, pivot=[0.5, 0.5]), common.box([1.4, 2.4]),
                           {"type": "SwitcherObject", "fields": {"arrayOfToTurnOn": ["./Lit"], "tappingSound": "sounds/lamp_on.wav"}}],
            "children": [{"name": "Lit", "active": False,
                          "components": [common.sprite("art/boutique/lamp_on.svg", 16, pivot=[0.5, 0.5])]}]}


def chair(name, x, flip):
    seat = common.area("Seat", [0, 1.5], [1.6, 0.8], [[0, 0]], common.SEATED_ORDER, group="seats", offset=[0, 0.2],
                       sounds=("sounds/pop.wav",), clipToPlay=common.SIT_CLIP)
    return {"name": name, "position": [x, FLOOR],
            "children": [{"name": "Chair Picture", "scale": [-1 if flip else 1, 1],
                          "components": [common.sprite("art/dining/chair.svg", common.FURNITURE_ORDER + 60, pivot=[0.5, 0])]},
                         seat]}


def drink_items():
    """Juice and glasses from the dining room's kitchen, on the cake table: they go on the table and to
    the mouths here."""
    out = [kitchen.bottle(1, common.ON_FURNITURE + 20), kitchen.bottle(2, common.ON_FURNITURE + 20)]
    out += [kitchen.pouring_glass(n, common.ON_FURNITURE + 20) for n in (1, 2, 3)]
    for o in out:
        for c in o["components"]:
            if c["type"] == "Interactable" and c["fields"]["arrayOfAreasToCollideWith"]:
                c["fields"]["arrayOfAreasToCollideWith"] = ["@cake_table", "@mouths"]
    for o, x in zip(out, (0.1, 0.6, 1.1, 1.5, 1.9)):
        o["position"] = [x, CAKE_TABLE_TOP]
        o["//group"] = ["items"]  # held still with the hall's other items while the list comes in
    for o in out:
        for child in o.get("children", []):
            if child["name"].startswith("Juice Cap"):
                for c in child["components"]:
                    if c["type"] == "Interactable":
                        c["fields"]["arrayOfAreasToCollideWith"] = ["@bottle_caps", "@cake_table"]
            if child["name"] == "Cap Place":
                child["//group"] = "bottle_caps"
    return out


def cake_table():
    cake = common.item("Wedding Cake", ART + "wedding_cake.svg", (200, 260), common.ON_FURNITURE + 10, ["@cake_table"],
                       tap="sounds/twinkle.wav")
    top = common.area("Cake Place", [-1.1, CAKE_TABLE_TOP], [1.6, 1.4], [[0, 0]], common.ON_FURNITURE, group=["cake_table", "table"],
                      offset=[0, 0.5], point_children={0: [cake]})
    worktop = common.ground("Cake Table Top", [0, CAKE_TABLE_TOP], 4.0)
    return {"name": "Cake Table", "position": [CAKE_TABLE_X, FLOOR],
            "children": [common.picture(ART + "cake_table.svg", common.FURNITURE_ORDER), worktop, top] + drink_items()}


# Tap props the dining room's parts bring along: held still with the hall's own while the list comes in.
BORROWED_TAPS = ["/Cake Table/Juice Bottle 1/Juice Cap 1", "/Cake Table/Juice Bottle 2/Juice Cap 2",
                 "/Music Cabinet/Music Player/Body"]


def music():
    cabinet = entertainment.music_cabinet()
    cabinet["position"] = [10.6, entertainment.FURNITURE_BASE_Y]
    for point in cabinet["children"][0]["children"]:
        for disk in point.get("children", []):
            disk["//group"] = ["items"]
    return cabinet


def guest(figure, name, x):
    return dining_table.character(figure, name, [x, common.CHARACTER_Y], base_order=common.CHARACTER_ORDER)


def build():
    guests = [guest("Girl", "Girl 1", -10.2), guest("Boy", "Boy 1", 9.1)]
    for g in guests:
        g["//group"] = "characters"
    bar = character_bar.bar({2: room_character("Girl", "Girl 2", layer="Character_Layer"),
                             3: room_character("Boy", "Boy 2", layer="Character_Layer")},
                            button=CHARACTER_BUTTON, nextButton=NEXT_BUTTON)
    return {"camera_children": [bar, screen_flash()], "objects": [gift_table(), chair("Guest Chair", -10.2, False), fire_crackers(), cake_table(),
                        photo_camera(), music(), lamp("Left Lamp", -15.0), lamp("Middle Lamp", -5.6),
                        lamp("Right Lamp", 15.0)] + balloons() + guests}
