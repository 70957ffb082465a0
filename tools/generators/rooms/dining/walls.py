"""The dining room's walls: the curtains of its three windows and the two pictures between them.

They hang in front of the room's background as objects of their own, so that each answers a tap
(a curtain sways from its rail with a swish, a picture swings on its nail with a soft tock) and
nothing on the wall that looks touchable is dead to a child's finger. They are decorations: the room
saver keeps nothing of them."""

from . import common

ART = "art/dining/"
SOUND_CURTAIN = "sounds/curtain_swish.wav"
SOUND_PICTURE = "sounds/picture_tock.wav"

# In the background's own pixels (3600 x 1080, 100 a unit, centred on the origin): each window's left
# edge and width, the colour of its curtains, and the middle of the two pictures.
WINDOWS = [(500, "red"), (1570, "teal"), (2640, "purple")]
WINDOW_WIDTH = 460
CURTAIN_TOP = 135  # the rail, 35 px above the window's frame
CURTAIN_SIZE = [1.1, 4.1]  # the curtain picture, 110 x 410 px
PICTURES = [1230, 2350]
PICTURE_MIDDLE = 360
PICTURE_SIZE = [1.5, 1.9]  # 150 x 190 px
# Behind everything but the room itself.
ORDER = 2


def to_world(x_px, y_px):
    return [round(x_px / 100 - 18, 3), round(5.4 - y_px / 100, 3)]


def curtain(name, x_px, colour, right):
    # Pivoted on its rail, so it sways from the top; the right one is the left one's mirror image.
    extra = {"flipX": True} if right else {}
    return {"name": name, "position": to_world(x_px, CURTAIN_TOP),
            "components": [common.sprite(ART + f"curtain_{colour}.svg", ORDER, pivot=[0.5, 1.0], layer="Background",
                                         **extra),
                           common.box([CURTAIN_SIZE[0] - 0.2, CURTAIN_SIZE[1] - 0.1], [0, -CURTAIN_SIZE[1] / 2]),
                           {"type": "TapWobbleScript", "fields": {
                               "wobbleSound": SOUND_CURTAIN, "wobbleDegrees": 4.0, "wobbleSeconds": 0.7}}]}


def picture(n, x_px):
    # Hung by its top edge, so it swings like a frame on a nail.
    top = PICTURE_MIDDLE - PICTURE_SIZE[1] * 50
    return {"name": f"Wall Picture {n}", "position": to_world(x_px, top),
            "components": [common.sprite(ART + "wall_picture.svg", ORDER, pivot=[0.5, 1.0], layer="Background"),
                           common.box(PICTURE_SIZE, [0, -PICTURE_SIZE[1] / 2]),
                           {"type": "TapWobbleScript", "fields": {
                               "wobbleSound": SOUND_PICTURE, "wobbleDegrees": 7.0, "wobbleSeconds": 0.6}}]}


def build():
    objects = []
    for n, (left, colour) in enumerate(WINDOWS, 1):
        objects.append(curtain(f"Window {n} Curtain Left", left, colour, right=False))
        objects.append(curtain(f"Window {n} Curtain Right", left + WINDOW_WIDTH, colour, right=True))
    objects += [picture(n, x) for n, x in enumerate(PICTURES, 1)]
    return {"objects": objects, "camera_children": []}
