#include "game/persistence/StateSaverAndLoader.h"

#include "engine/core/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/LockerObject.h"
#include "game/props/stateful/ObjectGenerator.h"
#include "game/props/stateful/StateChangerObject.h"
#include "game/props/stateful/SwitcherObject.h"
#include "game/state/GameManager.h"
#include "support/SaverRoomFixture.h"

#include <csignal>
#include <fstream>
#include <limits>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace game::test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class SaverTest : public SaverRoomFixture {
protected:
    // The room as built, but the cup saved on the table's first point.
    MyLevelData CupOnTheTable() const {
        MyLevelData data = SceneRecord();
        data.arrayOfStructure[kCup].parentIndex = kTablePoint0;
        data.arrayOfPositionsX[kCup] = 0.0f;
        data.arrayOfPositionsY[kCup] = 0.0f;
        return data;
    }
};

// Leaving with the cupboard open still saves its contents as locked, since the room always opens
// with its cupboards closed; the rest of the record mirrors the room.
TEST_F(SaverTest, SavingWritesTheRoomAndLocksOpenCupboardsFirst) {
    Begin();
    locker->OpenTheLocker();
    Run(1.5f);
    ASSERT_TRUE(mug->isAllowToDrag);
    ball->gameObject().SetActive(false);
    cameraObject->transform().setPosition({2.5f, 0.0f, engine::kCameraDepth});
    switcher->touchCount = false;
    changer->touchCount = 2;
    generator->currentIndexToActive = 1;

    LogCapture log;
    saver->SaveTheState();
    EXPECT_TRUE(log.Contains("State is Saving,..."));
    const MyLevelData data = ReadBack();

    EXPECT_FALSE(mug->isAllowToDrag);
    ASSERT_EQ(data.arrayOfIsAllowToDrag.size(), 3u);
    EXPECT_EQ(data.arrayOfIsAllowToDrag, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(data.arrayOfActiveStatus, (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(data.arrayOfPositionsX[0], 6.0f);
    EXPECT_FLOAT_EQ(data.arrayOfPositionsY[0], -3.2f);
    // The mug's position is local to its shelf point.
    EXPECT_FLOAT_EQ(data.arrayOfPositionsX[2], 0.0f);
    EXPECT_FLOAT_EQ(data.arrayOfLocalScaleX[0], 1.0f);
    EXPECT_EQ(data.arrayOfBaseSortingOrder[0], 7);
    EXPECT_EQ(data.arrayOfSortingLayerName[0], "Default");
    EXPECT_EQ(data.arrayOfGeneratorObjectUsed, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(data.arrayOfSwitcherObjectsUsed, (std::vector<bool>{false, true}));
    EXPECT_EQ(data.arrayOfStateChangerObjectsUsed, (std::vector<std::int32_t>{2}));
    EXPECT_FLOAT_EQ(data.CameraX, 2.5f);

    // Structure: the mug hangs on shelf point 0; areas and floor items have no tracked parent.
    ASSERT_EQ(data.arrayOfStructure.size(), tracked().size());
    for (std::size_t j = 0; j < data.arrayOfStructure.size(); ++j) {
        EXPECT_EQ(data.arrayOfStructure[j].childIndex, static_cast<int>(j));
    }
    EXPECT_EQ(data.arrayOfStructure[kMug].parentIndex, kShelfPoint0);
    EXPECT_EQ(data.arrayOfStructure[kShelfPoint0].parentIndex, kShelf);
    EXPECT_EQ(data.arrayOfStructure[kTable].parentIndex, -1);
    EXPECT_EQ(data.arrayOfStructure[kCup].parentIndex, -1);
}

// A hidden item has no active renderer: it is saved with its first renderer's layer, not "Default",
// so a character waiting in the closed character bar comes back on the bar's layer.
TEST_F(SaverTest, AHiddenItemKeepsItsSortingLayer) {
    Begin();
    ball->ChangeMySortingOrderAccordingToPlace(3, "Character_Layer");
    ball->gameObject().SetActive(false);
    saver->SaveTheState();
    EXPECT_EQ(ReadBack().arrayOfSortingLayerName[1], "Character_Layer");
}

TEST_F(SaverTest, AParentOutsideTheListIsWrittenAsMinusOneAndEmptyListsAsEmptyArrays) {
    engine::GameObject& holder = MakeObject("Untracked Holder", {0.0f, 2.0f});
    engine::GameObject& inside = MakeObject("Tracked Child", {0.0f, 2.0f}, &holder);
    saver->arrayOfAllObjects.emplace_back(&inside);
    saver->arrayOfGeneratorsObjects.clear();
    saver->arrayOfSwitcherObjects.clear();
    saver->arrayOfStateChangerObjects.clear();
    Begin();
    saver->SaveTheState();
    const MyLevelData data = ReadBack();
    EXPECT_EQ(data.arrayOfStructure.back().parentIndex, -1);
    EXPECT_TRUE(data.arrayOfGeneratorObjectUsed.empty());
    EXPECT_TRUE(data.arrayOfSwitcherObjectsUsed.empty());
    EXPECT_TRUE(data.arrayOfStateChangerObjectsUsed.empty());
    // And such a file loads again.
    EXPECT_TRUE(data.CheckFitsRoom(Sizes()));
}

// A destroyed tracked object still names its own slot, so the file stays loadable.
TEST_F(SaverTest, ADestroyedTrackedObjectKeepsAValidSlot) {
    Begin();
    world.Destroy(*table->arrayOfPoints[1]);
    Frame();
    saver->SaveTheState();
    const MyLevelData data = ReadBack();
    EXPECT_TRUE(data.CheckFitsRoom(Sizes()));
}

TEST_F(SaverTest, LoadingWaitsASecondThenRestoresTheSavedRoom) {
    MyLevelData data = CupOnTheTable();
    data.arrayOfActiveStatus[kBall] = false;
    // The mug was taken out of the cupboard and left on the floor.
    data.arrayOfStructure[kMug].parentIndex = -1;
    data.arrayOfPositionsX[kMug] = 2.0f;
    data.arrayOfPositionsY[kMug] = -3.2f;
    data.arrayOfIsAllowToDrag[kMug] = true;
    data.CameraX = -3.0f;
    data.arrayOfSwitcherObjectsUsed = {false, true}; // the first was on
    data.arrayOfStateChangerObjectsUsed = {3};
    // Two of the dispenser's three pieces were handed out.
    for (const char* name : {"Piece 1", "Piece 2", "Piece 3"}) {
        generator->arrayOfObjectsHolding.emplace_back(&MakeObject(name, {8.0f, -2.0f}));
    }
    data.arrayOfGeneratorObjectUsed = {2};
    data.arrayOfBaseSortingOrder[0] = 33;
    Write(data);

    LogCapture log;
    Begin();
    EXPECT_TRUE(log.Contains("Saving Path Name = " + RoomFile().string()));
    EXPECT_TRUE(log.Contains("State is Loading,..."));
    Run(0.9f);
    EXPECT_EQ(cup->gameObject().parent(), nullptr) << "nothing is applied during the first second";
    EXPECT_TRUE(switcher->touchCount);
    EXPECT_FALSE(CameraController::stop);
    for (int i = 0; i < 30 && switcher->touchCount; ++i) {
        Frame();
    }
    // The switch that was on is tapped on again, with its sound (heard in the frame of the tap).
    EXPECT_EQ(switcher->audioSourceObject->playingOneShots(),
              (std::vector<std::string>{"sounds/switch_click.wav"}));
    Run(0.1f);

    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get());
    EXPECT_NEAR(cup->transform().position().x, table->arrayOfPoints[0]->transform().position().x, 1e-4);
    EXPECT_FALSE(ball->gameObject().activeSelf()) << "an item saved hidden stays hidden";
    EXPECT_EQ(mug->gameObject().parent(), nullptr);
    EXPECT_FLOAT_EQ(mug->transform().position().x, 2.0f);
    EXPECT_TRUE(mug->isAllowToDrag);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().x, -3.0f);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, 0.0f) << "the height is not stored";
    EXPECT_EQ(generator->currentIndexToActive, 2);

    // The one that was off is untouched.
    EXPECT_FALSE(switcher->touchCount);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(offSwitcher->touchCount);
    EXPECT_TRUE(offSwitcher->audioSourceObject->playingOneShots().empty());

    // The replayed taps hold the camera as a finger's taps would, until the next touch ends.
    EXPECT_TRUE(CameraController::stop);

    // Tapped three times: the third picture.
    EXPECT_EQ(changer->touchCount, 3);
    EXPECT_EQ(frameSprite->sprite, changer->arrayOfSpritesToChangeWith[2]);

    // The saved order arrives one frame after the settling step (which used order + 1).
    Frame();
    EXPECT_EQ(cup->GetLowesetSortingOrder(), 33);
}

TEST_F(SaverTest, ItemsSavedInAnOpenCupboardComeBackLockedAndOpenWithTheCupboard) {
    // As saved with the cupboard open: locked first, so the mug is not draggable.
    Write(SceneRecord());
    Begin();
    Run(1.1f);
    Frame();
    EXPECT_EQ(locker->CurrentState(), lockerState::close);
    EXPECT_FALSE(mug->isAllowToDrag);
    EXPECT_EQ(mug->gameObject().parent(), shelf->arrayOfPoints[0].get());
    locker->OpenTheLocker();
    Run(1.5f);
    EXPECT_TRUE(mug->isAllowToDrag);
}

TEST_F(SaverTest, TheFirstVisitOrdersByHeightAndSettlesTheAreasItems) {
    saver->arrayOfInteractableForInitStoringOrder = {engine::Handle<engine::GameObject>(&ball->gameObject())};
    engine::SpriteRenderer& shadow = AddSprite(MakeObject("Shadow", {1.0f, -3.4f}, &ball->gameObject()), 12);
    shadow.setEnabled(false);
    std::vector<engine::GameObject*> placed;
    table->OnObjectPlaced.Add(this, 1, [&](engine::GameObject* p) { placed.push_back(p); });
    // The scene put the cup near a table point, not on it.
    cup->gameObject().SetParent(table->arrayOfPoints[1].get(), false);
    cup->transform().setLocalPosition({0.2f, 0.1f, 0.0f});

    LogCapture log;
    Begin();
    Run(0.5f);
    EXPECT_FALSE(log.Contains("State is Loading,..."));
    // The ball stands at y -3.2 with the screen's top at 5.4: |54 - (-32)| = 86, not times ten.
    EXPECT_EQ(ball->GetComponent<engine::SpriteRenderer>()->sortingOrder, 86);
    EXPECT_EQ(shadow.sortingOrder, 86 + (12 - 7));
    EXPECT_EQ(shadow.sortingLayerName, "Default");
    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[1].get());
    EXPECT_NEAR(cup->transform().localPosition().x, 0.0f, 1e-4);
    EXPECT_NEAR(cup->transform().localPosition().y, 0.0f, 1e-4);
    EXPECT_EQ(placed, (std::vector<engine::GameObject*>{table->arrayOfPoints[1].get()}));
    table->OnObjectPlaced.Remove(this, 1);
}

