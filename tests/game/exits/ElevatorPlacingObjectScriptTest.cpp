/*
 * Plays the elevator ride from the moment a rider is placed in the cabin to the request for the
 * loading screen. The door closes at once, the fade starts about 0.8 s later, and only when that
 * ends, after another 0.8 s, are the seats emptied, the room saved and the target number set. The
 * tests start the ride by raising the cabin area's placed event themselves, with no drag, so they
 * first set up by hand what a drag would have left behind.
 */
#include "game/exits/ElevatorPlacingObjectScript.h"

#include "engine/core/Prefs.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterManager.h"
#include "game/input/ItemMover.h"
#include "game/persistence/MyLevelData.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "tests/game/exits/ElevatorFixture.h"

#include <string>

namespace game::test {
namespace {

using ElevatorPlacingObjectScriptTest = ElevatorFixture;

TEST_F(ElevatorPlacingObjectScriptTest, ARiderClosesTheDoorTidiesTheRoomSavesAndGoesToTheTownMap) {
    // Stored before the room opens, so that the door starts open and the ride has something to
    // close.
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    Interactable* sofaSitter = nullptr;
    Interactable* chairSitter = nullptr;
    CharacterManager* rider = nullptr;
    engine::BoxCollider2D* tapProp = nullptr;
    engine::GameObject* nextButton = nullptr;
    OpenRoom([&](engine::World& w) {
        engine::GameObject& lineUp = w.CreateObject("Line Up");
        sofaSitter = &w.CreateObject("Girl", &lineUp).AddComponent<Interactable>();
        // The two sitters start at different x values, -6 and -7, so the saved file can show which
        // entry belongs to whom.
        sofaSitter->transform().setLocalPosition({-6.0f, -3.5f, 0.0f});
        chairSitter = &w.CreateObject("Boy", &lineUp).AddComponent<Interactable>();
        chairSitter->transform().setLocalPosition({-7.0f, -3.5f, 0.0f});
        rider = &w.CreateObject("Woman").AddComponent<CharacterManager>();
        rider->transform().setLocalPosition({0.0f, -3.5f, 0.0f});
        engine::GameObject& lamp = w.CreateObject("Lamp");
        tapProp = &lamp.AddComponent<engine::BoxCollider2D>();
        items->tapObject = {&lamp};
        nextButton = &w.CreateObject("Next Button");
        ride->nextButton = nextButton;
        // The order here is the order in the file: index 0 is the sofa's sitter and index 1 the
        // chair's.
        saver->arrayOfObjectStateToSave = {sofaSitter, chairSitter};
    });
    ASSERT_TRUE(handler->isOpen);

    // The two sit down, a frozen prop waits to be enabled again, and the woman is dropped in the cabin.
    sofaSitter->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    chairSitter->gameObject().SetParent(chair->arrayOfPoints[0].get(), false);
    tapProp->setEnabled(false);
    // This position is static and no finger moves the rider here, so the test sets it to her
    // starting place itself.
    ItemMover::previousPosition = {0.0f, -3.5f, 0.0f};
    rider->gameObject().SetParent(cabinPoint, false);
    // Opening the room with the key set has already played the door's opening sound; without this
    // it would be listed beside the closing one.
    sounds->effectSource->Stop();
    cabinArea->PlayObjectPlacedEvent(cabinPoint);

    EXPECT_FALSE(doorCollider->enabled());
    EXPECT_FALSE(handler->isOpen);
    EXPECT_EQ(animator->currentState(), "CloseElevator");
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/car_door_close.wav"});
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("isElevatorOpen"), 1) << "the next visit opens it again";

    Run(0.85f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_FALSE(rider->isAllowToDrag);
    EXPECT_EQ(sofaSitter->gameObject().parent(), sofa->arrayOfPoints[0].get())
        << "not before the screen is dark";
    EXPECT_FALSE(Saved());
    EXPECT_EQ(LoadingScene::SceneNumber, -1);

    // Run(0.85f) went about 0.05 s into the 0.8 s fade, which leaves 0.75 s. The tolerance of 0.02
    // s is a little over one frame of 1/60 s.
    EXPECT_NEAR(RunUntilLoadingRequested(1.0f), 0.8f - 0.05f, 0.02f);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_TRUE(LoadingRequested());
    EXPECT_NE(rider->gameObject().parent(), cabinPoint);
    EXPECT_TRUE(tapProp->enabled());
    EXPECT_EQ(sofaSitter->gameObject().parent()->name(), "Line Up");
    EXPECT_EQ(chairSitter->gameObject().parent()->name(), "Line Up");

    // The file holds the sitters at their starting places: they were reset before the save.
    ASSERT_TRUE(Saved());
    auto data = MyLevelData::ReadFile(SaveFile());
    ASSERT_TRUE(data) << data.error().message;
    // The seats are at x = -4 and -2, so a save made before the reset could not give -6 and -7.
    EXPECT_FLOAT_EQ(data->arrayOfPositionsX[0], -6.0f);
    EXPECT_FLOAT_EQ(data->arrayOfPositionsX[1], -7.0f);
}

TEST_F(ElevatorPlacingObjectScriptTest, ASeatWithTwoOccupantsIsLeftAlone) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    Interactable* first = nullptr;
    Interactable* second = nullptr;
    OpenRoom([&](engine::World& w) {
        first = &w.CreateObject("Cat").AddComponent<Interactable>();
        second = &w.CreateObject("Dog").AddComponent<Interactable>();
    });
    first->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    // The second child of the same point is what sets this seat apart from the ones that are
    // emptied in the test above.
    second->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    cabinArea->PlayObjectPlacedEvent(cabinPoint); // an empty cabin point: no rider to reset
    // The two waits of 0.8 s make 1.6 s, even without a rider. If the request never came, the call
    // would return about 2.0, so the bound catches that too.
    EXPECT_LT(RunUntilLoadingRequested(2.0f), 1.7f);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_EQ(first->gameObject().parent(), sofa->arrayOfPoints[0].get());
    EXPECT_EQ(second->gameObject().parent(), sofa->arrayOfPoints[0].get());
}

} // namespace
} // namespace game::test
