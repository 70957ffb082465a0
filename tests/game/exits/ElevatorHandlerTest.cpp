/*
 * Checks that the elevator door, its cabin collider and the stored key "isElevatorOpen" agree,
 * both after taps and when a room opens. The key is read as the room starts, so the tests that
 * need a certain value write it before OpenRoom(). A tap then changes the state and writes the key
 * back as 1 or 0.
 */
#include "game/exits/ElevatorHandler.h"

#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "game/input/CameraController.h"
#include "tests/game/exits/ElevatorFixture.h"

#include <string>

namespace game::test {
namespace {

using ElevatorHandlerTest = ElevatorFixture;

TEST_F(ElevatorHandlerTest, TapsToggleTheDoorWithItsStateSoundAndStoredKey) {
    OpenRoom();
    ASSERT_FALSE(handler->isOpen); // a first visit reads 0: closed
    EXPECT_FALSE(cabinCollider->enabled());

    struct Step {
        bool open;
        const char* state;
        const char* sound;
    };
    for (const Step& step : {Step{true, "OpenElevator", "sounds/car_door_open.wav"},
                             Step{false, "CloseElevator", "sounds/car_door_close.wav"},
                             Step{true, "OpenElevator", "sounds/car_door_open.wav"}}) {
        // Clears the sound of the step before, so that Effects() lists this step's sound alone.
        sounds->effectSource->Stop();
        // y = 1 is inside the door's collider, which reaches from -1.5 to 1.5, but above the
        // cabin's, which ends at 0 and is enabled while the door is open.
        Press({5.0f, 1.0f});
        Release({5.0f, 1.0f});
        EXPECT_EQ(handler->isOpen, step.open);
        EXPECT_EQ(animator->currentState(), step.state);
        EXPECT_EQ(Effects(), std::vector<std::string>{step.sound});
        EXPECT_EQ(cabinCollider->enabled(), step.open);
        EXPECT_EQ(world.service<engine::Prefs>().GetInt("isElevatorOpen"), step.open ? 1 : 0);
        EXPECT_FALSE(CameraController::stop);
    }
}

TEST_F(ElevatorHandlerTest, ARoomOpenedWithTheKeySetShowsTheDoorOpen) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    OpenRoom();
    EXPECT_TRUE(handler->isOpen);
    EXPECT_EQ(animator->currentState(), "OpenElevator");
    EXPECT_TRUE(cabinCollider->enabled());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/car_door_open.wav"});
}

TEST_F(ElevatorHandlerTest, AnUnknownStoredValueLeavesTheDoorAsTheSceneHasIt) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 7);
    OpenRoom();
    EXPECT_FALSE(handler->isOpen);
    // A stored 0 would have disabled this collider. With 7 it stays enabled, as the fixture built
    // it, although isOpen is false.
    EXPECT_TRUE(cabinCollider->enabled());
    EXPECT_TRUE(Effects().empty());
}

} // namespace
} // namespace game::test
