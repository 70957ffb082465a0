/*
 * Drives a six-building town map through first visits, returns with saved progress, taps, the back
 * key and passing traffic. Each test writes its progress keys first, then calls Begin(), then
 * advances time with Run and checks camera, colours, keys and flags at chosen moments between the
 * animation's stages. Two stop flags matter throughout: the map's own and the static one in
 * CameraController, both expected to be true while an animation runs and false once the map is
 * free. TrafficTest adds a vehicle spawner on top of the same map.
 */
#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/town/DestroyCloudsScript.h"
#include "game/state/GameManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "game/town/SelectionScript.h"
#include "game/town/VehicleAnimation.h"
#include "tests/game/input/RoomFixture.h"

#include <array>
#include <string>

namespace game::test {
namespace {

// Tint of a building that is not open yet; an opened one is expected to be plain white.
constexpr engine::Color kClosed{0.45f, 0.45f, 0.5f, 0.6f};
// A 48-unit street on a 19.2-unit view: the camera goes from x = -14.4 to 14.4.
constexpr float kLeftEdge = -14.4f;
// Half the street less half the view: 24 - 9.6 = 14.4.
constexpr float kRightEdge = 14.4f;
constexpr float kBuildingY = 1.1f;
// Buildings stand 7.6 units apart. The outer two, at -19 and 19, lie beyond the camera's reach, so
// the camera cannot centre on them.
constexpr std::array<float, 6> kBuildingX{-19.0f, -11.4f, -3.8f, 3.8f, 11.4f, 19.0f};
// The last two are out of step on purpose of the check: building 4 leads to 7 and building 5 to 6,
// so a scene number worked out as index + 2 would be wrong.
constexpr std::array<int, 6> kSceneNumbers{2, 3, 4, 5, 7, 6};

// The town map in miniature: six buildings on a wide street, their camera points, the wedding car
// below building 4, the couple, the effects and the two buttons. Progress keys are written before
// Begin(), as a previous run would have left them.
class TownMapTest : public RoomFixture {
protected:
    TownMapTest() {
        ResetForNewLaunch();
        // -1 means that nothing has chosen a scene yet. 0 would not do, because it is what the
        // back key sets for the main menu.
        LoadingScene::SceneNumber = -1;
        SetBackgroundSize({48.0f, 10.8f});
        // The map has no item mover: nothing else may touch the camera's stop flag here.
        world.Destroy(*mover);
        mover = nullptr;
        // Both callbacks just report success, so a switch to this scene goes through and its name
        // can be checked as the active one.
        world.scenes().RegisterScene("LoadingScene", {[](const std::string&) { return true; },
                                                      [](engine::World&, const std::string&, std::string&) {
                                                          return true;
                                                      }});

        town = &cameraObject->AddComponent<SelectionScript>();
        town->bg = background;
        engine::GameObject& points = MakeObject("Camera Points", {0.0f, 0.0f});
        // The script's lists run in parallel: index i must mean the same building in
        // selectBuilding, unlockedLevel, buildingSceneNumber and cameraPoints, so they are filled
        // together in one loop.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& b = MakeObject("Building " + std::to_string(i), {kBuildingX[i], kBuildingY});
            AddSprite(b, 10, {6.0f, 7.0f}).color = kClosed;
            AddBox(b, {6.0f, 7.0f});
            buildings[i] = &b;
            town->selectBuilding.emplace_back(&b);
            // Only building 0 is open as built. With CurrentLevel 2 a tap on building 2 must work,
            // so opening the earlier ones again is left to the map at Begin().
            town->unlockedLevel.push_back(i == 0);
            town->buildingSceneNumber.push_back(kSceneNumbers[i]);
            // Keeps the point within the camera's range: building 0 at -19 gives -14.4, while
            // building 1 at -11.4 is left as it is.
            const float x = std::max(kLeftEdge, std::min(kRightEdge, kBuildingX[i]));
            engine::GameObject& p = MakeObject("Point " + std::to_string(i), {x, 0.0f}, &points);
            p.transform().setPosition({x, 0.0f, engine::kCameraDepth});
            town->cameraPoints.emplace_back(&p);
        }

        // A child of building 4, so its position is relative to the hall: local (-14, -5) under a
        // building at (11.4, 1.1) is (-2.6, -3.9) in the world.
        car = &MakeObject("Wedding Car", {0.0f, 0.0f}, buildings[4]);
        car->transform().setLocalPosition({-14.0f, -5.0f, 0.0f});
        engine::GameObject& tyre = MakeObject("Tyre", {0.0f, 0.0f}, car);
        tyre.setTag("tyre");
        carTyre = &tyre.AddComponent<engine::Rigidbody2D>();
        car->SetActive(false);
        town->car = car;

