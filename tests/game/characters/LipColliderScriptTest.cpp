/*
 * Touches the lips with the fixture's lipstick and checks that a closed lid or an unknown colour
 * tag leaves the pink drawing, index 1, as the one shown.
 */
#include "game/characters/LipColliderScript.h"

#include "tests/game/characters/LipstickFixture.h"

namespace game::test {
namespace {

using LipColliderScriptTest = LipstickFixture;

TEST_F(LipColliderScriptTest, ACappedLipstickLeavesTheLipsAsTheyAre) {
    Touch();
    EXPECT_FALSE(lipstick->lidOff);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(LipColliderScriptTest, OnlyTheFourColourTagsCount) {
    EXPECT_EQ(LipColliderScript::ColorIndex("purple"), 0);
    EXPECT_EQ(LipColliderScript::ColorIndex("blue"), 3);
    // With the lid off, the tag is what must stop the change.
    lipstick->lidOff = true;
    lipstickItem->gameObject().setTag("green");
    Touch();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

} // namespace
} // namespace game::test
