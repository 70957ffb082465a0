"""The dining room's entertainment corner (x +5 to +11) and the wall above the table.

On the wall: the clock between the left picture and the middle window, the air conditioner high up
above the right picture. On the floor: the piano with the air freshener standing on its lid, and a
low cabinet with the music player on top and the three disks on its shelf, where a child can reach
them. Each disk is an item with its own tag; put on the player it plays its song, and the room's
music is silent until the disk is taken off again.
"""

from . import common

ART = "art/dining/"

# Furniture stands a little in front of the wall line. Everything that stands on furniture is drawn
# above it, and everything that falls to the floor (order 860 and more) in front of it.
FURNITURE_BASE_Y = -3.3

PIANO_X = 6.84
PIANO_SCALE = 0.65
# The lid's top edge, 440 px above the piano picture's base.
PIANO_TOP_Y = FURNITURE_BASE_Y + 4.4 * PIANO_SCALE

CABINET_X = 9.8
# The cabinet's top board and its inner shelf, in the cabinet picture's own units (scale 1).
CABINET_TOP = 1.7
CABINET_SHELF = 0.34

PLAYER_SCALE = 0.55
# The slot in the player's top, 235 px above the player picture's base.
PLAYER_SLOT_Y = 2.35

DISK_SCALE = 0.5
# The disk picture is 170 px across, its label 100 px.
DISK_LABEL_ZOOM = 1.7
DISK_TAGS = ["Disk1", "Disk2", "Disk3"]

ORDER_WALL = 10
ORDER_PIANO = 400
ORDER_ON_PIANO = 410
ORDER_CABINET = 500
ORDER_ON_SHELF = 510
ORDER_PLAYER = 530
ORDER_DISK_IN_PLAYER = 535
ORDER_SLOT = 536

PLAYER_PATH = "/Music Cabinet/Music Player"
DISK_AREA_PATH = PLAYER_PATH + "/Disk Area"
SHELF_PATH = "/Music Cabinet/Disk Shelf"


def air_conditioner():
    scale = 0.75
    return {
        "name": "Air Conditioner", "position": [5.35, 4.3], "scale": [scale, scale],
        "//": "A tap turns it on or off with a click; the light on its right shows green and it hums while on.",
        "components": [common.sprite(ART + "air_conditioner.svg", ORDER_WALL),
                       common.box([4.6, 1.5]),
                       {"type": "AudioSource", "fields": {"clip": "sounds/air_conditioner_hum.ogg", "loop": True}},
                       {"type": "ACHandlerScript", "fields": {
                           "indicator": "./Indicator",
                           "indicatorSprite": [ART + "ac_indicator_on.svg", ART + "ac_indicator_off.svg"]}}],
        # The light's socket is drawn at (410, 50) of the 480 x 180 picture.
        "children": [{"name": "Indicator", "position": [1.7, 0.4],
                      "components": [common.sprite(ART + "ac_indicator_off.svg", ORDER_WALL + 1)]}],
    }


def clock():
    scale = 0.8
    return {
        "name": "Wall Clock", "position": [-3.9, 2.85], "scale": [scale, scale],
        "//": "The hands' pictures are centred on their pivot ends, so they turn about the face's middle. "
              "A tap makes them race round; another slows them down again.",
        "components": [common.sprite(ART + "clock_face.svg", ORDER_WALL),
                       common.box([2.1, 2.1]),
                       {"type": "ClockScript", "fields": {
                           "hourHand": "./Hour Hand", "minuteHand": "./Minute Hand",
                           "minuteHandSpeed": 3.0, "increaseSpeed": 180.0}}],
        # Ten past ten.
        "children": [{"name": "Hour Hand", "rotation": 55,
                      "components": [common.sprite(ART + "clock_hour_hand.svg", ORDER_WALL + 1)]},
                     {"name": "Minute Hand", "rotation": -60,
                      "components": [common.sprite(ART + "clock_minute_hand.svg", ORDER_WALL + 2)]}],
    }


def piano():
    return {
        "name": "Piano", "position": [PIANO_X, FURNITURE_BASE_Y], "scale": [PIANO_SCALE, PIANO_SCALE],
        "//": "A tap starts the tune and the notes rising from the lid; another tap stops both.",
        "components": [common.sprite(ART + "piano.svg", ORDER_PIANO, pivot=[0.5, 0]),
                       common.box([4.8, 3.4], [0, 2.7]),
                       {"type": "AudioSource", "fields": {"clip": "sounds/piano_tune.ogg", "loop": True}},
                       {"type": "PianoScript", "fields": {"pianoSound": ".", "pianoPS": "./Notes"}}],
        "children": [{"name": "Notes", "position": [0, 4.5],
                      "components": [{"type": "ParticleSystem", "fields": {
                          "duration": 2.0, "loop": True, "startLifetime": 2.4, "startSpeed": 1.0,
                          "startSize": 0.45, "startColor": "#ffe14dff", "endColor": "#a56bff00",
                          # A few notes at once, so the tap is answered before the tune's own notes rise.
                          "gravity": -0.1, "rateOverTime": 2.5, "bursts": [{"time": 0, "count": 3}],
                          "shape": "Cone", "radius": 1.2, "angle": 20,
                          "sprite": ART + "music_note.svg",
                          "sortingLayerName": "Default", "sortingOrder": ORDER_WALL + 5}}]}],
    }