        engine::GameObject& couple = MakeObject("Couple", {0.0f, -10.0f});
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& person = MakeObject(i == 0 ? "Bride" : "Groom", {0.0f, 0.0f}, &couple);
            // Half size, inactive and under a parent: the wedding test expects each of these to
            // change, to scale 1, active and no parent.
            person.transform().setLocalScale({0.5f, 0.5f, 1.0f});
            person.SetActive(false);
            town->character.emplace_back(&person);
        }

        tapEffect = &MakeObject("Tap Effect", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
        newLevelEffect = &MakeObject("New Level Effect", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
        fireworks = &MakeObject("Fireworks", {kBuildingX[4], 4.0f}).AddComponent<engine::ParticleSystem>();
        // Looping keeps the fireworks going until something stops them, so a later check that they
        // are not playing shows a real stop.
        fireworks->loop = true;
        town->effectPS.emplace_back(tapEffect);
        town->newLevelPS = newLevelEffect;
        town->fireworksPS = fireworks;

        settingButton = &MakeObject("Setting Button", {0.0f, 0.0f});
        characterButton = &MakeObject("Character Button", {0.0f, 0.0f});
        town->settingButton = settingButton;
        town->characterButton = characterButton;

        fader = &MakeObject("Screen Fader", {0.0f, 0.0f}).AddComponent<ScreenFader>();
    }
    // Puts the static state back, so that a later test in the same process does not start from
    // this one's scene number or progress.
    ~TownMapTest() override {
        ResetForNewLaunch();
        LoadingScene::SceneNumber = 0;
    }

    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    float cameraX() const { return cameraObject->transform().position().x; }
    bool buttonsShown() const { return settingButton->activeSelf() && characterButton->activeSelf(); }
    // Not the opposite of buttonsShown: with one button active and the other not, both return
    // false.
    bool buttonsHidden() const { return !settingButton->activeSelf() && !characterButton->activeSelf(); }
    engine::Color colorOf(int building) const {
        return buildings[building]->GetComponent<engine::SpriteRenderer>()->color;
    }
    void Tap(glm::vec2 worldPoint) {
        Press(worldPoint);
        Release();
    }
    void PressBack() {
        // The event is only queued here; the frame that follows gives the map a chance to read it.
        world.input().Push({engine::InputEvent::Kind::BackKey, 0, {0.0f, 0.0f}, false});
        Frame();
    }
    // Coming back to the map with this progress.
    void Progress(int levelComplete, int played, int current, float storedCameraX = 0.0f) {
        // Works as a one-time signal: the map is expected to set it back to 0 during Begin().
        prefs().SetInt("LevelComplete", levelComplete);
        prefs().SetInt("LevelPlayed", played);
        prefs().SetInt("CurrentLevel", current);
        // Marks the first-visit pan as done; without this key Begin() would start the pan and hold
        // the map.
        prefs().SetInt("ScollingDone", 1);
        prefs().SetFloat("CameraXPosition", storedCameraX);
    }

    SelectionScript* town = nullptr;
    std::array<engine::GameObject*, 6> buildings{};
    engine::GameObject* car = nullptr;
    engine::Rigidbody2D* carTyre = nullptr;
    engine::ParticleSystem* tapEffect = nullptr;
    engine::ParticleSystem* newLevelEffect = nullptr;
    engine::ParticleSystem* fireworks = nullptr;
    engine::GameObject* settingButton = nullptr;
    engine::GameObject* characterButton = nullptr;
    ScreenFader* fader = nullptr;
};

void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_F(TownMapTest, FirstVisitPansOverTheWholeTownOnceThenFreesTheMap) {
    Begin();
    // Already written when the pan begins, so leaving the map halfway does not bring the pan back
    // on the next visit.
    EXPECT_EQ(prefs().GetInt("ScollingDone"), 1);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(CameraController::stop);

    // The pan is 96% through its time here. At a steady speed the camera would be at -14.4 + 28.8
    // * 0.96, about 13.25, short of the 14.3 asked for, so the motion has to slow down towards the
    // end.
    Run(1.0f + 4.8f); // the pan starts 1 s in and lasts 5 s
    EXPECT_GT(cameraX(), kRightEdge - 0.1f);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_TRUE(town->stop);

    // At 6.2 s the pan is over and the camera is back at the left edge, where the visit began.
    Run(0.4f);
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(TownMapTest, CompletingTheFirstBuildingGlidesFromTheLeftEdgeAndOpensTheNext) {
    // LevelPlayed equals CurrentLevel, which means the newest open building was completed and the
    // next one may open. The stored camera position of 5 must be ignored while CurrentLevel is 0.
    Progress(1, 0, 0, 5.0f);
    Begin();
    EXPECT_EQ(prefs().GetInt("LevelComplete"), 0);
    EXPECT_FLOAT_EQ(cameraX(), kLeftEdge);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(CameraController::stop);

    // 0.2 s into the lighting up: the camera has arrived, but the new level must not be saved or
    // unlocked before the effect ends.
    Run(2.2f); // 1 s wait, 1 s glide, then the building lights up over 0.5 s
    EXPECT_NEAR(cameraX(), kBuildingX[1], 1e-4f);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 0);
    EXPECT_FALSE(town->unlockedLevel[1]);

    // Now at 2.7 s, past the 2.5 s that the wait, the glide and the lighting up take together.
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

TEST_F(TownMapTest, WeddingHallCompletedFirstTimeRunsTheWeddingCarThenOpensTheLastBuilding) {
    Progress(1, 4, 4, kBuildingX[4]);
    // Set before Begin(), where the map decides whether to run the wedding; the fireworks are
    // expected to be playing straight afterwards.
    GameManager::isWeddingHall = true;
    Begin();
    EXPECT_TRUE(fireworks->isPlaying());
    EXPECT_FALSE(car->activeSelf());
    EXPECT_TRUE(town->stop);

    Run(1.2f); // the car sets off 1 s in
    ASSERT_TRUE(car->activeSelf());
    // The couple's places are measured from the hall at (11.4, 1.1): the bride at (10.4, -2.9),
    // the groom at (12.4, -2.9).
    const glm::vec3 hall = buildings[4]->transform().position();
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
    // From local -14 to -0.9 the car has covered 13.1 units and stands at world x = 10.5. The
    // wheels must stop with it.
    EXPECT_FLOAT_EQ(car->transform().localPosition().x, -0.9f);
    EXPECT_FLOAT_EQ(carTyre->angularVelocity, 0.0f);

    Run(1.0f); // the couple gets in
    // Being parented to the car is what carries the two along; a second later they are hidden
    // while the car is still to leave.
    EXPECT_EQ(town->character[0]->parent(), car);
    EXPECT_EQ(town->character[1]->parent(), car);
    EXPECT_FALSE(fireworks->isPlaying());
    Run(1.0f);
    EXPECT_FALSE(town->character[0]->activeSelf());
    EXPECT_FALSE(town->character[1]->activeSelf());

    Run(2.0f); // drives away
    EXPECT_FALSE(car->activeSelf());
    // The car is recorded as seen before the next building opens, so CurrentLevel is still 4 at
    // this point.
    EXPECT_EQ(prefs().GetInt("WeddingCarComplete"), 1);
    EXPECT_FALSE(GameManager::isWeddingHall);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 4);

    // Covers the same opening as after the first building: 1 s wait, 1 s glide and 0.5 s lighting
    // up, 2.5 s in total.
    Run(2.6f);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 5);
    ExpectColor(colorOf(5), engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Building 5 stands at 19, but its camera point was clamped to 14.4.
    EXPECT_NEAR(cameraX(), kRightEdge, 1e-4f);
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(CameraController::stop);
}

// Returns that open nothing: the map is free on its first frame and stays as it is.
struct QuietReturn {
    // Label added to failure messages, so a failing row can be told from the others.
    const char* what;
    int played;
    int current;
    int weddingCarComplete;
    // The test hides both buttons before Begin(), so true means that the map itself shows them and
    // false that it leaves them as they were.
    bool buttonsShownByTheMap;
};

class TownMapQuietReturnTest : public TownMapTest, public ::testing::WithParamInterface<QuietReturn> {};

TEST_P(TownMapQuietReturnTest, LeavesTheMapFreeWithoutAnimation) {
    const QuietReturn c = GetParam();
    // LevelComplete is 1 in every row, so each is a return from a completed building and the other
    // values have to be the reason nothing opens.
    Progress(1, c.played, c.current, 3.8f);
    prefs().SetInt("WeddingCarComplete", c.weddingCarComplete);
    settingButton->SetActive(false);
    characterButton->SetActive(false);
    Begin();
    EXPECT_FALSE(town->stop) << c.what;
    EXPECT_FALSE(CameraController::stop) << c.what;
    EXPECT_EQ(buttonsShown(), c.buttonsShownByTheMap) << c.what;

    // Far longer than the 2.5 s an opening takes, so an animation that merely started late would
    // be noticed too.
    Run(8.0f);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), c.current) << c.what;
    EXPECT_FALSE(car->activeSelf()) << c.what;
    EXPECT_FALSE(fireworks->isPlaying()) << c.what;
    EXPECT_FLOAT_EQ(cameraX(), 3.8f) << c.what;
    // Checks the buildings past the current one: 4 and 5 when current is 3, none when current is
    // 5.
    for (int i = c.current + 1; i < 6; ++i) {
        ExpectColor(colorOf(i), kClosed);
        EXPECT_FALSE(town->unlockedLevel[i]) << c.what;
    }
}