// The crown the wedding hall takes from the boutique is fixed on a head and goes on no area: the
// room settling its areas after its file is applied keeps it on its point.
TEST_F(SaverTest, SettlingTheAreasLeavesAnItemThatGoesOnNoAreaWhereItWasPut) {
    MyLevelData data = CupOnTheTable();
    Write(data);
    Interactable& crown = MakeItem("Crown", {0.0f, 0.0f}, 9, {0.5f, 0.5f});
    crown.gameObject().SetParent(table->arrayOfPoints[1].get(), false);
    crown.transform().setLocalPosition(glm::vec3(0.0f));

    Begin();
    Run(2.0f);
    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get());
    EXPECT_EQ(crown.gameObject().parent(), table->arrayOfPoints[1].get());
    EXPECT_NEAR(crown.transform().position().y, table->arrayOfPoints[1]->transform().position().y, 1e-4);
}

TEST_F(SaverTest, EnteringARoomForgetsALidLeftOffInTheRoomLeft) {
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    GameManager::isFull = true;
    Begin();
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_TRUE(GameManager::isFull);
}

// ---------------------------------------------------------------- saved while playing
// The room's cupboard door swings for 1 s on every touch that begins in the room (and as the room
// opens): that counts as the room moving too.

// A change, then stillness: the room writes itself kQuietSeconds later, and not again until
// something changes.
TEST_F(SaverTest, AChangedRoomSavesItselfOnceStillForThreeSeconds) {
    Begin();
    Run(1.2f);
    Drag({6.0f, -3.2f}, {-3.5f, 0.1f}, 0.5f);
    ASSERT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get());
    Run(2.8f); // the door stopped 1 s after the press: still for 2.4 s
    EXPECT_FALSE(std::filesystem::exists(RoomFile()));
    Run(1.0f);
    ASSERT_TRUE(std::filesystem::exists(RoomFile()));
    EXPECT_EQ(saver->autoSaves(), 1);
    EXPECT_EQ(ReadBack().arrayOfStructure[kCup].parentIndex, kTablePoint0);
    Run(10.0f);
    EXPECT_EQ(saver->autoSaves(), 1) << "nothing changed since";
}

