/*
 * Proves that ResetForNewLaunch() restores the values the game keeps in static members of several
 * classes, which live as long as the process and not as long as a world or scene. The single test
 * moves each value away from its launch value, resets once and then reads each one back. The first
 * step matters as much as the last: a value left at its launch value would pass without showing
 * that the reset touched it, so a new entry needs a line both before and after the call.
 */
#include "game/state/SharedState.h"

#include "engine/core/World.h"
#include "game/activities/boutique/CatalogueScript.h"
#include "game/activities/boutique/CrownHandler.h"
#include "game/activities/boutique/FemaleClothesChangingScript.h"
#include "game/activities/boutique/MaleClothesChangingScript.h"
#include "game/input/CameraController.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/MainMenuScript.h"
#include "game/state/GameManager.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Every value changed through the name the game code uses for it, then one reset: each is back at
// its launch value and nobody listens to the finger any more.
TEST(SharedStateTest, ResetForNewLaunchPutsEveryValueBackAndDropsTheFingersListeners) {
    engine::World world;
    // One object serves the three object references below: bgMusic, selectedItem and tmp. Its
    // world lives until the test ends, so when they read as empty after the reset, it was the
    // reset that cleared them and not the object's destruction.
    engine::GameObject& music = world.CreateObject("BGMusic");
    GameManager::bgMusicVolume = 0.1f;
    GameManager::musicState = false;
    GameManager::soundState = false;
    GameManager::gamePaused = true;
    GameManager::showAds = true;
    GameManager::mobAdsInitialized = true;
    GameManager::isBannerHide = true;
    GameManager::showPopUp = false;
    GameManager::isWeddingHall = true;
    GameManager::diaryOpen = true;
    GameManager::cakeChoosen = "Chocolate Cake";
    GameManager::lidOff = true;
    GameManager::pourDrink = true;
    GameManager::isFull = true;
    LoadingScene::SceneNumber = 6;
    MainMenuScript::bgMusic = &music;
    CameraController::stop = true;
    ItemMover::selectedItem = &music;
    ItemMover::previousPosition = {1.0f, 2.0f, 0.0f};
    int heard = 0;
    // The three listeners raise the same counter, so one check for 0 covers them all. They capture
    // it by reference, which is valid only while this test runs.
    MainScript::OnMouseDown.Add(&heard, 1, [&](glm::vec3) { ++heard; });
    MainScript::OnMouseMoved.Add(&heard, 2, [&] { ++heard; });
    MainScript::OnMouseEnded.Add(&heard, 3, [&] { ++heard; });
    MainScript::maxHeightFromCenter = 5.4f;
    MainScript::maxWidthFromCenter = 15.0f;
    MainScript::bgBounds.extents = {15.0f, 5.4f, 0.0f};
    FemaleClothesChangingScript::startingPointOfEachList = {2};
    FemaleClothesChangingScript::maxCountOfEachList = {5};
    MaleClothesChangingScript::startingPointOfEachList = {1};
    MaleClothesChangingScript::maxCountOfEachList = {4};
    CatalogueScript::isBookOpen = true;
    CrownHandler::tmp = &music;

    ResetForNewLaunch();

    // Launch values are not all zero or false: the volume is 0.5, and musicState, soundState and
    // showPopUp are true. A reset that simply cleared everything would fail here.
    EXPECT_FLOAT_EQ(GameManager::bgMusicVolume, 0.5f);
    EXPECT_TRUE(GameManager::musicState);
    EXPECT_TRUE(GameManager::soundState);
    EXPECT_FALSE(GameManager::gamePaused);
    EXPECT_FALSE(GameManager::showAds);
    EXPECT_FALSE(GameManager::mobAdsInitialized);
    EXPECT_FALSE(GameManager::isBannerHide);
    EXPECT_TRUE(GameManager::showPopUp);
    EXPECT_FALSE(GameManager::isWeddingHall);
    EXPECT_FALSE(GameManager::diaryOpen);
    EXPECT_EQ(GameManager::cakeChoosen, "");
    EXPECT_FALSE(GameManager::lidOff);
    EXPECT_FALSE(GameManager::pourDrink);
    EXPECT_FALSE(GameManager::isFull);
    EXPECT_EQ(LoadingScene::SceneNumber, 0);
    EXPECT_FALSE(MainMenuScript::bgMusic);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FALSE(ItemMover::selectedItem);
    EXPECT_EQ(ItemMover::previousPosition, glm::vec3(0.0f));
    // The events are raised to find out whether anyone still listens. A single survivor would lift
    // heard from 0 to 1.
    MainScript::OnMouseDown.Raise({0.0f, 0.0f, 0.0f});
    MainScript::OnMouseMoved.Raise();
    MainScript::OnMouseEnded.Raise();
    EXPECT_EQ(heard, 0);
    EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 0.0f);
    EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 0.0f);
    EXPECT_EQ(MainScript::bgBounds.extents, glm::vec3(0.0f));
    EXPECT_TRUE(FemaleClothesChangingScript::startingPointOfEachList.empty());
    EXPECT_TRUE(FemaleClothesChangingScript::maxCountOfEachList.empty());
    EXPECT_TRUE(MaleClothesChangingScript::startingPointOfEachList.empty());
    EXPECT_TRUE(MaleClothesChangingScript::maxCountOfEachList.empty());
    EXPECT_FALSE(CatalogueScript::isBookOpen);
    EXPECT_FALSE(CrownHandler::tmp);
}

} // namespace
} // namespace game::test
