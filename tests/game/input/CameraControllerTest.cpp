/*
 * Drags a finger over a room and checks how far the camera slides, where it stops and which
 * touches it ignores. The limits are worked out when the room begins, so the background is sized
 * and placed before Begin(). The hold flag CameraController::stop is static and outlives a test's
 * room, so the tests that set it clear it again.
 */
#include "game/input/CameraController.h"

#include "support/RoomFixture.h"

namespace game::test {
namespace {

class CameraControllerTest : public RoomFixture {
protected:
    float CameraX() const { return cameraObject->transform().position().x; }
};

TEST_F(CameraControllerTest, LimitsKeepTheViewInsideTheBackground) {
    SetBackgroundSize({30.0f, 10.8f});
    background->transform().setPosition({2.0f, 0.0f, 0.0f});
    Begin();
    // Half the visible width is 5.4 × 1920 / 1080 = 9.6.
    EXPECT_NEAR(cameraController->minimum_CameraX, 2.0f - 15.0f + 9.6f, 1e-4f);
    // The limits come to -3.4 and 7.4, centred on the background's x of 2 and not on the origin.
    EXPECT_NEAR(cameraController->maximum_CameraX, 2.0f + 15.0f - 9.6f, 1e-4f);
    EXPECT_EQ(cameraController->bgTransform.get(), background);
}

TEST_F(CameraControllerTest, DraggingEmptySpaceSlidesTheRoomWithTheFinger) {
    Begin();
    // The odd depth of -3 is there to show that a drag puts the camera back at -10.
    cameraObject->transform().setPosition({0.0f, 0.0f, -3.0f});
    Press({0.0f, 0.0f});
    MoveTo({-2.0f, 1.0f}); // finger left: camera right, never up or down
    EXPECT_NEAR(CameraX(), 2.0f, 1e-4f);
    EXPECT_EQ(cameraObject->transform().position().y, 0.0f);
    EXPECT_EQ(cameraObject->transform().position().z, -10.0f);
    MoveTo({-40.0f, 0.0f}); // clamped at the right edge
    // 5.4 is 15 - 9.6: half of a background 30 units wide, less half the view.
    EXPECT_NEAR(CameraX(), 5.4f, 1e-4f);
    Release();
    Frame();
    EXPECT_FALSE(cameraController->onTouchMove);
}

TEST_F(CameraControllerTest, BackgroundAsWideAsTheViewHoldsTheCamera) {
    // Half of 19.2 is 9.6, the same as half the view, so both limits fall on 0.
    SetBackgroundSize({19.2f, 10.8f});
    Begin();
    EXPECT_NEAR(cameraController->minimum_CameraX, cameraController->maximum_CameraX, 1e-4f);
    Press({0.0f, 0.0f});
    MoveTo({-3.0f, 0.0f});
    EXPECT_NEAR(CameraX(), 0.0f, 1e-4f);
}

TEST_F(CameraControllerTest, TouchThatStartsWhileHeldNeverScrolls) {
    Begin();
    CameraController::stop = true;
    Press({0.0f, 0.0f});
    CameraController::stop = false; // released during the same touch
    MoveTo({-2.0f, 0.0f});
    // A second move, after the hold has ended, shows that the whole touch is refused and not just
    // its first free frame.
    MoveTo({-3.0f, 0.0f});
    EXPECT_EQ(CameraX(), 0.0f);
    Release();
    Press({0.0f, 0.0f}); // a new touch scrolls
    MoveTo({-2.0f, 0.0f});
    EXPECT_NEAR(CameraX(), 2.0f, 1e-4f);
}

TEST_F(CameraControllerTest, HeldFramesAreSkippedDuringADrag) {
    Begin();
    Press({0.0f, 0.0f});
    CameraController::stop = true;
    MoveTo({-2.0f, 0.0f});
    EXPECT_EQ(CameraX(), 0.0f);
    CameraController::stop = false;
    MoveTo({-1.0f, 0.0f});
    // Measured from the skipped frame at -2 instead, the finger would have gone right by 1 and the
    // camera to -1.
    EXPECT_NEAR(CameraX(), 1.0f, 1e-4f); // measured from where the touch began
}

TEST_F(CameraControllerTest, DragThatStartsOnTheInterfaceDoesNotScroll) {
    Begin();
    world.setInterfaceHitTest([](glm::vec2) { return true; });
    Press({0.0f, 0.0f});
    MoveTo({-2.0f, 0.0f});
    EXPECT_EQ(CameraX(), 0.0f);
}

TEST_F(CameraControllerTest, CarryingAnItemDoesNotScroll) {
    // The cup lies exactly where the finger goes down, so the touch takes the item and not empty
    // space.
    MakeItem("Cup", {0.0f, 0.0f});
    Begin();
    Press({0.0f, 0.0f});
    MoveTo({-3.0f, 0.0f});
    MoveTo({-4.0f, 0.0f});
    EXPECT_EQ(CameraX(), 0.0f);
}

} // namespace
} // namespace game::test
