/*
 * Checks a bottle cap's round trip on a placement area. Seating the cap clears two static
 * GameManager flags and sets the script's own lidOn, and taking it away reverses all three.
 */
#include "game/props/drinks/LidReplaceScript.h"

#include "game/state/GameManager.h"
#include "tests/game/props/drinks/BottleFixture.h"

namespace game::test {
namespace {

using LidReplaceScriptTest = BottleCapFixture;

TEST_F(LidReplaceScriptTest, PuttingTheCapBackClosesTheBottleAndTakingItOffOpensItAgain) {
    PlacingObjectData& capArea =
        MakeArea("CapPlace", {4.0f, -1.1f}, {0.4f, 0.4f}, 1, 7, &bottle->gameObject());
    auto& replace = capArea.gameObject().AddComponent<LidReplaceScript>();
    Begin();
    // Both flags start true, so the checks after placement show a real change.
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    engine::GameObject* point = capArea.gameObject().child(0);
    cap->gameObject().SetParent(point, true);
    capArea.PlayObjectPlacedEvent(point);
    Frame();
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(GameManager::pourDrink);
    EXPECT_TRUE(replace.lidOn);

    // No event is raised for the removal; one frame after the unparenting is enough for the script
    // to react.
    cap->gameObject().SetParent(nullptr, true);
    Frame();
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_FALSE(replace.lidOn);
}

} // namespace
} // namespace game::test
