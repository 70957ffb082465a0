/*
 * Checks a cupboard that, while closed, locks the items on its shelves and turns the shelf
 * colliders off. A swinging door answers a press anywhere in the room and unlocks when its swing
 * ends; a picture door answers a tap on the picture being shown and unlocks at once. The tests
 * call Begin, which leaves the cupboard closed, then send touches, let time pass, and read the
 * state, the cup and the shelf.
 */
#include "game/props/stateful/LockerObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/platform/LogCapture.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A cupboard at the origin with one shelf area of two points; a cup stands on point 0.
class LockerTest : public RoomFixture {
protected:
    LockerTest() {
        shelf = &MakeArea("Shelf", {5.0f, 0.0f}, {2.0f, 0.5f}, 2);
        cup = &MakeItem("Cup", {4.5f, 0.0f}, 3, {0.5f, 0.5f}, shelf->arrayOfPoints[0].get());
        door = &MakeObject("Door", {0.0f, 0.0f});
        locker = &door->AddComponent<LockerObject>();
        // The cupboard is handed only the shelf's collider, so it has to reach the cup through the
        // shelf's object and points.
        locker->arrayOfAreaUnderConsidration.emplace_back(shelf->GetComponent<engine::Collider2D>());
        // The open angle in degrees; a closed door stands at 0.
        locker->rotationAngleY = 80.0f;
    }

    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    std::vector<std::string> Effects() const { return sounds->effectSource->playingOneShots(); }
    bool ShelfOn() const { return shelf->GetComponent<engine::Collider2D>()->enabled(); }
    float DoorY() const { return door->transform().localEulerAngles().y; }

    PlacingObjectData* shelf = nullptr;
    Interactable* cup = nullptr;
    engine::GameObject* door = nullptr;
    LockerObject* locker = nullptr;
};

TEST_F(LockerTest, TheRoomOpensWithTheCupboardClosedAndLocked) {
    // Set before Begin because the cupboard plays its closing sound as the room starts.
    locker->closingSound = Clip("cupboard_close.wav");
    Begin();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    EXPECT_FALSE(cup->isAllowToDrag);
    EXPECT_FALSE(ShelfOn());
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sounds/cupboard_close.wav"}));
}

TEST_F(LockerTest, ASwingingDoorUnlocksOnlyWhenItsSwingHasEnded) {
    Begin();
    Press({-3.0f, 3.0f}); // any touch in the room works the door
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
    // The state changes as soon as the door is touched, while `stop` stays true until the swing is
    // over.
    EXPECT_TRUE(locker->stop);
    // At 0.8 s the door is past 60 degrees but still moving, so nothing is unlocked. Another 0.25
    // s makes about 1.05 s in all, by which time it rests at 80 and the cup is free.
    Run(0.8f);
    EXPECT_FALSE(cup->isAllowToDrag);
    EXPECT_FALSE(ShelfOn());
    EXPECT_GT(DoorY(), 60.0f);
    Run(0.25f);
    EXPECT_NEAR(DoorY(), 80.0f, 0.01f);
    EXPECT_TRUE(cup->isAllowToDrag);
    EXPECT_TRUE(ShelfOn());
    EXPECT_FALSE(locker->stop);
}

TEST_F(LockerTest, ClosingLocksAtOnceAndTouchesDuringASwingAreIgnored) {
    Begin();
    Press({-3.0f, 3.0f});
    Release();
    // Long enough for the opening swing to finish; a press during the swing would be ignored and
    // the closing below would never start.
    Run(1.1f);
    ASSERT_TRUE(cup->isAllowToDrag);

    Press({-3.0f, 3.0f});
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    EXPECT_FALSE(cup->isAllowToDrag); // the same frame, before the door has moved
    EXPECT_FALSE(ShelfOn());
    EXPECT_TRUE(CameraController::stop);
    Release();
    Run(0.1f);
    EXPECT_FALSE(CameraController::stop); // cleared on touch end

    Press({-3.0f, 3.0f}); // still swinging: ignored
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    // Lets the closing swing run out. Had the second press counted, the state would be open and
    // the door would not settle at 0.
    Run(1.0f);
    EXPECT_NEAR(DoorY(), 0.0f, 0.01f);
    EXPECT_FALSE(locker->stop);
}

