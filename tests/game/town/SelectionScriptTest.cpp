/*
 * Plays whole visits to the town map: stored progress goes in, the map starts, simulated time and
 * touches pass, and then the camera, buildings, stop flags and stored keys are checked. Apart from
 * the first-visit test, each test writes its progress before Begin(), because the map decides at
 * its start what to animate. Run() then steps to a moment inside or just after an animation, so
 * the durations in the tests depend on the map's timing. The town's stop flag and the camera
 * controller's stop flag together show whether the map is busy or free.
 */
#include "game/town/SelectionScript.h"

#include "engine/core/Camera.h"
#include "game/shell/LoadingScene.h"
#include "game/state/GameManager.h"
#include "tests/game/town/TownMapFixture.h"

namespace game::test {
namespace {

using TownMapTest = TownMapFixture;

// Compares channel by channel, so that a failure names the channel that differs.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// Nothing is stored beforehand, which is what makes this a first visit. ScollingDone is 1 as soon
// as the map has begun, while the pan still runs, so leaving halfway does not bring the pan back
// next time.
TEST_F(TownMapTest, FirstVisitPansOverTheWholeTownOnceThenFreesTheMap) {
    Begin();
    EXPECT_EQ(prefs().GetInt("ScollingDone"), 1);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(CameraController::stop);

    Run(1.0f + 4.8f); // the pan starts 1 s in and lasts 5 s
    EXPECT_GT(cameraX(), kRightEdge - 0.1f);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_TRUE(town->stop);

    // 5.8 s plus 0.4 s is 6.2 s, just past the end of the pan at 6 s. The camera is back at the
    // left edge, and the buttons and both stop flags are released together.
    Run(0.4f);
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(CameraController::stop);
}

// The activity of building 0 was completed while 0 was the last open building, so building 1
// opens. The stored camera position of 5.0 is overruled by the left edge here.
TEST_F(TownMapTest, CompletingTheFirstBuildingGlidesFromTheLeftEdgeAndOpensTheNext) {
    Progress(1, 0, 0, 5.0f);
    Begin();
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 0);
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(CameraController::stop);

    // The new building is stored as open at once, so that leaving during the glide loses nothing.
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 1);
    EXPECT_NEAR(prefs().GetFloat("CameraXPosition"), kBuildingX[1], 1e-4f);

    // 2.2 s falls inside the lighting-up, which lasts from 2.0 to 2.5 s. The camera has arrived,
    // yet unlockedLevel is still false although the store already holds 1; it turns true only when
    // the animation is over, at the next check at 2.7 s.
    Run(2.2f); // 1 s wait, 1 s glide, then the building lights up over 0.5 s
    EXPECT_NEAR(cameraX(), kBuildingX[1], 1e-4f);
    EXPECT_FALSE(town->unlockedLevel[1]);

    Run(0.5f);
    ExpectColor(colorOf(1), engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    ExpectColor(colorOf(2), kClosed);
    EXPECT_TRUE(town->unlockedLevel[1]);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 1);
    EXPECT_NEAR(prefs().GetFloat("CameraXPosition"), kBuildingX[1], 1e-4f);
    EXPECT_TRUE(newLevelEffect->isPlaying());
    EXPECT_FLOAT_EQ(newLevelEffect->transform().position().x, kBuildingX[1]);
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(CameraController::stop);
}

// A "LevelComplete" the game never writes (a damaged store) counts as a completed activity: the
// map moves on instead of staying frozen, and stores 0.
TEST_F(TownMapTest, AnyLevelCompleteButZeroCountsAsOne) {
    Progress(2, 0, 0, 5.0f);
    Begin();
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 0);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 1);
    Run(2.7f);
    EXPECT_TRUE(town->unlockedLevel[1]);
    EXPECT_FALSE(town->stop);
}

