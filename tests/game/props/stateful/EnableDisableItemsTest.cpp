/*
 * Checks a freezer that switches a room's items, characters, tap colliders, buttons, cupboards and
 * camera off together and later on again. Freezing records the list indices of things that were
 * already off, and thawing skips those indices and empties the records. DisableInteractiveItems
 * and EnableInteractiveItems therefore work as a pair, one freeze to one thaw. A second suite
 * loads scenes by name to check what the name decides.
 */
#include "game/props/stateful/EnableDisableItems.h"

#include "game/props/stateful/LockerObject.h"
#include "game/state/GameManager.h"
#include "support/FreshLaunch.h"
#include "support/RoomFixture.h"

namespace game::test {
namespace {

// A freezer with two items (the second already locked), a tap prop, two buttons (the second
// already hidden) and two cupboards (the second already disabled).
class FreezerTest : public RoomFixture {
protected:
    FreezerTest() {
        cup = &MakeItem("Cup", {-2.0f, 0.0f});
        plate = &MakeItem("Plate", {2.0f, 0.0f});
        plate->isAllowToDrag = false;
        character = &MakeItem("Person", {0.0f, -2.0f});
        lamp = &MakeObject("Lamp", {4.0f, 2.0f});
        // A tap prop is switched through its collider, so the lamp needs a box for LampOn to read.
        AddBox(*lamp, {1.0f, 1.0f});
        buttonA = &MakeObject("Button A", {0.0f, 4.0f});
        buttonB = &MakeObject("Button B", {1.0f, 4.0f});
        buttonB->SetActive(false);
        lockerA = &MakeObject("Cupboard A", {-6.0f, 0.0f}).AddComponent<LockerObject>();
        lockerA->isWorkingIndependently = false;
        lockerB = &MakeObject("Cupboard B", {-7.0f, 0.0f}).AddComponent<LockerObject>();
        lockerB->isWorkingIndependently = false;
        lockerB->setEnabled(false);

        freezer = &MakeObject("Freezer", {0.0f, 0.0f}).AddComponent<EnableDisableItems>();
        // Order matters here and in the lists below: the entry that starts off is second, so the
        // tests expect each record to hold index 1.
        freezer->dragObject = {&cup->gameObject(), &plate->gameObject()};
        freezer->characterObject = {&character->gameObject()};
        freezer->tapObject = {lamp};
        freezer->buttons = {buttonA, buttonB};
        freezer->lockers = {&lockerA->gameObject(), &lockerB->gameObject()};
    }

    bool LampOn() const { return lamp->GetComponent<engine::Collider2D>()->enabled(); }

