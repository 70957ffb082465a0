/*
 * Checks the ways out of a room: the next button, the direct button, the door and the elevator.
 * The base fixture builds a headless world, gives it a fresh data folder and opens a scene made in
 * code; a derived fixture adds the exit under test. A test then clicks or taps, steps the world in
 * fixed frames and looks at what has happened by certain times: the fade, the save file and the
 * scene asked for. Exits that use the loading screen hand over their target in
 * LoadingScene::SceneNumber, where -1 means that nothing was asked for yet.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/ProjectSettings.h"
#include "game/characters/CharacterManager.h"
#include "game/input/CameraController.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "game/audio/SoundManager.h"
#include "game/persistence/MyLevelData.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/exits/DoorScript.h"
#include "game/exits/ElevatorHandler.h"
#include "game/exits/ElevatorPlacingObjectScript.h"
#include "game/state/GameManager.h"
#include "game/exits/GoToNextSceneDirect.h"
#include "game/exits/GoToNextSceneScript.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace game::test {
namespace {

// Time advances by this fixed step and not by the real clock, so waits in the tests are exact to
// about a frame.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kRoom = "7. Dining Room Scene";
constexpr const char* kMainMenu = "1. Main Menu Scene";

engine::WorldSettings Settings() {
    engine::WorldSettings s;
    s.screenSize = {1920, 1080};
    s.seed = 3;
    s.headless = true;
    return s;
}

// These are statics that outlive a world, so a test would otherwise see the scene number, held
// item or input listeners of the one before. RunUntilLoadingRequested() in particular depends on
// SceneNumber starting at -1.
void ResetShared() {
    ResetForNewLaunch();
    LoadingScene::SceneNumber = -1;
    CameraController::stop = false;
    ItemMover::selectedItem.reset();
    MainScript::OnMouseDown.Clear();
    MainScript::OnMouseMoved.Clear();
    MainScript::OnMouseEnded.Clear();
}

// A scene built in code around what every room has for leaving it: a main camera (size 5.4 on a
// 1920x1080 screen, so one world unit is 100 pixels and the origin is the screen's centre), a sound
// manager, the room saver and the fader. The loading screen exists as an empty scene.
class ExitsTest : public ::testing::Test {
protected:
    ExitsTest() : world(Settings()) {
        ResetShared();
        ApplyProjectSettings(world);
        // The process id keeps parallel test runs apart and the counter keeps tests within one
        // process apart, so they do not share save files.
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("exits-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dataDir);
        world.service<engine::Device>().setDataFolder(dataDir);
        // An empty scene under this name lets the switch succeed while SceneNumber stays as the
        // exit set it.
        Register("LoadingScene", [](engine::World&) {});
    }
    ~ExitsTest() override {
        // Runs while the world member still exists, so listeners and the held item are dropped
        // before the objects they refer to go away.
        ResetShared();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Makes a scene name loadable with a builder function. Both lambdas own what they capture,
    // because the scene manager keeps them after this call returns.
    void Register(const std::string& name, std::function<void(engine::World&)> build) {
        engine::SceneSource source;
        source.exists = [name](const std::string& n) {
            return n == name;
        };
        source.build = [build = std::move(build)](engine::World& w, const std::string&, std::string&) {
            build(w);
            return true;
        };
        world.scenes().RegisterScene(name, std::move(source));
    }

    // Opens `name` with the standing objects plus `build`'s, and runs its first frame.
    void Open(const std::string& name, std::function<void(engine::World&)> build) {
        room = name;
        Register(name, [this, build = std::move(build)](engine::World& w) {
            // The standing objects come first so that a test's builder can already use items,
            // sounds and saver.
            BuildStandingObjects(w);
            build(w);
        });
        ASSERT_TRUE(world.scenes().LoadSceneNow(name)) << world.scenes().lastError();
        Frame();
    }

    void BuildStandingObjects(engine::World& w) {
        engine::GameObject& cameraObject = w.CreateObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0.0f, 0.0f, engine::kCameraDepth});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.4f;
        cameraObject.AddComponent<CameraController>();
        items = &cameraObject.AddComponent<EnableDisableItems>();

        engine::GameObject& soundObject = w.CreateObject("Sound Manager");
        // The two sources have separate jobs: one-shot effects go to this first one, which is why
        // Effects() reads it.
        auto& effects = soundObject.AddComponent<engine::AudioSource>();
        auto& loop = soundObject.AddComponent<engine::AudioSource>();
        loop.loop = true;
        sounds = &soundObject.AddComponent<SoundManager>();
        sounds->effectSource = &effects;
        sounds->loopSource = &loop;
        sounds->buttonClick = Clip("button_click.wav");

        engine::GameObject& scripts = w.CreateObject("Room Scripts");
        saver = &scripts.AddComponent<StateSaverAndLoader>();
        w.CreateObject("Fader").AddComponent<ScreenFader>();
    }

    ClipPtr Clip(const std::string& name) {
        return world.service<engine::Assets>().Load<engine::AudioClip>("sounds/" + name);
    }
    std::vector<std::string> Effects() const { return sounds->effectSource->playingOneShots(); }

    // The room's file (named after the room, wherever the world is by now).
    std::filesystem::path SaveFile() const { return MyLevelData::FilePath(dataDir, room); }
    bool Saved() const { return std::filesystem::exists(SaveFile()); }
    // A switch to `scene` was asked for (on its way or done).
    bool Requested(const std::string& scene) const {
        // A pending switch counts whatever its target is, so the tests pair this with a check of
        // SceneNumber or, later on, of the active scene.
        return world.scenes().switchPending() || world.scenes().activeSceneName() == scene;
    }
    bool LoadingRequested() const { return Requested("LoadingScene"); }

    void Frame() { world.Step(kFrame); }
    // The half-frame margin absorbs rounding in the summed floats: for 0.5 s the loop stops at 30
    // frames and cannot slip to 31.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - kFrame * 0.5f; t += kFrame) {
            Frame();
        }
    }

    // Frames until the loading screen is asked for (at most `limit` s); the seconds that took. The
    // room's objects are still there afterwards: the switch happens at the start of a later frame.
    float RunUntilLoadingRequested(float limit) {
        // If SceneNumber is already set this returns 0 at once; if it is not set in time the
        // result is about the limit, so callers expect a clearly smaller number.
        float t = 0.0f;
        while (LoadingScene::SceneNumber == -1 && t < limit) {
            Frame();
            t += kFrame;
        }
        return t;
    }

    // Screen y grows upwards here, as in the world: (3, 0.2) becomes (1260, 560). The numbers hold
    // while the camera stays at the origin with size 5.4.
    glm::vec2 ToScreen(glm::vec2 p) const { return {960.0f + p.x * 100.0f, 540.0f + p.y * 100.0f}; }
    // The frame after Push() lets the world handle the event, so the effects of a press can be
    // checked right after this returns.
    void Press(glm::vec2 p) {
        world.input().Push({engine::InputEvent::Kind::FingerDown, 0, ToScreen(p), false});
        Frame();
    }
    void Release(glm::vec2 p) {
        world.input().Push({engine::InputEvent::Kind::FingerUp, 0, ToScreen(p), false});
        Frame();
    }

    engine::World world;
    std::filesystem::path dataDir;
    std::string room;
    // Plain pointers into the opened scene. They are good until the switch to another scene takes
    // place, so tests read them before letting that happen.
    SoundManager* sounds = nullptr;
    StateSaverAndLoader* saver = nullptr;
    EnableDisableItems* items = nullptr;
};

// ------------------------------------------------------------------ the next button

class NextButtonTest : public ExitsTest {
protected:
    void OpenWithButton(const std::string& scene, int target) {
        Open(scene, [this, target](engine::World& w) {
            characterButton = &w.CreateObject("Character Button");
            engine::GameObject& next = w.CreateObject("Next Button");
            button = &next.AddComponent<engine::Button>();
            script = &next.AddComponent<GoToNextSceneScript>();
            script->sceneNumber = target;
            script->characterButton = characterButton;
        });
    }
    engine::Button* button = nullptr;
    GoToNextSceneScript* script = nullptr;
    engine::GameObject* characterButton = nullptr;
};

TEST_F(NextButtonTest, InTheMainMenuLeavesAtOnceWithoutShrinkingPausingOrSaving) {
    OpenWithButton(kMainMenu, 1);
    // Half speed separates game time from real time, so a wait that used the other clock would end
    // at a different moment.
    world.time().setTimeScale(0.5f);
    button->Click();
    Run(0.5f);
    EXPECT_FLOAT_EQ(script->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    EXPECT_TRUE(characterButton->activeSelf());

    // 0.8 s of game time at half speed, then the fader's 0.8 s of real time.
    Run(1.6f - 0.5f + 0.7f);
    // This is 2.3 s after the click, just short of the expected 0.8 / 0.5 + 0.8 = 2.4 s; the next
    // 0.2 s pass it.
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.2f);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_TRUE(LoadingRequested());
    EXPECT_FALSE(Saved());
}

TEST_F(NextButtonTest, InARoomShrinksAwayRunsTheClockSavesAndLoadsItsScene) {
    OpenWithButton(kRoom, 4);
    world.time().setTimeScale(0.0f); // a pause pop-up was open
    button->Click();
    // Checked before a frame has run: the clock has to start within the click, or waits counted in
    // game time would stand still at scale 0.
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
    EXPECT_FALSE(characterButton->activeSelf());

    Run(0.55f);
    EXPECT_NEAR(script->transform().localScale().x, 0.0f, 1e-4f);
    // At 0.55 s the shrinking is done but the fade to dark has not begun; 0.8 s later the
    // direction has turned to 1 and the room is saved while the screen darkens.
    EXPECT_EQ(ScreenFader::instance->FadingDirection, -1);
    Run(0.8f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_TRUE(Saved());

    Run(0.7f);
    // At 2.05 s after the click the fade is still running, and by 2.2 s the scene number has been
    // handed over.
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    EXPECT_FALSE(LoadingRequested());
    Run(0.15f);
    EXPECT_EQ(LoadingScene::SceneNumber, 4);
    EXPECT_TRUE(LoadingRequested());
}

// ------------------------------------------------------------------ the direct button

class DirectButtonTest : public ExitsTest {
protected:
    void OpenWithDirect(bool saving) {
        // The target must be registered before the button asks for it by name; its marker object
        // later proves that this builder ran.
        Register("Target Scene", [](engine::World& w) { w.CreateObject("Target Marker"); });
        Open(kRoom, [this, saving](engine::World& w) {
            hidden = &w.CreateObject("Settings Button");
            engine::GameObject& direct = w.CreateObject("Direct Button");
            button = &direct.AddComponent<engine::Button>();
            script = &direct.AddComponent<GoToNextSceneDirect>();
            script->nextSceneName = "Target Scene";
            script->isUseSaving = saving;
            script->arrayOfButtonsToHide = {hidden};
        });
    }
    engine::Button* button = nullptr;
    GoToNextSceneDirect* script = nullptr;
    engine::GameObject* hidden = nullptr;
};

TEST_F(DirectButtonTest, ClicksSavesHidesAndLoadsTheNamedSceneOnceTwoSecondsLater) {
    OpenWithDirect(true);
    button->Click();
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/button_click.wav"});
    EXPECT_TRUE(Saved());
    EXPECT_FALSE(hidden->activeSelf());

    Run(1.0f);
    // Clearing the played sounds and deleting the file lets a second click show itself, since
    // acting on it would bring them back.
    sounds->effectSource->Stop();
    std::filesystem::remove(SaveFile());
    button->Click(); // a second press while waiting
    EXPECT_TRUE(Effects().empty()) << "the second press must do nothing";
    EXPECT_FALSE(Saved());
    // This ends 1.95 s after the first click and the switch is asked for by 2.05 s, so the second
    // click did not restart the two seconds.
    Run(0.95f);
    EXPECT_FALSE(Requested("Target Scene"));
    Run(0.1f);
    EXPECT_TRUE(Requested("Target Scene"));
    Run(1.0f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Target Scene");
    EXPECT_NE(world.Find("Target Marker"), nullptr);
    EXPECT_EQ(LoadingScene::SceneNumber, -1) << "no loading screen on this way out";
}

TEST_F(DirectButtonTest, WithoutSavingLeavesTheFileAlone) {
    OpenWithDirect(false);
    button->Click();
    Run(2.5f);
    EXPECT_EQ(world.scenes().activeSceneName(), "Target Scene");
    EXPECT_FALSE(std::filesystem::exists(MyLevelData::FilePath(dataDir, kRoom)));
}

// ------------------------------------------------------------------ the door

class DoorTest : public ExitsTest {
protected:
    void OpenWithDoor() {
        Open(kRoom, [this](engine::World& w) {
            engine::GameObject& object = w.CreateObject("Door");
            object.transform().setPosition({3.0f, 0.0f, 0.0f});
            renderer = &object.AddComponent<engine::SpriteRenderer>();
            renderer->sprite =
                w.service<engine::Assets>().Load<engine::Sprite>("art/test/cupboard_door_closed.svg");
            collider = &object.AddComponent<engine::BoxCollider2D>();
            collider->size = {1.0f, 2.0f};
            door = &object.AddComponent<DoorScript>();
            door->doorOpenSprite =
                w.service<engine::Assets>().Load<engine::Sprite>("art/test/cupboard_door_open.svg");
            door->openSound = Clip("door_open.wav");
            door->sceneNumber = 5;
        });
    }
    DoorScript* door = nullptr;
    engine::SpriteRenderer* renderer = nullptr;
    engine::BoxCollider2D* collider = nullptr;
};

TEST_F(DoorTest, ATapOpensItOnceHoldsTheCameraSavesAndLoadsItsScene) {
    OpenWithDoor();
    Press({3.0f, 0.2f});
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(renderer->sprite, door->doorOpenSprite);
    // Switching the collider off is what makes the door work once; the release below must still
    // end the camera hold.
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/door_open.wav"});
    Release({3.0f, 0.2f});
    EXPECT_FALSE(CameraController::stop);

    // The collider is off: a second tap reaches nothing.
    Press({3.0f, 0.2f});
    EXPECT_FALSE(CameraController::stop);
    Release({3.0f, 0.2f});

    // The four input frames and this wait come to about 0.87 s: the fade has started and the room
    // is saved, but the scene number follows when the fade ends.
    Run(0.8f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.8f);
    EXPECT_EQ(LoadingScene::SceneNumber, 5);
    EXPECT_TRUE(LoadingRequested());
}

// ------------------------------------------------------------------ the elevator

class ElevatorTest : public ExitsTest {
protected:
    // Door at (5, 0) with a 2x3 collider; cabin area at (5, -1) with one point; a sofa area at (-4,
    // -3) and a chair area at (-2, -3), each with one seat point.
    void OpenRoom(std::function<void(engine::World&)> extra = {}) {
        Open(kRoom, [this, extra](engine::World& w) {
            auto& assets = w.service<engine::Assets>();
            engine::GameObject& door = w.CreateObject("Elevator");
            door.transform().setPosition({5.0f, 0.0f, 0.0f});
            animator = &door.AddComponent<engine::Animator>();
            animator->clips = {assets.Load<engine::AnimationClip>("animations/shell/close_elevator.json"),
                               assets.Load<engine::AnimationClip>("animations/shell/open_elevator.json")};
            w.CreateObject("Left Door", &door);
            w.CreateObject("Right Door", &door);
            doorCollider = &door.AddComponent<engine::BoxCollider2D>();
            // The door covers y -1.5 to 1.5 and the cabin y -2 to 0, so they overlap. Taps at (5,
            // 1) are above the cabin and reach just the door.
            doorCollider->size = {2.0f, 3.0f};
            handler = &door.AddComponent<ElevatorHandler>();
            handler->openElevatorSound = Clip("car_door_open.wav");
            handler->closeElevatorSound = Clip("car_door_close.wav");

            engine::GameObject& cabin = w.CreateObject("Elevator Cabin");
            cabin.transform().setPosition({5.0f, -1.0f, 0.0f});
            // The collider starts enabled; the door's handler then switches it with the door, off
            // for closed and on for open.
            cabinCollider = &cabin.AddComponent<engine::BoxCollider2D>();
            cabinCollider->size = {1.5f, 2.0f};
            cabinCollider->isTrigger = true;
            cabinPoint = &w.CreateObject("Point0", &cabin);
            cabinArea = &cabin.AddComponent<PlacingObjectData>();
            cabinArea->arrayOfPoints = {cabinPoint};
            ride = &cabin.AddComponent<ElevatorPlacingObjectScript>();
            ride->elevator = &door;
            ride->closeElevatorSound = Clip("car_door_close.wav");
            handler->placingArea = &cabin;

            sofa = &Seat(w, "Sofa", {-4.0f, -3.0f});
            chair = &Seat(w, "Chair", {-2.0f, -3.0f});
            ride->sofaPlacingObject = sofa;
            ride->chairPlacingObject = chair;
            // Runs last, when the door, cabin and seats exist, so a test can link its objects to
            // them. Calling an empty std::function would throw, hence the check.
            if (extra) {
                extra(w);
            }
        });
    }
    PlacingObjectData& Seat(engine::World& w, const std::string& name, glm::vec2 at) {
        engine::GameObject& area = w.CreateObject(name);
        area.transform().setPosition({at, 0.0f});
        engine::GameObject& point = w.CreateObject("SeatPoint", &area);
        auto& data = area.AddComponent<PlacingObjectData>();
        data.arrayOfPoints = {&point};
        return data;
    }

    engine::Animator* animator = nullptr;
    engine::BoxCollider2D* doorCollider = nullptr;
    engine::BoxCollider2D* cabinCollider = nullptr;
    ElevatorHandler* handler = nullptr;
    engine::GameObject* cabinPoint = nullptr;
    PlacingObjectData* cabinArea = nullptr;
    ElevatorPlacingObjectScript* ride = nullptr;
    PlacingObjectData* sofa = nullptr;
    PlacingObjectData* chair = nullptr;
};

TEST_F(ElevatorTest, TapsToggleTheDoorWithItsStateSoundAndStoredKey) {
    OpenRoom();
    ASSERT_FALSE(handler->isOpen); // a first visit reads 0: closed
    EXPECT_FALSE(cabinCollider->enabled());

    struct Step {
        bool open;
        const char* state;
        const char* sound;
    };
    // The third step opens the door a second time to show that closing leaves it ready for another
    // round.
    for (const Step& step : {Step{true, "OpenElevator", "sounds/car_door_open.wav"},
                             Step{false, "CloseElevator", "sounds/car_door_close.wav"},
                             Step{true, "OpenElevator", "sounds/car_door_open.wav"}}) {
        sounds->effectSource->Stop();
        Press({5.0f, 1.0f});
        EXPECT_TRUE(CameraController::stop);
        EXPECT_EQ(handler->isOpen, step.open);
        EXPECT_EQ(animator->currentState(), step.state);
        EXPECT_EQ(Effects(), std::vector<std::string>{step.sound});
        EXPECT_EQ(cabinCollider->enabled(), step.open);
        EXPECT_EQ(world.service<engine::Prefs>().GetInt("isElevatorOpen"), step.open ? 1 : 0);
        Release({5.0f, 1.0f});
        EXPECT_FALSE(CameraController::stop);
    }
}

TEST_F(ElevatorTest, ARoomOpenedWithTheKeySetShowsTheDoorOpen) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    OpenRoom();
    EXPECT_TRUE(handler->isOpen);
    EXPECT_EQ(animator->currentState(), "OpenElevator");
    EXPECT_TRUE(cabinCollider->enabled());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/car_door_open.wav"});
}

TEST_F(ElevatorTest, AnUnknownStoredValueLeavesTheDoorAsTheSceneHasIt) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 7);
    OpenRoom();
    EXPECT_FALSE(handler->isOpen);
    // A stored 0 would have switched the cabin's collider off; with 7 neither state is applied and
    // it stays enabled, as it was built.
    EXPECT_TRUE(cabinCollider->enabled());
    EXPECT_TRUE(Effects().empty());
}

TEST_F(ElevatorTest, ARiderClosesTheDoorTidiesTheRoomSavesAndGoesToTheTownMap) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    // Filled in by the builder below, which captures them by reference. The scene is built inside
    // OpenRoom(), so they are set when it returns.
    Interactable* sofaSitter = nullptr;
    Interactable* chairSitter = nullptr;
    CharacterManager* rider = nullptr;
    engine::BoxCollider2D* tapProp = nullptr;
    engine::GameObject* nextButton = nullptr;
    OpenRoom([&](engine::World& w) {
        engine::GameObject& lineUp = w.CreateObject("Line Up");
        sofaSitter = &w.CreateObject("Girl", &lineUp).AddComponent<Interactable>();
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
        // The order here is the order in the save file: index 0 is the sofa's sitter, index 1 the
        // chair's.
        saver->arrayOfObjectStateToSave = {sofaSitter, chairSitter};
    });
    ASSERT_TRUE(handler->isOpen);

    // The two sit down, a frozen prop waits to be enabled again, and the woman is dropped in the cabin.
    sofaSitter->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    chairSitter->gameObject().SetParent(chair->arrayOfPoints[0].get(), false);
    tapProp->setEnabled(false);
    // No drag took place, so the position the woman came from is filled in by hand, as is her
    // place under the cabin point.
    ItemMover::previousPosition = {0.0f, -3.5f, 0.0f};
    rider->gameObject().SetParent(cabinPoint, false);
    sounds->effectSource->Stop();
    // The event reaches its listeners within this call; the checks up to the next Run() need no
    // frame in between.
    cabinArea->PlayObjectPlacedEvent(cabinPoint);

    EXPECT_FALSE(doorCollider->enabled());
    EXPECT_FALSE(handler->isOpen);
    EXPECT_EQ(animator->currentState(), "CloseElevator");
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/car_door_close.wav"});
    EXPECT_FALSE(nextButton->activeSelf());
    EXPECT_EQ(world.service<engine::Prefs>().GetInt("isElevatorOpen"), 1) << "the next visit opens it again";

    // The fade starts about 0.8 s after the drop. By now the rider is locked, but resetting and
    // saving wait for the dark screen.
    Run(0.85f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_FALSE(rider->isAllowToDrag);
    EXPECT_EQ(sofaSitter->gameObject().parent(), sofa->arrayOfPoints[0].get())
        << "not before the screen is dark";
    EXPECT_FALSE(Saved());
    EXPECT_EQ(LoadingScene::SceneNumber, -1);

    // The fade takes 0.8 s and about 0.05 s of it has passed, which leaves 0.75 s; the tolerance
    // of 0.02 s is a little more than one frame.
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
    EXPECT_FLOAT_EQ(data->arrayOfPositionsX[0], -6.0f);
    EXPECT_FLOAT_EQ(data->arrayOfPositionsX[1], -7.0f);
}

TEST_F(ElevatorTest, ASeatWithTwoOccupantsIsLeftAlone) {
    world.service<engine::Prefs>().SetInt("isElevatorOpen", 1);
    Interactable* first = nullptr;
    Interactable* second = nullptr;
    OpenRoom([&](engine::World& w) {
        first = &w.CreateObject("Cat").AddComponent<Interactable>();
        second = &w.CreateObject("Dog").AddComponent<Interactable>();
    });
    // Two children under one point: a lone sitter is sent back to its start, as in the test above,
    // but a shared seat is not cleared.
    first->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    second->gameObject().SetParent(sofa->arrayOfPoints[0].get(), false);
    cabinArea->PlayObjectPlacedEvent(cabinPoint); // an empty cabin point: no rider to reset
    // Leaving takes about 0.8 s before the fade and 0.8 s for it, 1.6 s together. If nothing were
    // asked for, the result would be about 2.0 and the comparison would fail.
    EXPECT_LT(RunUntilLoadingRequested(2.0f), 1.7f);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_EQ(first->gameObject().parent(), sofa->arrayOfPoints[0].get());
    EXPECT_EQ(second->gameObject().parent(), sofa->arrayOfPoints[0].get());
}

} // namespace
} // namespace game::test