TEST_F(LockerTest, AnAreaWithoutPointsLocksEveryChildAndCanBeHidden) {
    PlacingObjectData& drawer = MakeArea("Drawer", {-5.0f, 0.0f}, {2.0f, 0.5f}, 0);
    // The drawer has no points, so the spoon is a child of the area object itself and must be
    // found there.
    Interactable& spoon = MakeItem("Spoon", {-5.0f, 0.0f}, 3, {0.3f, 0.3f}, &drawer.gameObject());
    locker->arrayOfAreaUnderConsidration.emplace_back(drawer.GetComponent<engine::Collider2D>());
    // Must be set before Begin, since the lock at start-up is what hides the drawer.
    locker->isToHideAlsoWhenClosed = true;
    Begin();
    EXPECT_FALSE(spoon.isAllowToDrag);
    EXPECT_FALSE(drawer.gameObject().activeSelf());
    // Called directly, so no swing has to end first. It must also reactivate the drawer, or the
    // spoon would be unlocked but still hidden.
    locker->UnlockObjects();
    EXPECT_TRUE(spoon.isAllowToDrag);
    EXPECT_TRUE(drawer.gameObject().activeSelf());
    EXPECT_TRUE(drawer.GetComponent<engine::Collider2D>()->enabled());
}

// A picture cupboard: the closed picture on the left, the open one on the right.
class PictureLockerTest : public LockerTest {
protected:
    // The base constructor has already built the door, shelf and cup. The pictures are 2 units
    // wide, so the closed one covers x from -3 to -1 and the open one from 1 to 3, and no touch
    // falls on both.
    PictureLockerTest() {
        locker->isAngleBased = false;
        closed = &MakeObject("Closed", {-2.0f, 0.0f}, door);
        AddSprite(*closed, 1, {2.0f, 2.0f});
        open = &MakeObject("Open", {2.0f, 0.0f}, door);
        AddSprite(*open, 1, {2.0f, 2.0f});
        locker->CloseStateImage = closed;
        locker->OpenStateImage = open;
    }
    engine::GameObject* closed = nullptr;
    engine::GameObject* open = nullptr;
};

TEST_F(PictureLockerTest, TapsOnTheShownPictureSwapItAndUnlockAtOnce) {
    Begin();
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());

    // The two messages tell which picture took a tap. Captured text is kept, so "contains On Open"
    // must stay absent until the open picture is really tapped.
    engine::LogCapture log;
    Press({6.0f, 3.0f}); // outside both pictures
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);

    // A tap answers when the finger lifts.
    Press({-2.5f, 0.5f});
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    Release();
    EXPECT_TRUE(log.Contains("contains On Close"));
    EXPECT_FALSE(CameraController::stop);
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(cup->isAllowToDrag);
    Run(0.1f);

    Press({-2.5f, 0.5f}); // the closed picture is hidden now
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
    EXPECT_FALSE(log.Contains("contains On Open"));

    Press({2.5f, -0.5f});
    Release();
    EXPECT_TRUE(log.Contains("contains On Open"));
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    EXPECT_FALSE(cup->isAllowToDrag);
}

// The shared tap rule: a swipe that starts on the door scrolls the room instead, and a door
// narrower than the smallest touch target is reached from beside it.
TEST_F(PictureLockerTest, ASwipeFromTheDoorScrollsAndANarrowDoorIsReachedBesideIt) {
    SetBackgroundSize({40.0f, 10.8f});
    Begin();
    Press({-2.5f, 0.5f});
    // The finger travels from -2.5 to 1.5, which is 4 units to the right, and the camera ends 4
    // units to the left.
    MoveTo({1.5f, 0.5f});
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    EXPECT_NEAR(cameraObject->transform().position().x, -4.0f, 1e-3f);

    // Half of the 0.3 width is 0.15, so a press 0.34 from the centre lands 0.34 - 0.15 = 0.19
    // outside the picture.
    closed->GetComponent<engine::SpriteRenderer>()->size = {0.3f, 2.0f};
    Run(0.1f);
    const float x = closed->transform().position().x;
    Press({x + 0.34f, 0.0f}); // 0.19 beside a door 0.3 wide: within its reach
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
}

TEST_F(LockerTest, ADisabledCupboardHearsNoTouches) {
    Begin();
    locker->setEnabled(false);
    Press({-3.0f, 3.0f});
    Release();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    // The same touch works once the cupboard is enabled again, so it was the disabled state and
    // not the position that made the first one fail.
    locker->setEnabled(true);
    Press({-3.0f, 3.0f});
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
}

} // namespace
} // namespace game::test