// Opening a room (its first-visit settling, or its file put back) is no change: nothing is written
// until a finger changes something.
TEST_F(SaverTest, OpeningARoomIsNoChange) {
    Write(SceneRecord());
    const std::vector<std::uint8_t> before = Bytes(RoomFile());
    Begin();
    Run(10.0f);
    EXPECT_EQ(saver->autoSaves(), 0);
    EXPECT_EQ(Bytes(RoomFile()), before);
}

// A finger on the screen, a carried item or a moving tween keeps the room from saving itself: an
// item is never saved in the air or half way through its settling.
TEST_F(SaverTest, NothingIsSavedWhileAFingerIsDownOrSomethingMoves) {
    Begin();
    Press({1.0f, -3.2f});
    MoveTo({0.0f, 2.0f});
    Run(6.0f);
    EXPECT_FALSE(std::filesystem::exists(RoomFile())) << "while the ball is carried";
    Release();
    Run(0.5f);
    engine::GameObject& lamp = MakeObject("Lamp", {-8.0f, 4.0f});
    world.service<engine::Tweens>().MoveX(lamp, 8.0f, 4.0f);
    Run(5.0f);
    EXPECT_FALSE(std::filesystem::exists(RoomFile())) << "while a tween runs, and just after";
    Run(2.5f);
    ASSERT_TRUE(std::filesystem::exists(RoomFile()));
    const MyLevelData data = ReadBack();
    EXPECT_EQ(data.arrayOfSortingLayerName[kBall], "Default");
    EXPECT_LT(data.arrayOfPositionsY[kBall], -3.0f) << "landed on the floor";
}

