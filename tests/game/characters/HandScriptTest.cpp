/*
 * Checks, over one frame, when an item under a hand's hold point is pulled back to that point: a
 * single item is, even while the arm above turns and moves, and two items are left alone. The
 * items are children of the hold object, so their local position is their offset from the point.
 */
#include "game/characters/HandScript.h"

#include "support/RoomFixture.h"

namespace game::test {
namespace {

using HandTest = RoomFixture;

TEST_F(HandTest, AHeldItemStaysOnTheHoldPointWhileTheArmMoves) {
    engine::GameObject& arm = MakeObject("RightArm_3", {1.0f, 0.0f});
    engine::GameObject& hand = MakeObject("Hand", {1.0f, -0.5f}, &arm);
    hand.AddComponent<HandScript>();
    engine::GameObject& hold = MakeObject("Hold", {1.0f, -0.6f}, &hand);
    Interactable& cup = MakeItem("Cup", {1.0f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    Begin();
    cup.transform().setLocalPosition({0.4f, 0.2f, 0.0f}); // knocked off the point
    arm.transform().setLocalEulerAngles({0.0f, 0.0f, 30.0f});
    arm.transform().setPosition({2.0f, 1.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Near(cup.transform().localPosition(), {0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(Near(cup.transform().position(), hold.transform().position()));
}

TEST_F(HandTest, TwoItemsOnTheHoldPointAreLeftWhereTheyAre) {
    engine::GameObject& hand = MakeObject("Hand", {1.0f, -0.5f});
    hand.AddComponent<HandScript>();
    engine::GameObject& hold = MakeObject("Hold", {1.0f, -0.6f}, &hand);
    Interactable& cup = MakeItem("Cup", {1.4f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    MakeItem("Spoon", {0.6f, -0.6f}, 0, {0.3f, 0.3f}, &hold);
    Begin();
    Frame();
    // The cup was made at x 1.4 under a hold at x 1.0, so 0.4 is its untouched starting offset.
    EXPECT_TRUE(Near(cup.transform().localPosition(), {0.4f, 0.0f, 0.0f}));
}

} // namespace
} // namespace game::test