// Building 4 is both the one played and the last one open, and WeddingCarComplete has not been
// stored. The checks follow one timeline: the couple stands outside at 1.2 s, the car has stopped
// at 2.2 s, the couple belongs to it at 3.2 s and is hidden at 4.2 s, the car is gone at 6.2 s and
// building 5 is lit at 8.8 s.
TEST_F(TownMapTest, WeddingHallCompletedFirstTimeRunsTheWeddingCarThenOpensTheLastBuilding) {
    Progress(1, 4, 4, kBuildingX[4]);
    GameManager::isWeddingHall = true;
    Begin();
    EXPECT_TRUE(fireworks->isPlaying());
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(town->stop);

    Run(1.2f); // the car sets off 1 s in
    ASSERT_TRUE(car->activeSelf());
    const glm::vec3 hall = buildings[4]->transform().position();
    // The fixture leaves the couple hidden, at half size and under a holder. By now the map has
    // shown, detached and enlarged them, and placed them on either side of the hall: x = 10.4 and
    // 12.4, y = 1.1 - 4.0 = -2.9.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& person = *town->character[i];
        EXPECT_TRUE(person.activeSelf());
        EXPECT_EQ(person.parent(), nullptr);
        EXPECT_FLOAT_EQ(person.transform().position().x, hall.x + (i == 0 ? -1.0f : 1.0f));
        EXPECT_FLOAT_EQ(person.transform().position().y, hall.y - 4.0f);
        EXPECT_FLOAT_EQ(person.transform().localScale().x, 1.0f);
    }
    EXPECT_FLOAT_EQ(carTyre->angularVelocity, town->tyreSpeed);

    Run(1.0f); // arrived and stopped below the hall
    // The position is relative to building 4 at x = 11.4, so the car stands at x = 10.5 on the
    // street.
    EXPECT_FLOAT_EQ(car->transform().localPosition().x, -0.9f);
    EXPECT_FLOAT_EQ(carTyre->angularVelocity, 0.0f);

    Run(1.0f); // the couple gets in
    EXPECT_EQ(town->character[0]->parent(), car);
    EXPECT_EQ(town->character[1]->parent(), car);
    EXPECT_FALSE(fireworks->isPlaying());
    Run(1.0f);
    EXPECT_FALSE(town->character[0]->activeSelf());
    EXPECT_FALSE(town->character[1]->activeSelf());

    Run(2.0f); // drives away
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(prefs().GetInt("WeddingCarComplete"), 1);
    EXPECT_FALSE(GameManager::isWeddingHall);
    // Stored as open when the car was decided on, before it came.
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 5);

    Run(2.6f);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 5);
    ExpectColor(colorOf(5), engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Building 5 stands at x = 19.0, but its camera point is held at 14.4, so the glide ends at
    // the right edge and not over the building.
    EXPECT_NEAR(cameraX(), kRightEdge, 1e-4f);
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(CameraController::stop);
}

// With CurrentLevel 2, buildings 0 to 2 are open and 3 is the first closed one.
TEST_F(TownMapTest, OnlyOpenBuildingsAnswerATapAndAnOpenOneLeavesForItsRoom) {
    Progress(0, 0, 2, 0.0f);
    Begin();
    ASSERT_FALSE(town->stop);

    Tap({kBuildingX[3], kBuildingY}); // closed
    Tap({0.0f, -4.5f});               // the road
    // Progress() stored 0 for LevelPlayed, so a value other than 0 would mean that one of the taps
    // entered a building.
    EXPECT_FALSE(prefs().HasKey("LevelPlayed") && prefs().GetInt("LevelPlayed") != 0);
    EXPECT_FALSE(town->stop);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);

    Tap({kBuildingX[2], kBuildingY});
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(prefs().GetInt("LevelPlayed"), 2);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FALSE(cameraController->enabled());
    EXPECT_TRUE(tapEffect->isPlaying());
    EXPECT_FLOAT_EQ(tapEffect->transform().position().x, kBuildingX[2]);

    Tap({kBuildingX[1], kBuildingY}); // a second tap while leaving changes nothing
    EXPECT_EQ(prefs().GetInt("LevelPlayed"), 2);

    Run(1.0f); // the zoom: the whole 7-unit-tall building with a margin, centred on it
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.5f * SelectionScript::kZoomMargin);
    EXPECT_FLOAT_EQ(cameraX(), kBuildingX[2]);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, kBuildingY);
    EXPECT_EQ(LoadingScene::SceneNumber, -1);

    // SceneNumber keeps the fixture's -1 until the fade has done its work: still -1 about 2 s
    // after the tap, the room's number 4 at 2.8 s, and the loading scene active at 3 s.
    Run(1.0f); // 0.8 s, then the fade to dark starts
    EXPECT_EQ(fader->FadingDirection, 1);
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.8f);
    EXPECT_EQ(LoadingScene::SceneNumber, kSceneNumbers[2]);
    Run(0.2f);
    EXPECT_EQ(world.scenes().activeSceneName(), "LoadingScene");
}

