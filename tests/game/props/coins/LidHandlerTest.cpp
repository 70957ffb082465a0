/*
 * Tests opening the jar by its lid, both through direct calls to the handler and through a
 * simulated finger. A press holds the camera at once and, if no lid is off anywhere, starts an
 * animation; when that ends the lid is loose, the coin inside can be dragged and the opening is
 * active. Releasing the press frees the camera, independently of the animation.
 */
#include "game/props/coins/LidHandler.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/state/GameManager.h"
#include "tests/game/props/coins/CoinJarFixture.h"

namespace game::test {
namespace {

using LidHandlerTest = CoinJarFixture;

TEST_F(LidHandlerTest, TappingTheLidLiftsItAsideAndOpensTheJar) {
    Begin();
    lidHandler->OnMouseDown();
    EXPECT_TRUE(CameraController::stop);
    EXPECT_TRUE(lidHandler->stop);
    lidHandler->OnMouseUp();
    EXPECT_FALSE(CameraController::stop);
    // Checked shortly before the end, because the jar must not count as open while the lid is
    // still moving.
    Run(Chain(2) - 0.2f); // still on its way down
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(opening->activeSelf());
    lidHandler->OnMouseDown(); // taps while it moves are ignored
    Run(1.0f);

    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_FALSE(lidHandler->stop);
    EXPECT_TRUE(lid->isAllowToDrag);
    EXPECT_TRUE(inside->isAllowToDrag);
    EXPECT_EQ(lid->gameObject().parent(), nullptr);
    const glm::vec3 p = lid->transform().position();
    EXPECT_NEAR(p.x, 0.6f, 1e-4f);
    // Works out at 0.05: from 0.6 up by 0.15, then down by 0.7.
    EXPECT_NEAR(p.y, 0.6f + 0.15f - 0.7f, 1e-4f);
    ASSERT_TRUE(opening->activeSelf());
    auto* body = opening->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_NEAR(opening->transform().position().y, 0.5f, 1e-5f); // the frozen body does not drift
}

TEST_F(LidHandlerTest, AFingerOnTheLidOpensTheJarUnlessTheLidIsSwitchedOff) {
    Begin();
    // The same press is made twice, so the handler's enabled flag is the one thing that differs
    // between the two outcomes.
    lidHandler->setEnabled(false);
    Press({0.0f, 0.6f});
    Release();
    Run(Chain(3));
    EXPECT_FALSE(GameManager::lidOff);

    lidHandler->setEnabled(true);
    Press({0.0f, 0.6f});
    Release();
    Run(Chain(3));
    EXPECT_FALSE(CameraController::stop);
    EXPECT_TRUE(GameManager::lidOff);
    EXPECT_TRUE(opening->activeSelf());
}

TEST_F(LidHandlerTest, TheLidCannotBeTappedOpenWhileAnotherLidOrCapIsOff) {
    Begin();
    // lidOff is shared by all lids and caps, so setting it by hand is enough to play the part of
    // another open one.
    GameManager::lidOff = true;
    lidHandler->OnMouseDown();
    EXPECT_TRUE(CameraController::stop); // the press still holds the camera
    EXPECT_FALSE(lidHandler->stop);
    Run(Chain(3));
    EXPECT_EQ(lid->gameObject().parent(), jar);
    EXPECT_FALSE(opening->activeSelf());
    EXPECT_FALSE(lid->isAllowToDrag);
}

} // namespace
} // namespace game::test