// Changes coming every five seconds or so: a save at most every kLeastSecondsBetweenSaves.
TEST_F(SaverTest, SavesWhilePlayingComeAtMostEveryFiveSeconds) {
    Begin();
    std::vector<double> saves;
    int seen = 0;
    for (int step = 0; step < 8; ++step) {
        Drag(step % 2 == 0 ? glm::vec2{1.0f, -3.2f} : glm::vec2{2.0f, -3.2f},
             step % 2 == 0 ? glm::vec2{2.0f, -3.2f} : glm::vec2{1.0f, -3.2f}, 0.1f);
        for (int f = 0; f < 270; ++f) { // 4.5 s
            Frame();
            if (saver->autoSaves() != seen) {
                seen = saver->autoSaves();
                saves.push_back(world.time().unscaledTime());
            }
        }
    }
    ASSERT_GE(saves.size(), 3u);
    for (std::size_t i = 1; i < saves.size(); ++i) {
        EXPECT_GE(saves[i] - saves[i - 1], StateSaverAndLoader::kLeastSecondsBetweenSaves - 1e-6);
    }
}

// A save while playing writes what leaving would, but leaves the room as it is: the open cupboard
// stays open with its mug free.
TEST_F(SaverTest, ASaveWhilePlayingLeavesTheRoomAsItIs) {
    locker->isWorkingIndependently = false; // touches leave the door alone
    Begin();
    locker->CurrentState(lockerState::open);
    Run(1.5f);
    ASSERT_TRUE(mug->isAllowToDrag);
    Drag({1.0f, -3.2f}, {2.0f, -3.2f}, 0.5f);
    Run(3.5f);
    ASSERT_EQ(saver->autoSaves(), 1);
    EXPECT_FALSE(ReadBack().arrayOfIsAllowToDrag[kMug]) << "saved as closing the cupboard would";
    EXPECT_FLOAT_EQ(ReadBack().arrayOfPositionsX[kBall], 2.0f) << "moved by the finger";
    EXPECT_TRUE(mug->isAllowToDrag);
    EXPECT_TRUE(shelf->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(locker->CurrentState(), lockerState::open);
    const MyLevelData asItIs = saver->CaptureStateAsItIs();
    EXPECT_TRUE(mug->isAllowToDrag);
    EXPECT_EQ(asItIs.Encode(), saver->CaptureState().Encode()) << "the same record as leaving writes";
}

// Leaving (or closing the game) with an item in the finger: it is let go first, as if the finger
// lifted there, and saved where its drop puts it, settled.
TEST_F(SaverTest, LeavingWhileCarryingLetsGoFirst) {
    Begin();
    Press({6.0f, -3.2f});
    MoveTo({-3.5f, 0.1f});
    ASSERT_EQ(ItemMover::selectedItem.get(), &cup->gameObject());
    saver->SaveTheState();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get());
    EXPECT_NEAR(glm::length(cup->transform().localPosition()), 0.0f, 1e-4f) << "its settling finished";
    const MyLevelData data = ReadBack();
    EXPECT_EQ(data.arrayOfStructure[kCup].parentIndex, kTablePoint0);
    EXPECT_EQ(data.arrayOfSortingLayerName[kCup], "Default");
    Release();
    Run(0.2f);
    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get()) << "the touch's end drops nothing";
}

