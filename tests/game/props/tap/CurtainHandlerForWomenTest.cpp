/*
 * Checks the second kind of curtain, which keeps its state under its own key, and its timing
 * beside the first kind. Clothes behind a curtain become draggable some time after it opens: one
 * second after a press, but two seconds for this curtain when both were stored open at the start.
 */
#include "game/props/tap/CurtainHandlerForWomen.h"

#include "game/props/tap/CurtainHandler.h"
#include "tests/game/props/tap/TapPropsFixture.h"

namespace game::test {
namespace {

using CurtainHandlerForWomenTest = CurtainFixture;

TEST_F(CurtainHandlerForWomenTest, BothStoredOpenFreeTheMensClothesAfterOneSecondAndTheWomensAfterTwo) {
    prefs().SetInt("isCurtainOpen", 1);
    prefs().SetInt("isCurtainOpen1", 1);
    Interactable& shirt = MakeItem("Shirt", {-3.0f, 0.0f});
    Interactable& dress = MakeItem("Dress", {3.0f, 0.0f});
    // The clothes start locked in the room.
    shirt.isAllowToDrag = false;
    dress.isAllowToDrag = false;
    auto& men = MakeCurtain<CurtainHandler>("MenCurtain", -4.0f, shirt);
    auto& women = MakeCurtain<CurtainHandlerForWomen>("WomenCurtain", 4.0f, dress);
    Begin();
    EXPECT_TRUE(men.isCurtainOpen);
    EXPECT_TRUE(women.isCurtainOpen);
    ExpectShape(men, true);
    ExpectShape(women, true);

    // The waits add up to about 0.9, 1.1, 1.9 and 2.1 s, which puts a check on either side of both
    // deadlines.
    Run(0.9f);
    EXPECT_FALSE(shirt.isAllowToDrag);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.2f);
    EXPECT_TRUE(shirt.isAllowToDrag);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.8f);
    EXPECT_FALSE(dress.isAllowToDrag);
    Run(0.2f);
    EXPECT_TRUE(dress.isAllowToDrag);
}

TEST_F(CurtainHandlerForWomenTest, WomensCurtainOpenedByAPressFreesAfterOneSecond) {
    Interactable& dress = MakeItem("Dress", {3.0f, 0.0f});
    auto& women = MakeCurtain<CurtainHandlerForWomen>("WomenCurtain", 4.0f, dress);
    Begin();
    women.OnMouseDown();
    EXPECT_EQ(prefs().GetInt("isCurtainOpen1"), 1);
    // The other curtain's key must not be touched by this press.
    EXPECT_EQ(prefs().GetInt("isCurtainOpen"), 0);
    Run(1.1f);
    EXPECT_TRUE(dress.isAllowToDrag);
}

} // namespace
} // namespace game::test