// The third row has the same levels as the wedding test, but with WeddingCarComplete set. In the
// last row building 1 was replayed while 3 is the newest, so the levels differ.
INSTANTIATE_TEST_SUITE_P(Returns, TownMapQuietReturnTest,
                         ::testing::Values(QuietReturn{"every building open", 2, 5, 1, true},
                                           QuietReturn{"last building completed", 5, 5, 1, true},
                                           QuietReturn{"wedding car already seen", 4, 4, 1, true},
                                           QuietReturn{"an older building completed", 1, 3, 0, false}));

struct StoredCamera {
    int current;
    float expectedX;
};

class TownMapStoredCameraTest : public TownMapTest, public ::testing::WithParamInterface<StoredCamera> {};

TEST_P(TownMapStoredCameraTest, StartsWhereTheLastOpeningLeftTheCameraExceptWhileOnlyTheFirstIsOpen) {
    const StoredCamera c = GetParam();
    // LevelComplete is 0, so this is a plain visit with nothing to open. The stored position is 5
    // in each row, and only the row with CurrentLevel 0 expects the left edge instead.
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

TEST_F(TownMapTest, OnlyOpenBuildingsAnswerATapAndAnOpenOneLeavesForItsRoom) {
    Progress(0, 0, 2, 0.0f);
    Begin();
    ASSERT_FALSE(town->stop);

    Tap({kBuildingX[3], kBuildingY}); // closed
    // Buildings reach from y = -2.4 to 4.6 and x = 0 lies in the gap between buildings 2 and 3, so
    // this point hits none of them.
    Tap({0.0f, -4.5f});               // the road
    // Progress() has written 0, so this holds as long as neither tap stored a building number.
    EXPECT_FALSE(prefs().HasKey("LevelPlayed") && prefs().GetInt("LevelPlayed") != 0);
    EXPECT_FALSE(town->stop);
    EXPECT_TRUE(buttonsShown());
    // The normal view, half of the 10.8-unit height; a zoom would bring it down towards 3.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);

    Tap({kBuildingX[2], kBuildingY});
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(prefs().GetInt("LevelPlayed"), 2);
    EXPECT_TRUE(town->stop);
    EXPECT_TRUE(buttonsHidden());
    EXPECT_FALSE(cameraController->enabled());
    EXPECT_TRUE(tapEffect->isPlaying());
    EXPECT_FLOAT_EQ(tapEffect->transform().position().x, kBuildingX[2]);

    // LevelPlayed must stay 2: once town->stop is set, another open building may not take over.
    Tap({kBuildingX[1], kBuildingY}); // a second tap while leaving changes nothing
    EXPECT_EQ(prefs().GetInt("LevelPlayed"), 2);

    Run(1.0f); // the zoom
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
    EXPECT_FLOAT_EQ(cameraX(), kBuildingX[2]);
    // The zoom ends one unit below the building's centre, at y = 0.1.
    EXPECT_FLOAT_EQ(cameraObject->transform().position().y, kBuildingY - 1.0f);
    EXPECT_EQ(LoadingScene::SceneNumber, -1);

    // Two seconds after the tap: the zoom and the 0.8 s pause end at 1.8 s, so the fade is running
    // but not finished, and no scene number may be set yet.
    Run(1.0f); // 0.8 s, then the fade to dark starts
    EXPECT_EQ(fader->FadingDirection, 1);
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.8f);
    // The fade is over at about 2.6 s and this is 2.8 s; building 2 gives scene number 4.
    EXPECT_EQ(LoadingScene::SceneNumber, kSceneNumbers[2]);
    Run(0.2f);
    EXPECT_EQ(world.scenes().activeSceneName(), "LoadingScene");
}