// Left (or closed) before its file was applied: the file still holds the room, and is kept.
TEST_F(SaverTest, LeavingBeforeTheFileIsAppliedKeepsTheFile) {
    MyLevelData data = CupOnTheTable();
    Write(data);
    const std::vector<std::uint8_t> before = Bytes(RoomFile());
    Begin();
    Run(0.5f);
    ASSERT_TRUE(saver->loading());
    saver->SaveTheState();
    EXPECT_EQ(Bytes(RoomFile()), before);
    Run(0.6f);
    EXPECT_FALSE(saver->loading());
    EXPECT_EQ(cup->gameObject().parent(), table->arrayOfPoints[0].get());
}

TEST_F(SaverTest, ClosingTheGameSavesTheRoom) {
    Begin();
    Drag({6.0f, -3.2f}, {-3.5f, 0.1f}, 0.5f);
    world.ApplicationQuit();
    EXPECT_EQ(ReadBack().arrayOfStructure[kCup].parentIndex, kTablePoint0);
}

// A plate holding food drawn below the plate's own parts: each keeps its own order across a
// visit, whichever way round the orders lie (the plate's file entry is its own parts' lowest).
TEST_F(SaverTest, AnItemAndTheItemOnItComeBackWithTheirOwnOrders) {
    Interactable& plate = MakeItem("Plate", {0.0f, -3.2f}, 40);
    PlacingObjectData& onPlate =
        MakeArea("Plate Area", {0.0f, -3.0f}, {1.0f, 0.5f}, 1, 5, &plate.gameObject());
    Interactable& food = MakeItem("Food", {0.0f, -3.0f}, 12, {0.5f, 0.5f}, onPlate.arrayOfPoints[0].get());
    Accept(food, onPlate);
    saver->arrayOfObjectStateToSave.emplace_back(&food);
    saver->arrayOfObjectStateToSave.emplace_back(&plate);
    for (engine::GameObject* o :
         {&food.gameObject(), &plate.gameObject(), &onPlate.gameObject(), onPlate.arrayOfPoints[0].get()}) {
        saver->arrayOfAllObjects.emplace_back(o);
    }
    Begin();
    ASSERT_EQ(food.GetLowesetSortingOrder(), 12);
    ASSERT_EQ(plate.GetOwnLowestSortingOrder(), 40);
    saver->SaveTheState();
    const MyLevelData data = ReadBack();
    EXPECT_EQ(data.arrayOfBaseSortingOrder[3], 12);
    EXPECT_EQ(data.arrayOfBaseSortingOrder[4], 40) << "not the food's order";

    // Put back from a record with other orders, into a room whose orders are all different again
    // (as a freshly built scene's would be).
    MyLevelData moved = data;
    moved.arrayOfBaseSortingOrder[3] = 71;
    moved.arrayOfBaseSortingOrder[4] = 90;
    plate.ChangeMySortingOrderAccordingToPlace(500, "Default");
    food.ChangeMySortingOrderAccordingToPlace(3, "Default");
    saver->ApplyState(moved);
    Run(0.5f);
    EXPECT_EQ(plate.GetOwnLowestSortingOrder(), 90);
    EXPECT_EQ(food.GetLowesetSortingOrder(), 71);
}

