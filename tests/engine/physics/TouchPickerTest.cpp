/*
 * Checks which collider a touch picks when targets are small, overlap or have pictures with empty
 * parts. The fixture sets up a camera and two SVG assets; tests place boxes with Target(), hang
 * pictures on them with Picture() and read the picked object's name from PickAt(). A picture
 * actually drawn under the finger counts first, then the distance to the box, then the drawing
 * order. Boxes smaller than the minimum touch size can be reached from outside their edges.
 */
#include "engine/physics/TouchPicker.h"

#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteHitMasks.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::BoxCollider2D;
using engine::Collider2D;
using engine::GameObject;
using engine::TouchPicker;

// A 1920x1080 view at orthographic size 5.4: the smallest touch target is 0.72 units across.
class TouchPickerTest : public support::WorldFixture {
protected:
    // The assets have to be written before Picture() loads them. The disc leaves the corners of
    // its picture empty, which the hit tests below depend on.
    TouchPickerTest() {
        GameObject& cam = Make("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
        camera = &cam.AddComponent<engine::Camera>();
        // A disc filling its 100 x 100 picture, and a square filling its own.
        WriteAsset("disc.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                               "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#000\"/></svg>");
        WriteAsset("square.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                 "<rect width=\"100\" height=\"100\" fill=\"#000\"/></svg>");
    }

    // `at` is a world position even when a parent is given.
    BoxCollider2D& Target(const std::string& name, glm::vec2 at, glm::vec2 size,
                          GameObject* parent = nullptr) {
        GameObject& o = Make(name, parent);
        o.transform().setPosition({at, 0.0f});
        auto& box = o.AddComponent<BoxCollider2D>();
        box.size = size;
        return box;
    }
    // A picture of `file` (1 x 1 units at scale 1) drawn on `object` at `order`.
    void Picture(GameObject& object, const std::string& file, int order, float scale = 1.0f) {
        GameObject& p = Make("Picture", &object);
        p.transform().setLocalScale({scale, scale, 1.0f});
        auto& sprite = p.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = world().service<engine::Assets>().Load<engine::Sprite>(file);
        sprite.sortingOrder = order;
    }
    // Accepts every collider and turns a miss into an empty name, so a test can compare strings
    // without checking for null.
    std::string PickAt(glm::vec2 at) {
        Collider2D* c = TouchPicker::Pick(world(), at, TouchPicker::MinTouchSize(*camera),
                                          [](const Collider2D&) { return true; });
        return c ? c->gameObject().name() : "";
    }

    // Owned by its game object; kept here so that a test can change the view size.
    engine::Camera* camera = nullptr;
};

TEST_F(TouchPickerTest, TheSmallestTargetIsFortyEightPixelsOfSevenHundredAndTwenty) {
    // The view is twice the orthographic size in height: 10.8 * 48 / 720 = 0.72. At size 3 it is 6
    // * 48 / 720 = 0.4.
    EXPECT_FLOAT_EQ(TouchPicker::MinTouchSize(*camera), 0.72f);
    camera->orthographicSize = 3.0f;
    EXPECT_FLOAT_EQ(TouchPicker::MinTouchSize(*camera), 0.4f);
}

struct ReachCase {
    const char* name;
    glm::vec2 size;
    glm::vec2 finger; // from the box's centre
    bool reached;
};

class TouchReachTest : public TouchPickerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(TouchReachTest, ASmallTargetIsReachedToTheMinimumSize) {
    const ReachCase& c = GetParam();
    // The box stands away from the origin, so a reach measured from the wrong point would show.
    Target("Coin", {1.0f, 1.0f}, c.size);
    EXPECT_EQ(PickAt(glm::vec2(1.0f) + c.finger), c.reached ? "Coin" : "") << c.name;
}

// The reach past each edge is (0.72 - shorter side) / 2. For the fork that is (0.72 - 0.14) / 2 =
// 0.29, which gives 0.07 + 0.29 = 0.36 sideways and 0.4 + 0.29 = 0.69 upwards. Its length alone is
// above the minimum, so reach worked out for each axis would give none at the tip. The table's
// shorter side of 1.0 leaves nothing to add.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchReachTest,
    ::testing::Values(
        // A 0.3 coin is reached up to 0.21 beyond its edge: 0.36 from its centre.
        ReachCase{"coin, just inside the reach", {0.3f, 0.3f}, {0.35f, 0.0f}, true},
        ReachCase{"coin, just outside the reach", {0.3f, 0.3f}, {0.38f, 0.0f}, false},
        // A fork 0.14 wide and 0.8 tall: wide enough to aim at, its length unchanged in reach.
        ReachCase{"fork, beside it", {0.14f, 0.8f}, {0.34f, 0.0f}, true},
        ReachCase{"fork, above its tip", {0.14f, 0.8f}, {0.0f, 0.68f}, true},
        ReachCase{"fork, past its reach above", {0.14f, 0.8f}, {0.0f, 0.72f}, false},
        // Big enough already: no reach at all.
        ReachCase{"table, on its edge", {2.0f, 1.0f}, {1.0f, 0.0f}, true},
        ReachCase{"table, just past its edge", {2.0f, 1.0f}, {1.02f, 0.0f}, false}),
    support::CaseName);

TEST_F(TouchPickerTest, WhatIsDrawnUnderTheFingerWinsOverABoxAroundEmptySpace) {
    // A tall figure drawn as a disc in front, its box reaching past the disc's round edge; an apple
    // drawn behind it, in that empty corner.
    BoxCollider2D& figure = Target("Figure", {0.0f, 0.0f}, {1.0f, 1.0f});
    Picture(figure.gameObject(), "disc.svg", 10);
    BoxCollider2D& apple = Target("Apple", {0.5f, 0.5f}, {0.3f, 0.3f});
    Picture(apple.gameObject(), "square.svg", 5, 0.3f);

    // This point is about 0.59 from the disc's centre, past its radius of 0.5 but inside the box,
    // which ends at 0.5 on both axes. The apple covers 0.35 to 0.65 on both axes, so only its
    // drawing is hit.
    EXPECT_EQ(PickAt({0.42f, 0.42f}), "Apple") << "in the figure's box, off its disc, on the apple";
    EXPECT_EQ(PickAt({0.3f, 0.3f}), "Figure") << "on both drawings: the one in front";
    EXPECT_EQ(PickAt({0.0f, 0.0f}), "Figure");
}

TEST_F(TouchPickerTest, FoodOnAPlateIsTheFoodsDrawingNotThePlates) {
    BoxCollider2D& plate = Target("Plate", {0.0f, 0.0f}, {2.0f, 0.5f});
    Picture(plate.gameObject(), "square.svg", 10, 2.0f);
    // The food hangs under the plate, so its picture is a descendant of both targets. It must
    // count for the food alone; otherwise the plate would share order 11 and could win here.
    BoxCollider2D& food = Target("Food", {0.0f, 0.2f}, {0.5f, 0.5f}, &plate.gameObject());
    Picture(food.gameObject(), "square.svg", 11, 0.5f);

    EXPECT_EQ(PickAt({0.0f, 0.2f}), "Food");
    // The food ends at x = 0.25, which leaves only the plate at this point.
    EXPECT_EQ(PickAt({0.8f, 0.0f}), "Plate");
}

TEST_F(TouchPickerTest, WithNothingDrawnThereTheNearestWinsThenTheOneInFront) {
    Target("Left", {-0.3f, 0.0f}, {0.2f, 0.2f});
    Target("Right", {0.4f, 0.0f}, {0.2f, 0.2f});
    EXPECT_EQ(PickAt({0.0f, 0.0f}), "Left") << "0.2 from the left box, 0.3 from the right one";

    // Two boxes in the same place, far enough up to keep the first pair out of reach. The finger
    // is 0.15 past their edges, within the reach of (0.72 - 0.2) / 2 = 0.26, so only the order of
    // their pictures can decide.
    BoxCollider2D& back = Target("Back", {0.0f, 2.0f}, {0.2f, 0.2f});
    BoxCollider2D& front = Target("Front", {0.0f, 2.0f}, {0.2f, 0.2f});
    Picture(back.gameObject(), "square.svg", 1, 0.2f);
    Picture(front.gameObject(), "square.svg", 2, 0.2f);
    EXPECT_EQ(PickAt({0.25f, 2.0f}), "Front") << "beside both pictures, at the same distance";
}

TEST_F(TouchPickerTest, TargetsTheCallerRefusesAreIgnored) {
    Target("Floor", {0.0f, 0.0f}, {4.0f, 1.0f});
    Target("Coin", {0.3f, 0.0f}, {0.3f, 0.3f});
    // The floor lies right under the finger, while the coin starts 0.15 away, within its reach of
    // 0.21. The filter must therefore act before the choice: dropping the winner afterwards would
    // give null.
    Collider2D* c = TouchPicker::Pick(world(), {0.0f, 0.0f}, 0.72f,
                                      [](const Collider2D& c) { return c.gameObject().name() == "Coin"; });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject().name(), "Coin");
}

TEST_F(TouchPickerTest, EachPictureIsRasterisedOnceForItsHitTests) {
    BoxCollider2D& figure = Target("Figure", {0.0f, 0.0f}, {1.0f, 1.0f});
    Picture(figure.gameObject(), "disc.svg", 10);
    for (int i = 0; i < 5; ++i) {
        // All five points, from x = 0 to 0.4, are inside the figure's box, so each pick has to
        // consult the picture. One rasterisation in all shows that the mask is kept between picks.
        PickAt({0.1f * static_cast<float>(i), 0.0f});
    }
    EXPECT_EQ(world().service<engine::SpriteHitMasks>().rasterisations(), 1);
}

} // namespace