def air_freshener():
    scale = 0.5
    return {
        "name": "Air Freshener", "position": [PIANO_X - 1.2, PIANO_TOP_Y], "scale": [scale, scale],
        "//": "Stands on the piano's lid; every tap sprays a sweet-smelling puff.",
        "components": [common.sprite(ART + "air_freshener.svg", ORDER_ON_PIANO, pivot=[0.5, 0]),
                       common.box([0.8, 2.0], [0, 1.05]),
                       {"type": "AirFreshnerScript", "fields": {
                           "airFreshnerSound": "sounds/air_freshener_spray.wav", "airFreshnerPS": "./Spray"}}],
        # The nozzle is at (60, 20) of the 100 x 220 picture; the puff leaves it sideways and up.
        "children": [{"name": "Spray", "position": [0.2, 2.0], "rotation": -70,
                      "components": [{"type": "ParticleSystem", "fields": {
                          "duration": 0.4, "loop": False, "startLifetime": 1.0, "startSpeed": 2.2,
                          "startSize": 0.35, "startColor": "#ffd1e8ff", "endColor": "#d9c2ff00",
                          "gravity": -0.3, "rateOverTime": 0, "bursts": [{"time": 0, "count": 24}],
                          "shape": "Cone", "radius": 0.05, "angle": 25,
                          "sprite": "art/common/soft_dot.svg",
                          "sortingLayerName": "Default", "sortingOrder": ORDER_ON_PIANO + 5}}]}],
    }


def disk_kinds(name, picture):
    """Hidden reference objects, one per disk kind: the kind's tag and the picture it shows there."""
    return {"name": name, "active": False,
            "children": [{"name": f"Kind {n}", "tag": tag,
                          "components": [common.sprite(ART + picture.format(n=n), 0)]}
                         for n, tag in enumerate(DISK_TAGS, 1)]}


def disk(n):
    return {
        "name": f"Music Disk {n}", "tag": DISK_TAGS[n - 1], "scale": [DISK_SCALE, DISK_SCALE],
        "components": [common.sprite(ART + f"disk_{n}.svg", ORDER_ON_SHELF, pivot=[0.5, 0]),
                       common.box([1.6, 1.6], [0, 0.85]),
                       common.item([DISK_AREA_PATH, SHELF_PATH, "@table", "@hands"])],
    }


def music_player():
    songs = [f"sounds/song_{n}.ogg" for n in (1, 2, 3)]
    slot_y = PLAYER_SLOT_Y * PLAYER_SCALE
    # The disk stands in the slot with its lower edge hidden in it. A carried disk hangs below the
    # finger by about half its height, so the box reaches from above the slot down to just below the
    # cabinet's top board (and the shelf's box stays clear of it): a disk let go anywhere over the
    # player goes in. The player object itself is not
    # scaled, so a disk on its point keeps the size it has on the shelf.
    disk_area = common.area("Disk Area", [0, slot_y - 0.08], [2.2, 2.4], [[0, 0]],
                            ORDER_DISK_IN_PLAYER, offset=[0, -0.36],
                            extra_components=[{"type": "MusicDiskPlacementScript", "fields": {
                                "diskSprite": [f"../Disk Labels/Kind {n}" for n in (1, 2, 3)],
                                "musicClip": songs}}])
    # In the slot the disk shows only its label, a smaller picture; the point is scaled up so the
    # label is as large as the whole disk was.
    disk_area["children"][0]["scale"] = [DISK_LABEL_ZOOM, DISK_LABEL_ZOOM]
    return {
        "name": "Music Player", "position": [0, CABINET_TOP],
        "//": "The disk area's sound player: the song of the disk in the slot.",
        "components": [{"type": "AudioSource", "fields": {"clip": songs[0], "loop": True}}],
        # A tap on the player itself only makes it jiggle with a click: the disks are what it plays.
        "children": [{"name": "Body", "scale": [PLAYER_SCALE, PLAYER_SCALE],
                      "components": [common.sprite(ART + "music_player.svg", ORDER_PLAYER, pivot=[0.5, 0]),
                                     common.box([3.6, 2.2], [0, 1.4]),
                                     {"type": "TapWobbleScript", "fields": {
                                         "wobbleSound": "sounds/switch_click.wav", "wobbleDegrees": 4.0}}]},
                     {"name": "Slot", "position": [0, slot_y], "scale": [PLAYER_SCALE, PLAYER_SCALE],
                      "components": [common.sprite(ART + "music_player_slot.svg", ORDER_SLOT)]},
                     disk_area,
                     disk_kinds("Disk Labels", "disk_label_{n}.svg")],
    }


def music_cabinet():
    # The shelf's box covers the cabinet's front from its feet to the shelf's middle: a disk let go
    # over the cabinet goes back onto the shelf.
    shelf = common.area("Disk Shelf", [0, CABINET_SHELF], [2.2, 1.04], [[-0.7, 0], [0, 0], [0.7, 0]],
                        ORDER_ON_SHELF, offset=[0, 0.03],
                        extra_components=[{"type": "DiskPlacementScript", "fields": {
                            "diskSprite": [f"../Disk Pictures/Kind {n}" for n in (1, 2, 3)]}}],
                        point_children={i: [disk(i + 1)] for i in range(3)})
    return {
        "name": "Music Cabinet", "position": [CABINET_X, FURNITURE_BASE_Y],
        "//": "Disks on its shelf show their whole picture; in the player only their label shows.",
        "components": [common.sprite(ART + "music_cabinet.svg", ORDER_CABINET, pivot=[0.5, 0])],
        "children": [shelf, disk_kinds("Disk Pictures", "disk_{n}.svg"), music_player()],
    }


def build():
    return {"objects": [clock(), air_conditioner(), piano(), air_freshener(), music_cabinet()],
            "camera_children": []}