// One room of its own per case.
class CaseRoom : public SaverRoomFixture {};

// Files that do not belong to the room as it is built, or hold values no save writes, are set aside
// under a number; the room keeps its layout.
TEST(SaverFiles, AnUnusableFileIsNotAppliedLoggedOnceAndMovedAside) {
    MyLevelData good;
    {
        CaseRoom room;
        good = room.SceneRecord();
    }
    good.arrayOfStructure[SaverRoomFixture::kCup].parentIndex = SaverRoomFixture::kTablePoint0;
    const std::vector<std::uint8_t> bytes = good.Encode();
    MyLevelData shortLists = good;
    shortLists.arrayOfIsAllowToDrag.resize(1);
    MyLevelData badIndex = good;
    badIndex.arrayOfStructure[SaverRoomFixture::kCup].parentIndex = 500;
    MyLevelData badChild = good;
    badChild.arrayOfStructure[0].childIndex = -1;
    auto with = [&](auto change) {
        MyLevelData changed = good;
        change(changed);
        return changed.Encode();
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const int most = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> content;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"truncated", {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)}},
        {"cut before the last byte", {bytes.begin(), bytes.end() - 1}},
        {"garbage", std::vector<std::uint8_t>(300, 0x5a)},
        {"short lists", shortLists.Encode()},
        {"parent out of range", badIndex.Encode()},
        {"child out of range", badChild.Encode()},
        // Each of these once crashed or hung the game, or lost the room's camera for good.
        {"dispenser index below zero", with([](MyLevelData& d) { d.arrayOfGeneratorObjectUsed[0] = -1; })},
        {"dispenser index past its pool", with([](MyLevelData& d) { d.arrayOfGeneratorObjectUsed[0] = 50; })},
        {"INT_MAX taps", with([&](MyLevelData& d) { d.arrayOfStateChangerObjectsUsed[0] = most; })},
        {"INT_MAX sorting order", with([&](MyLevelData& d) { d.arrayOfBaseSortingOrder[1] = most; })},
        {"position of 1e30",
         with([](MyLevelData& d) { d.arrayOfPositionsX[SaverRoomFixture::kBall] = 1e30f; })},
        {"NaN position", with([&](MyLevelData& d) { d.arrayOfPositionsY[SaverRoomFixture::kMug] = nan; })},
        {"infinite scale", with([&](MyLevelData& d) { d.arrayOfLocalScaleX[0] = infinity; })},
        {"NaN camera", with([&](MyLevelData& d) { d.CameraX = nan; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseRoom room;
        room.WriteBytes(c.content);
        LogCapture log;
        room.Begin();
        room.Run(1.2f);
        room.Run(2.0f);
        EXPECT_EQ(room.cup->gameObject().parent(), nullptr);
        EXPECT_FLOAT_EQ(room.cup->transform().position().x, 6.0f);
        int errors = 0;
        for (const auto& line : log.Lines()) {
            if (line.level == LogLevel::Error) {
                ++errors;
                EXPECT_NE(line.message.find(room.RoomFile().string()), std::string::npos) << line.message;
            }
        }
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(std::filesystem::exists(room.RoomFile()));
        EXPECT_EQ(SaverRoomFixture::Bytes(room.RoomFile().string() + ".bad-1"), c.content);
    }
}

// A room whose state went wrong (a NaN from a broken tween, an item flung far away) still saves a
// file the next visit applies: nothing that is not finite is written, nothing beyond the limits.
TEST_F(SaverTest, SavingKeepsEveryValueWithinWhatALoadAccepts) {
    Begin();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    cameraObject->transform().setPosition({nan, 0.0f, engine::kCameraDepth});
    cup->transform().setLocalPosition({std::numeric_limits<float>::infinity(), 5e6f, 0.0f});
    ball->transform().setLocalScale({nan, nan, 1.0f});
    LogCapture log;
    saver->SaveTheState();
    EXPECT_TRUE(
        log.ContainsFragment(LogLevel::Warning, "StateSaverAndLoader::CaptureState(): CameraX is nan"));
    const MyLevelData saved = ReadBack();
    EXPECT_EQ(saved.CameraX, 0.0f);
    EXPECT_EQ(saved.arrayOfPositionsX[kCup], 0.0f);
    EXPECT_EQ(saved.arrayOfPositionsY[kCup], MyLevelData::kPositionLimit);
    EXPECT_EQ(saved.arrayOfLocalScaleX[kBall], 1.0f);
    EXPECT_TRUE(saved.CheckValues({{3}, {4}}));
}

TEST_F(SaverTest, AFailedWriteKeepsThePreviousFileAndLogsAnError) {
    Begin();
    saver->SaveTheState();
    const std::vector<std::uint8_t> before = Bytes(RoomFile());
    ASSERT_FALSE(before.empty());
    cameraObject->transform().setPosition({4.0f, 0.0f, engine::kCameraDepth});

    if (geteuid() != 0) { // the owner of everything writes into read-only folders anyway
        std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        LogCapture log;
        saver->SaveTheState();
        std::filesystem::permissions(DataFolder(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "StateSaverAndLoader::SaveTheState()"));
        EXPECT_EQ(Bytes(RoomFile()), before);
    }

    // The target is a directory: nothing replaces it, and the game goes on.
    std::filesystem::remove(RoomFile());
    std::filesystem::create_directory(RoomFile());
    {
        LogCapture log;
        saver->SaveTheState();
        EXPECT_TRUE(log.ContainsFragment(
            LogLevel::Error, "StateSaverAndLoader::SaveTheState(): could not write " + RoomFile().string()));
    }
    EXPECT_TRUE(std::filesystem::is_directory(RoomFile()));
    Run(0.5f);

    // A data folder that has gone away.
    saver->pathName = (DataFolder() / "missing" / "Room.dat").string();
    LogCapture log;
    saver->SaveTheState();
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, "could not write"));
}

