"""The Test Room: plain props for trying the drag-and-drop mechanics."""

from .palette import C
from .registry import art
from .shapes import shine, star_pts
from .svg import circle, line, path, poly, rect, svg

# ================================================================ test room
@art("test/all")
def test_room():
    out = {}
    out["test/background"] = svg(3000, 1080, rect(0, 0, 3000, 860, C["grey_light"], stroke=None),
                                 [rect(x, 0, 6, 860, C["grey"], stroke=None) for x in range(0, 3000, 200)],
                                 [rect(0, y, 3000, 4, C["grey"], stroke=None) for y in range(100, 860, 100)],
                                 rect(0, 860, 3000, 220, C["wood"], stroke=None), rect(-10, 846, 3020, 20, C["white"], sw=5))
    out["test/floor"] = svg(3000, 220, rect(0, 0, 3000, 220, C["wood"], stroke=None),
                            [line([(x, 0), (x, 220)], stroke=C["brown"], sw=4) for x in range(0, 3000, 250)])
    out["test/shelf"] = svg(600, 60, rect(6, 6, 588, 28, C["wood_light"], rx=8),
                            poly([(60, 34), (90, 34), (70, 56)], C["grey"], sw=4), poly([(510, 34), (540, 34), (530, 56)], C["grey"], sw=4))
    out["test/table"] = svg(500, 260, rect(40, 40, 24, 210, C["brown"], sw=5), rect(436, 40, 24, 210, C["brown"], sw=5),
                            rect(10, 20, 480, 36, C["wood"], rx=10))
    out["test/tray"] = svg(300, 50, path("M6 10 L294 10 L270 44 L30 44 Z", C["grey"]))
    out["test/chair"] = svg(200, 320, rect(20, 10, 28, 300, C["blue"], rx=8), rect(150, 190, 26, 120, C["blue"], rx=8),
                            rect(14, 176, 176, 30, C["blue_light"], rx=12))
    out["test/ball"] = svg(100, 100, circle(50, 50, 44, C["red"]), path("M8 44 Q50 70 92 44", None, stroke=C["white"], sw=8),
                           shine(34, 28, 10, 6, 0.6))
    out["test/cup"] = svg(110, 100, path("M10 10 L80 10 L74 90 L16 90 Z", C["yellow"]),
                          path("M80 28 Q104 30 100 52 Q96 72 76 70", None, sw=8))
    out["test/book"] = svg(140, 110, rect(8, 8, 124, 94, C["green"], rx=8), rect(8, 8, 22, 94, C["green_dark"], rx=6),
                           rect(50, 30, 64, 14, C["white"], rx=4, stroke=None))
    out["test/cupboard_body"] = svg(300, 400, rect(6, 6, 288, 388, C["grey"], rx=12), rect(24, 24, 252, 352, C["grey_dark"], rx=6, sw=4),
                                    rect(28, 196, 244, 10, C["grey_light"], sw=3))
    out["test/cupboard_door_closed"] = svg(260, 350, rect(6, 6, 248, 338, C["grey_light"], rx=10), circle(226, 175, 12, C["red"], sw=4))
    out["test/cupboard_door_open"] = svg(60, 370, poly([(6, 6), (54, 28), (54, 342), (6, 364)], C["grey_light"]))
    out["test/switch_off"] = svg(80, 120, rect(6, 6, 68, 108, C["white"], rx=12), rect(26, 58, 28, 40, C["grey_dark"], rx=8, sw=4))
    out["test/switch_on"] = svg(80, 120, rect(6, 6, 68, 108, C["white"], rx=12), rect(26, 22, 28, 40, C["green"], rx=8, sw=4))
    out["test/dispenser_box"] = svg(220, 260, rect(6, 6, 208, 248, C["orange"], rx=16), rect(40, 190, 140, 40, C["outline"], rx=12),
                                    poly(star_pts(110, 96, 48, 20), C["yellow"], sw=5))
    out["test/telephone"] = svg(240, 170, path("M20 160 L40 70 L200 70 L220 160 Z", C["red"]),
                                [circle(90 + (i % 3) * 30, 100 + (i // 3) * 26, 8, C["white"], sw=3) for i in range(6)])
    out["test/telephone_cradle"] = svg(220, 50, rect(6, 6, 208, 38, C["red_dark"], rx=12),
                                       rect(20, 2, 40, 26, C["red_dark"], rx=8), rect(160, 2, 40, 26, C["red_dark"], rx=8))
    out["test/telephone_handset"] = svg(240, 80, path("M10 40 Q10 10 40 10 L200 10 Q230 10 230 40 Q230 70 200 70 Q180 70 176 50 L64 50 Q60 70 40 70 Q10 70 10 40 Z",
                                                      C["red"]))
    return out


# ================================================================ how to play (the information pop-up's pages)
@art("test/howto")
def howto():
    from . import popups as p

    rooms = test_room()
    pages = 2
    ball = [p.embed(rooms["test/table"], 420, 250),
            p.embed(rooms["test/ball"], 140, 410, opacity=0.4),
            p.arrow([(230, 400), (400, 120), (620, 200)]),
            p.embed(rooms["test/ball"], 620, 176),
            p.hand(670, 276, angle=-20, s=0.9),
            p.tick(880, 170)]
    seat = [p.embed(rooms["test/chair"], 700, 200, s=0.9),
            p.person(210, 520, s=0.8),
            p.arrow([(300, 200), (520, 40), (760, 170)]),
            p.sitting_person(790, 358, s=0.8),
            p.hand(830, 320, angle=-10, s=0.8),
            p.tick(990, 170)]
    return {"test/howto_1": p.page(1, pages, ball, backdrop=C["grey_light"], floor=C["wood"]),
            "test/howto_2": p.page(2, pages, seat, backdrop=C["grey_light"], floor=C["wood"])}
