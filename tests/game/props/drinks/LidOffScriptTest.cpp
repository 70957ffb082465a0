#include "game/props/drinks/LidOffScript.h"

#include "game/state/GameManager.h"
#include "tests/game/props/drinks/BottleFixture.h"

namespace game::test {
namespace {

using LidOffScriptTest = BottleCapFixture;

TEST_F(LidOffScriptTest, ATapLiftsTheCapOffAndASecondTapDuringTheAnimationOnlyStopsTheCamera) {
    Begin();
    capItem->isAllowToDrag = false; // a cap on its bottle is not dragged on its own
    cap->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(cap->stop);
    EXPECT_FALSE(bottle->isAllowToDrag);
    cap->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);

    Run(0.7f); // in the second move
    cap->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    cap->OnMouseUp();
    EXPECT_FALSE(GameManager::lidOff);

    Run(1.5f);
    const glm::vec3 p = cap->transform().position();
    EXPECT_NEAR(p.x, 4.6f, 1e-4f) << "one animation only";
    EXPECT_NEAR(p.y, -1.65f, 1e-4f);
    EXPECT_EQ(cap->gameObject().parent(), nullptr);
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_FALSE(cap->stop);
    EXPECT_TRUE(capItem->isAllowToDrag);
    EXPECT_TRUE(bottle->isAllowToDrag);

    // With a cap off, the next tap does nothing either.
    cap->OnMouseDown();
    Run(2.0f);
    EXPECT_NEAR(cap->transform().position().x, 4.6f, 1e-4f);
    EXPECT_FALSE(cap->stop);
}

} // namespace
} // namespace game::test