TEST_F(TownMapTest, BackKeyGoesToTheMainMenuUnlessTheSettingsArePaused) {
    Progress(0, 0, 2, 0.0f);
    Begin();

    // While the game is paused, neither the key nor a tap on an open building gets through, though
    // the town's own stop flag stays false. The same key press works once the pause is lifted.
    GameManager::gamePaused = true;
    PressBack();
    Tap({kBuildingX[2], kBuildingY});
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    EXPECT_FALSE(world.scenes().switchPending());
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(prefs().HasKey("LevelPlayed") && prefs().GetInt("LevelPlayed") == 2);

    GameManager::gamePaused = false;
    PressBack();
    EXPECT_EQ(LoadingScene::SceneNumber, 0);
    EXPECT_TRUE(world.scenes().switchPending());
}

// Returns that open nothing: the map is free on its first frame and stays as it is.
struct QuietReturn {
    const char* what;
    int played;
    int current;
    int weddingCarComplete;
    // The test hides both buttons before Begin(), so true means that the map switched them on and
    // false that it left them as they were.
    bool buttonsShownByTheMap;
};

class TownMapQuietReturnTest : public TownMapFixture, public ::testing::WithParamInterface<QuietReturn> {};

// LevelComplete is 1 in every row, so the map has a completion to judge each time, and the other
// values give the reason why nothing opens. The camera starts at 3.8, away from both edges, so
// that a jump to either edge would show.
TEST_P(TownMapQuietReturnTest, LeavesTheMapFreeWithoutAnimation) {
    const QuietReturn c = GetParam();
    Progress(1, c.played, c.current, 3.8f);
    prefs().SetInt("WeddingCarComplete", c.weddingCarComplete);
    settingButton->SetActive(false);
    characterButton->SetActive(false);
    Begin();
    EXPECT_FALSE(town->stop) << c.what;
    EXPECT_FALSE(CameraController::stop) << c.what;
    EXPECT_EQ(buttonsShown(), c.buttonsShownByTheMap) << c.what;

    Run(8.0f);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), c.current) << c.what;
    EXPECT_FALSE(car->activeSelf()) << c.what;
    EXPECT_FALSE(fireworks->isPlaying()) << c.what;
    EXPECT_FLOAT_EQ(cameraX(), 3.8f) << c.what;
    // Looks only at buildings after the last open one: with current 3 these are 4 and 5, with
    // current 5 there are none.
    for (int i = c.current + 1; i < 6; ++i) {
        ExpectColor(colorOf(i), kClosed);
        EXPECT_FALSE(town->unlockedLevel[i]) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, TownMapQuietReturnTest,
                         ::testing::Values(QuietReturn{"every building open", 2, 5, 1, true},
                                           QuietReturn{"last building completed", 5, 5, 1, true},
                                           QuietReturn{"wedding car already seen", 4, 4, 1, true},
                                           QuietReturn{"an older building completed", 1, 3, 0, false}));

