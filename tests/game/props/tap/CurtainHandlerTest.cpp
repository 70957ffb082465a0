/*
 * Checks a curtain that changes its box with its state, stores that state and locks or frees the
 * clothes behind it. Opening takes effect at once for the box and the stored key, but the clothes
 * follow a second later; closing locks them at once and keeps a pending release from happening.
 * The curtain setup comes from CurtainFixture, whose ExpectShape() compares the box with
 * CurtainHandler's shape constants.
 */
#include "game/props/tap/CurtainHandler.h"

#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

using CurtainHandlerTest = CurtainFixture;

TEST_F(CurtainHandlerTest, ShapesHaveTheirMeasuredNumbers) {
    EXPECT_EQ(CurtainHandler::kClosedOffset, glm::vec2(0.01926494f, -0.0007658005f));
    EXPECT_EQ(CurtainHandler::kClosedSize, glm::vec2(4.775787f, 5.155191f));
    EXPECT_EQ(CurtainHandler::kOpenOffset, glm::vec2(-2.038419f, -0.0007658005f));
    EXPECT_EQ(CurtainHandler::kOpenSize, glm::vec2(0.6878433f, 5.155191f));
}

TEST_F(CurtainHandlerTest, AGarmentCannotBePickedUpInTheFirstSecondAfterOpening) {
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f}, 5);
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    EXPECT_FALSE(curtain.isCurtainOpen);
    ExpectShape(curtain, false);
    EXPECT_FALSE(shirt.isAllowToDrag);

    curtain.OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    curtain.OnMouseUp();
    EXPECT_TRUE(curtain.isCurtainOpen);
    ExpectShape(curtain, true);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 1);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen1"), 0);

    Run(0.5f);
    // The open box spans about x -2.38 to -1.69 and leaves the shirt at x 1 uncovered, so it is
    // the lock and not the curtain that refuses the pick-up.
    Press({1.0f, 0.0f});
    EXPECT_EQ(ItemMover::selectedItem, nullptr);
    Release();

    Run(0.6f);
    EXPECT_TRUE(shirt.isAllowToDrag);
    Press({1.0f, 0.0f});
    EXPECT_EQ(ItemMover::selectedItem, &shirt.gameObject());
    Release();
}

TEST_F(CurtainHandlerTest, ClosingAgainBeforeTheClothesAreFreedKeepsThemLocked) {
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f});
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    curtain.OnMouseDown();
    Run(0.5f);
    curtain.OnMouseDown();
    EXPECT_FALSE(curtain.isCurtainOpen);
    ExpectShape(curtain, false);
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 0);
    // This ends 1.5 s after the opening, well past the moment the clothes would have been freed.
    Run(1.0f);
    EXPECT_FALSE(shirt.isAllowToDrag);
}

TEST_F(CurtainHandlerTest, ClosingLocksTheClothesAtOnce) {
    prefs().SetInt("isCurtainOpen", 1);
    Interactable& shirt = MakeItem("Shirt", {1.0f, 0.0f});
    auto& curtain = MakeCurtain<CurtainHandler>("MenCurtain", 0.0f, shirt);
    Begin();
    Run(1.1f);
    // Without this the lock below would prove nothing, as the shirt could have been locked
    // throughout.
    ASSERT_TRUE(shirt.isAllowToDrag);
    curtain.OnMouseDown();
    EXPECT_FALSE(shirt.isAllowToDrag);
    ExpectShape(curtain, false);
}

} // namespace
} // namespace game::test
