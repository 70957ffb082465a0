/*
 * Checks that pressing an item turns it to a set angle with a looping sound, that letting go
 * undoes both, and that a disabled handler leaves the item alone.
 */
#include "game/input/InteractableEventHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

class InteractableEventHandlerTest : public RoomFixture {};

TEST_F(InteractableEventHandlerTest, TiltsAndPoursWhileHeld) {
    MakeGround("Floor", {0.0f, -3.0f});
    Interactable& jug = MakeItem("Jug", {0.0f, -3.0f});
    jug.gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f});
    auto& handler = jug.gameObject().AddComponent<InteractableEventHandler>();
    handler.rotationAngle = 40.0f;
    handler.soundToPlay = world.service<engine::Assets>().Load<engine::AudioClip>("sounds/water_pour.ogg");
    Begin();
    EXPECT_NEAR(handler.initialAngle, 10.0f, 1e-3f);

    Press({0.0f, -2.9f});
    Run(0.6f);
    // The target is an absolute angle: a jug that starts at 10 ends at 40, not at 10 + 40 = 50.
    EXPECT_NEAR(jug.gameObject().transform().eulerAngles().z, 40.0f, 1e-2f);
    EXPECT_TRUE(sounds->loopSource->isPlaying());
    EXPECT_EQ(sounds->loopSource->clip, handler.soundToPlay);

    Release();
    Run(0.5f);
    EXPECT_NEAR(jug.gameObject().transform().eulerAngles().z, 10.0f, 1e-2f);
    EXPECT_FALSE(sounds->loopSource->isPlaying());
}

TEST_F(InteractableEventHandlerTest, DisabledHandlerDoesNothing) {
    Interactable& jug = MakeItem("Jug", {0.0f, 0.0f});
    auto& handler = jug.gameObject().AddComponent<InteractableEventHandler>();
    handler.rotationAngle = 40.0f;
    Begin();
    // Turned off after Begin(), so being disabled has to take back the handler's touch
    // subscription; a press then has nothing to call.
    handler.setEnabled(false);
    EXPECT_FALSE(jug.OnTouchDown.hasSubscribers());
    Press({0.0f, 0.0f});
    Run(0.6f);
    EXPECT_NEAR(jug.gameObject().transform().eulerAngles().z, 0.0f, 1e-3f);
}

} // namespace
} // namespace game::test