struct StoredCamera {
    int current;
    float expectedX;
};

class TownMapStoredCameraTest : public TownMapFixture, public ::testing::WithParamInterface<StoredCamera> {};

// The stored position is 5.0 in every row. With CurrentLevel 0 the left edge wins over it; with 2
// or 5 it is used as it stands.
TEST_P(TownMapStoredCameraTest, StartsWhereTheLastOpeningLeftTheCameraExceptWhileOnlyTheFirstIsOpen) {
    const StoredCamera c = GetParam();
    Progress(0, 0, c.current, 5.0f);
    CameraController::stop = true; // left over from a map that was left during its first-visit pan
    Begin();
    EXPECT_FALSE(CameraController::stop);
    EXPECT_FLOAT_EQ(cameraX(), c.expectedX) << "CurrentLevel " << c.current;
    EXPECT_FALSE(town->stop);
    EXPECT_TRUE(buttonsShown());
}

INSTANTIATE_TEST_SUITE_P(Visits, TownMapStoredCameraTest,
                         ::testing::Values(StoredCamera{0, kLeftEdge}, StoredCamera{2, 5.0f},
                                           StoredCamera{5, 5.0f}));

// Moving the finger 4 units to the left brings the camera from 0 to 4.0. The 1.5 s afterwards
// would be long enough for a zoom to show if the release had counted as a tap.
TEST_F(TownMapTest, ASwipeThatStartsOnABuildingScrollsTheStreetAndEntersNothing) {
    Progress(0, 0, 2, 0.0f);
    Begin();
    Press({kBuildingX[2], kBuildingY});
    MoveTo({kBuildingX[2] - 4.0f, kBuildingY});
    Release();
    Run(1.5f);
    EXPECT_NEAR(cameraX(), 4.0f, 1e-3f) << "the street followed the finger";
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(prefs().HasKey("LevelPlayed") && prefs().GetInt("LevelPlayed") != 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
}

// The finger does not move here, so it is the length of the press alone that keeps it from being a
// tap.
TEST_F(TownMapTest, AHoldOnABuildingEntersNothing) {
    Progress(0, 0, 2, 0.0f);
    Begin();
    Press({kBuildingX[2], kBuildingY});
    Run(1.0f);
    Release();
    Run(1.5f);
    EXPECT_FALSE(town->stop);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
}

TEST_F(TownMapTest, ATapOnAClosedBuildingWobblesItWithTheLockedSound) {
    Progress(0, 0, 2, 0.0f);
    town->lockedSound = Clip("door_close.wav");
    Begin();
    Tap({kBuildingX[3], kBuildingY});
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/door_close.wav"});
    Run(0.1f);
    EXPECT_GT(std::abs(buildings[3]->transform().eulerAngles().z - 180.0f), 178.0f) << "turned off upright";
    Run(0.6f);
    // The w of a rotation is the cosine of half its angle, so 1 means no tilt to either side.
    EXPECT_NEAR(buildings[3]->transform().localRotation().w, 1.0f, 1e-5f) << "and back upright";
    EXPECT_FALSE(town->stop);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
}

// The zoom never shows past the ends of the street: a building at its end is framed against it.
TEST_F(TownMapTest, TheZoomStaysOnTheStreet) {
    Progress(0, 0, 5, 0.0f);
    Begin();
    Tap({kBuildingX[0], kBuildingY});
    Run(1.0f);
    // orthographicSize is half the height of the view, and 16:9 turns it into half the width. The
    // street ends at x = -24, so the camera may come no nearer to it than that half width.
    // Building 0 is 6 units wide around x = -19, which puts its left side at -22.
    const float half = camera->orthographicSize * 16.0f / 9.0f;
    EXPECT_FLOAT_EQ(cameraX(), -24.0f + half);
    EXPECT_LT(cameraX() - half, kBuildingX[0] - 3.0f + 1e-4f) << "the building's left side is in view";
}

} // namespace
} // namespace game::test