TEST_F(TownMapTest, BackKeyGoesToTheMainMenuUnlessTheSettingsArePaused) {
    Progress(0, 0, 2, 0.0f);
    Begin();

    // While paused, neither the back key nor a tap on an open building may have an effect; both
    // are tried before the checks.
    GameManager::gamePaused = true;
    PressBack();
    Tap({kBuildingX[2], kBuildingY});
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    EXPECT_FALSE(world.scenes().switchPending());
    EXPECT_FALSE(town->stop);
    EXPECT_FALSE(prefs().HasKey("LevelPlayed") && prefs().GetInt("LevelPlayed") == 2);

    GameManager::gamePaused = false;
    PressBack();
    // 0 is the main menu's number and differs from the -1 set in the fixture, so this shows that
    // the key press wrote it.
    EXPECT_EQ(LoadingScene::SceneNumber, 0);
    EXPECT_TRUE(world.scenes().switchPending());
}

// Traffic: a template parked under an inactive holder, the road's end point and the trigger before it.
class TrafficTest : public TownMapTest {
protected:
    TrafficTest() {
        engine::GameObject& holder = MakeObject("Templates", {-12.0f, -4.0f});
        engine::GameObject& bus = MakeObject("Bus", {-12.0f, -4.0f}, &holder);
        bus.setTag("vehicle");
        AddBox(bus, {2.0f, 1.0f});
        engine::GameObject& tyre = MakeObject("Tyre", {-12.5f, -4.5f}, &bus);
        tyre.setTag("tyre");
        tyre.AddComponent<engine::Rigidbody2D>();
        // Under an inactive holder the bus is itself active but not active in the scene. A copy
        // without a parent is therefore live at once, and the template stays parked.
        holder.SetActive(false);

        engine::GameObject& end = MakeObject("Road End", {12.0f, -4.0f});
        engine::GameObject& exit = MakeObject("Vehicle Exit", {8.0f, -4.0f});
        AddBox(exit, {1.0f, 4.0f}).isTrigger = true;
        exit.AddComponent<engine::Rigidbody2D>().bodyType = engine::RigidbodyType2D::Kinematic;
        exit.AddComponent<DestroyCloudsScript>();

        traffic = &cameraObject->AddComponent<VehicleAnimation>();
        traffic->vehiclesToInstantiate.emplace_back(&bus);
        traffic->box = &end;
        traffic->minY = -4.4f;
        traffic->maxY = -3.6f;
        // Equal bounds leave one possible delay, so the spawn times in the test are predictable.
        traffic->minDelay = 1.0f;
        traffic->maxDelay = 1.0f;
        traffic->speed = 10.0f;
        traffic->wheelSpeed = -200.0f;
        // Skips the first-visit pan and opens nothing, so the camera stays out of the traffic
        // test.
        Progress(0, 0, 0);
    }
    VehicleAnimation* traffic = nullptr;
};