class SaverKillTest : public SaverRoomFixture {};

// The game may be killed at any moment while it leaves a room. A child process saves the room over
// and over, with changing values, and is killed at random moments; whatever moment it dies, the
// room file left behind reads back whole and fits the room.
TEST_F(SaverKillTest, AKilledSaveLeavesAReadableFile) {
    Begin();
    saver->SaveTheState();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(500, 20000);
    float lastCamera = 0.0f;
    int changes = 0;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
            for (int i = 1; i < 1000000; ++i) {
                // A different camera for every save, within the room (a save keeps it there).
                const float x = static_cast<float>((round * 1000 + i) % 2000) * 0.5f - 500.0f;
                cameraObject->transform().setPosition({x, 0.0f, engine::kCameraDepth});
                ball->transform().setLocalPosition({static_cast<float>(i % 7), -3.2f, 0.0f});
                ball->gameObject().SetActive(i % 2 == 0);
                saver->SaveTheState();
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child finished before it was killed";

        auto read = MyLevelData::ReadFile(RoomFile());
        ASSERT_TRUE(read.ok()) << "round " << round << ": " << read.error().message;
        EXPECT_TRUE(read.value().CheckFitsRoom(Sizes())) << "round " << round;
        if (read.value().CameraX != lastCamera) {
            ++changes;
            lastCamera = read.value().CameraX;
        }
    }
    // The children did get to replace the file, so the kills did land among saves.
    EXPECT_GT(changes, 10);
}

} // namespace
} // namespace game::test
