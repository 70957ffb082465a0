#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/Device.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/ProjectSettings.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/persistence/MyLevelData.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/props/stateful/EnableDisableItems.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "support/FreshLaunch.h"
#include "support/RoomFixture.h"
#include "support/WorldFixture.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kRoom = "7. Dining Room Scene";
inline constexpr const char* kMainMenu = "1. Main Menu Scene";

inline engine::WorldSettings ExitsWorldSettings() {
    engine::WorldSettings s;
    s.screenSize = {1920, 1080};
    s.seed = 3;
    s.headless = true;
    return s;
}

// A scene built in code around what every room has for leaving it: a main camera (size 5.4 on a
// 1920x1080 screen, so one world unit is 100 pixels and the origin is the screen's centre), a sound
// manager, the room saver and the fader. The loading screen exists as an empty scene. Each test is
// a fresh launch; the loading screen's target starts at -1, so that a test sees when it is set.
class ExitsFixture : private support::FreshLaunch, public ::testing::Test {
protected:
    ExitsFixture() : world(ExitsWorldSettings()) {
        LoadingScene::SceneNumber = -1;
        ApplyProjectSettings(world);
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("exits-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dataDir);
        world.service<engine::Device>().setDataFolder(dataDir);
        Register("LoadingScene", [](engine::World&) {});
    }
    ~ExitsFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void Register(const std::string& name, std::function<void(engine::World&)> build) {
        support::DefineScene(world, name, std::move(build));
    }

    // Opens `name` with the standing objects plus `build`'s, and runs its first frame.
    void Open(const std::string& name, std::function<void(engine::World&)> build) {
        room = name;
        Register(name, [this, build = std::move(build)](engine::World& w) {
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

        sounds = &MakeSoundManager(w);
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
        return world.scenes().switchPending() || world.scenes().activeSceneName() == scene;
    }
    bool LoadingRequested() const { return Requested("LoadingScene"); }

    void Frame() { world.Step(kFrame); }
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - kFrame * 0.5f; t += kFrame) {
            Frame();
        }
    }

    // Frames until the loading screen is asked for (at most `limit` s); the seconds that took. The
    // room's objects are still there afterwards: the switch happens at the start of a later frame.
    float RunUntilLoadingRequested(float limit) {
        float t = 0.0f;
        while (LoadingScene::SceneNumber == -1 && t < limit) {
            Frame();
            t += kFrame;
        }
        return t;
    }

    glm::vec2 ToScreen(glm::vec2 p) const { return {960.0f + p.x * 100.0f, 540.0f + p.y * 100.0f}; }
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
    SoundManager* sounds = nullptr;
    StateSaverAndLoader* saver = nullptr;
    EnableDisableItems* items = nullptr;
};

} // namespace game::test