TEST_F(TrafficTest, AVehicleSetsOffOnTheFirstFrameAndTheTriggerAtTheRoadsEndRemovesIt) {
    Begin();
    ASSERT_EQ(traffic->vehicle.size(), 1u);
    engine::Handle<engine::GameObject> first = traffic->vehicle[0];
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->parent(), nullptr);
    const float y = first->transform().position().y;
    // The height is chosen within minY and maxY, so the test checks the range and not one value.
    EXPECT_GE(y, -4.4f);
    EXPECT_LE(y, -3.6f);

    Frame();
    // Two frames of driving, because the vehicle already moves in the frame that creates it: 2 *
    // 10 / 60 is about 0.33, so x is about -11.67.
    EXPECT_NEAR(first->transform().position().x, -12.0f + 2.0f * 10.0f * kFrame, 1e-3f);
    auto* tyre = first->child(0)->GetComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(tyre->angularVelocity, -200.0f);

    Run(0.5f);
    EXPECT_EQ(traffic->vehicle.size(), 1u);
    // About 1.1 s in, just past the 1 s delay.
    Run(0.6f); // the next one after the delay
    ASSERT_EQ(traffic->vehicle.size(), 2u);
    engine::Handle<engine::GameObject> second = traffic->vehicle[1];

    // The bus is 2 wide and the trigger begins at x = 7.5, so they meet when the bus is at 6.5,
    // after 18.5 units or 1.85 s. The second bus is about a second behind and still on the road.
    Run(1.0f); // the first has driven 20 units, past the trigger at x = 8
    EXPECT_FALSE(first);
    ASSERT_FALSE(traffic->vehicle.empty());
    // The removed bus must leave the list as well, which moves the second to the front. The size
    // is not checked, since a third may have set off by now.
    EXPECT_EQ(traffic->vehicle[0], second);
    EXPECT_TRUE(second);
}

} // namespace
} // namespace game::test
