/*
 * Checks that the lipstick colours the lips only while its cap is off. Removing the cap from its
 * point is noticed by the next frame; putting it back takes effect with the drop.
 */
#include "game/characters/CapPlacementScript.h"

#include "tests/game/characters/LipstickFixture.h"

namespace game::test {
namespace {

using CapPlacementScriptTest = LipstickFixture;

TEST_F(CapPlacementScriptTest, TakingTheCapOffLetsItColourTheLipsRedAndHideTheRest) {
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_TRUE(lipstick->lidOff);
    EXPECT_FALSE(capScript->checkLid);
    Touch();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(CapPlacementScriptTest, PuttingTheCapBackStopsItColouring) {
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    PlaceOn(*capPlace, cap->gameObject());
    EXPECT_FALSE(lipstick->lidOff);
    EXPECT_TRUE(capScript->checkLid);
    Frame(); // the point holds the cap again: stays capped
    EXPECT_FALSE(lipstick->lidOff);
    Touch();
    // Entry 1 is still the one shown; with the cap off, the same touch switched to entry 2.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

} // namespace
} // namespace game::test