    Interactable* cup = nullptr;
    Interactable* plate = nullptr;
    Interactable* character = nullptr;
    engine::GameObject* lamp = nullptr;
    engine::GameObject* buttonA = nullptr;
    engine::GameObject* buttonB = nullptr;
    LockerObject* lockerA = nullptr;
    LockerObject* lockerB = nullptr;
    EnableDisableItems* freezer = nullptr;
};

TEST_F(FreezerTest, FirstFrameSwitchesMultiTouchOff) {
    // Turned on first so that the check cannot pass on a default value.
    world.input().setMultiTouchEnabled(true);
    Begin();
    EXPECT_FALSE(world.input().multiTouchEnabled());
}

TEST_F(FreezerTest, ThawRestoresOnlyWhatWasOnBeforeTheFreeze) {
    Begin();
    EXPECT_FALSE(freezer->isFrozen());
    freezer->DisableInteractiveItems();
    EXPECT_TRUE(freezer->isFrozen());
    EXPECT_FALSE(cup->isAllowToDrag);
    EXPECT_FALSE(character->isAllowToDrag);
    EXPECT_FALSE(LampOn());
    EXPECT_FALSE(buttonA->activeSelf());
    EXPECT_FALSE(lockerA->enabled());
    EXPECT_FALSE(cameraController->enabled());
    // The plate, Button B and Cupboard B were off before the freeze, so index 1 is recorded in
    // each list. Index 0 was on and must not appear, or the thaw would leave it off.
    EXPECT_EQ(freezer->dragObjectWhichAreFalse, std::vector<int>{1});
    EXPECT_EQ(freezer->buttonsWhichAreFalse, std::vector<int>{1});
    EXPECT_EQ(freezer->lockersObjectWhichAreDisabled, std::vector<int>{1});

    freezer->EnableInteractiveItems();
    EXPECT_FALSE(freezer->isFrozen());
    EXPECT_TRUE(cup->isAllowToDrag);
    EXPECT_FALSE(plate->isAllowToDrag);
    EXPECT_TRUE(character->isAllowToDrag);
    EXPECT_TRUE(LampOn());
    EXPECT_TRUE(buttonA->activeSelf());
    EXPECT_FALSE(buttonB->activeSelf());
    EXPECT_TRUE(lockerA->enabled());
    EXPECT_FALSE(lockerB->enabled());
    EXPECT_TRUE(cameraController->enabled());
    EXPECT_TRUE(freezer->dragObjectWhichAreFalse.empty());
    EXPECT_TRUE(freezer->characterObjectWhichAreFalse.empty());
    EXPECT_TRUE(freezer->buttonsWhichAreFalse.empty());
    EXPECT_TRUE(freezer->lockersObjectWhichAreDisabled.empty());
}

TEST_F(FreezerTest, FreezingTwiceRecordsEverythingAsOffSoTheThawRestoresNothing) {
    Begin();
    freezer->DisableInteractiveItems();
    // The second freeze finds the cup already locked by the first, so index 0 is recorded along
    // with index 1 and the thaw skips both. The person, the first button and the first cupboard
    // stay off for the same reason.
    freezer->DisableInteractiveItems();
    freezer->EnableInteractiveItems();
    EXPECT_FALSE(cup->isAllowToDrag);
    EXPECT_FALSE(character->isAllowToDrag);
    EXPECT_FALSE(buttonA->activeSelf());
    EXPECT_FALSE(lockerA->enabled());
    EXPECT_TRUE(LampOn()); // tap colliders are not recorded: they always come back
    EXPECT_TRUE(cameraController->enabled());
}

TEST_F(FreezerTest, EnableCharactersUnlocksEveryCharacter) {
    Begin();
    freezer->DisableInteractiveItems();
    // A partial release in the middle of a freeze: characters can be dragged again while ordinary
    // items stay locked.
    freezer->EnableCharacters();
    EXPECT_TRUE(character->isAllowToDrag);
    EXPECT_FALSE(cup->isAllowToDrag);
}

// One row of the scene table: the name to load, the expected GameManager::isWeddingHall, and
// whether a freeze should disable the camera controller.
struct SceneCase {
    const char* scene;
    bool weddingHall;
    bool cameraFrozen;
};

// Base classes are constructed before the test body runs, so FreshLaunch is in place before the
// body creates its World and is torn down after that World is gone.
class FreezerSceneTest : private support::FreshLaunch, public ::testing::TestWithParam<SceneCase> {};

// The scene decides two things: the wedding hall's flag and whether the camera is frozen too.
TEST_P(FreezerSceneTest, TheSceneNameDecidesTheWeddingFlagAndTheCamera) {
    engine::World world;
    EnableDisableItems* freezer = nullptr;
    CameraController* controller = nullptr;
    engine::SceneSource source;
    source.exists = [](const std::string&) {
        return true;
    };
    // Fills the two pointers above through reference captures, so those locals must stay alive
    // until the scene has been loaded.
    source.build = [&](engine::World& w, const std::string&, std::string&) {
        controller = &w.CreateObject("Main Camera").AddComponent<CameraController>();
        freezer = &w.CreateObject("Freezer").AddComponent<EnableDisableItems>();
        return true;
    };
    world.scenes().RegisterScene(GetParam().scene, source);
    // A failed load has to end the test here, because the freezer and controller pointers could
    // still be null below.
    ASSERT_TRUE(world.scenes().LoadSceneNow(GetParam().scene));
    // One step of 1/60 s, about 17 ms, gives the freezer its first frame before the flag is read.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(GameManager::isWeddingHall, GetParam().weddingHall);
    freezer->DisableInteractiveItems();
    EXPECT_EQ(!controller->enabled(), GetParam().cameraFrozen);
}

// The rows cover three outcomes: flag and frozen camera, frozen camera alone, and neither. The
// dining room row shows that freezing the camera does not depend on the wedding flag.
INSTANTIATE_TEST_SUITE_P(Scenes, FreezerSceneTest,
                         ::testing::Values(SceneCase{"8. Wedding Scene", true, true},
                                           SceneCase{"7. Dining Room Scene", false, true},
                                           SceneCase{"1. Main Menu Scene", false, false},
                                           SceneCase{"2. Selection Scene", false, false}));

} // namespace
} // namespace game::test
