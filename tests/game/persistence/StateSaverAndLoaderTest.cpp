#include "game/persistence/StateSaverAndLoader.h"

#include "engine/core/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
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

class SaverTest : public SaverRoomFixture {};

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
    MyLevelData data = SceneRecord();
    data.arrayOfStructure[kCup].parentIndex = kTablePoint0;
    data.arrayOfPositionsX[kCup] = 0.0f;
    data.arrayOfPositionsY[kCup] = 0.0f;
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

TEST_F(SaverTest, EnteringARoomForgetsALidLeftOffInTheRoomLeft) {
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    GameManager::isFull = true;
    Begin();
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_TRUE(GameManager::pourDrink);
    EXPECT_TRUE(GameManager::isFull);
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
        log.ContainsFragment(LogLevel::Warning, "StateSaverAndLoader::SaveTheState(): CameraX is nan"));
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
