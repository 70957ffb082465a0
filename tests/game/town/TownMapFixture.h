/*
 * Builds a small town map in a test world and gives tests short helpers to play it. The
 * constructor creates the objects and hands them to a SelectionScript on the camera object; a test
 * then stores its progress, calls Begin() and drives the map with touches, keys and time. The
 * constants feed both the scene and the expected values, so a change to one moves both. The
 * members are plain pointers that own nothing and are good only while the world keeps the objects.
 */
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "game/town/SelectionScript.h"
#include "support/RoomFixture.h"

#include <array>
#include <string>

namespace game::test {

// The tint of a closed building. All six start with it, even building 0, so a white building is
// one that the map has lit.
constexpr engine::Color kClosed{0.45f, 0.45f, 0.5f, 0.6f};

// A 48-unit street on a 19.2-unit view: the camera goes from x = -14.4 to 14.4.
constexpr float kLeftEdge = -14.4f;

// Half the street, 24, less half the view, 9.6.
constexpr float kRightEdge = 14.4f;

constexpr float kBuildingY = 1.1f;

// The centres are 7.6 apart. The first and last lie outside the camera's range, so the camera can
// never be centred on them at full view.
constexpr std::array<float, 6> kBuildingX{-19.0f, -11.4f, -3.8f, 3.8f, 11.4f, 19.0f};

// Indexed by building, and not simply the index plus 2: building 4 has 7 and building 5 has 6.
constexpr std::array<int, 6> kSceneNumbers{2, 3, 4, 5, 7, 6};

// The town map in miniature: six buildings on a wide street, their camera points, the wedding car
// below building 4, the couple, the effects and the two buttons. Progress keys are written before
// Begin(), as a previous run would have left them.
class TownMapFixture : public RoomFixture {
protected:
    TownMapFixture() {
        LoadingScene::SceneNumber = -1; // so that a test sees when it is set
        SetBackgroundSize({48.0f, 10.8f});
        // The map has no item mover: nothing else may touch the camera's stop flag here.
        world.Destroy(*mover);
        mover = nullptr;
        // Both callbacks do nothing but return true, so a test can follow the map's departure up
        // to the active scene's name without a real loading scene.
        world.scenes().RegisterScene("LoadingScene", {[](const std::string&) { return true; },
                                                      [](engine::World&, const std::string&, std::string&) {
                                                          return true;
                                                      }});

        town = &cameraObject->AddComponent<SelectionScript>();
        town->bg = background;
        engine::GameObject& points = MakeObject("Camera Points", {0.0f, 0.0f});
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& b = MakeObject("Building " + std::to_string(i), {kBuildingX[i], kBuildingY});
            AddSprite(b, 10, {6.0f, 7.0f}).color = kClosed;
            AddBox(b, {6.0f, 7.0f});
            buildings[i] = &b;
            // Index i means the same building in selectBuilding, unlockedLevel,
            // buildingSceneNumber and cameraPoints, so every turn of the loop must add one entry
            // to each.
            town->selectBuilding.emplace_back(&b);
            town->unlockedLevel.push_back(i == 0);
            town->buildingSceneNumber.push_back(kSceneNumbers[i]);
            // Keeps the point inside the camera's range: building 0 at -19.0 gets -14.4, while
            // building 1 keeps its own -11.4.
            const float x = std::max(kLeftEdge, std::min(kRightEdge, kBuildingX[i]));
            engine::GameObject& p = MakeObject("Point " + std::to_string(i), {x, 0.0f}, &points);
            p.transform().setPosition({x, 0.0f, engine::kCameraDepth});
            town->cameraPoints.emplace_back(&p);
        }

        car = &MakeObject("Wedding Car", {0.0f, 0.0f}, buildings[4]);
        // Relative to building 4, which puts the car at x = -2.6, y = -3.9 on the street.
        car->transform().setLocalPosition({-14.0f, -5.0f, 0.0f});
        engine::GameObject& tyre = MakeObject("Tyre", {0.0f, 0.0f}, car);
        tyre.setTag("tyre");
        carTyre = &tyre.AddComponent<engine::Rigidbody2D>();
        car->SetActive(false);
        town->car = car;

        engine::GameObject& couple = MakeObject("Couple", {0.0f, -10.0f});
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& person = MakeObject(i == 0 ? "Bride" : "Groom", {0.0f, 0.0f}, &couple);
            person.transform().setLocalScale({0.5f, 0.5f, 1.0f});
            person.SetActive(false);
            town->character.emplace_back(&person);
        }

        tapEffect = &MakeObject("Tap Effect", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
        newLevelEffect = &MakeObject("New Level Effect", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
        fireworks = &MakeObject("Fireworks", {kBuildingX[4], 4.0f}).AddComponent<engine::ParticleSystem>();
        // A looping effect does not run out by itself, so when a test finds it stopped, the map
        // has stopped it.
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

    engine::Prefs& prefs() { return world.service<engine::Prefs>(); }
    float cameraX() const { return cameraObject->transform().position().x; }
    bool buttonsShown() const { return settingButton->activeSelf() && characterButton->activeSelf(); }
    bool buttonsHidden() const { return !settingButton->activeSelf() && !characterButton->activeSelf(); }
    engine::Color colorOf(int building) const {
        return buildings[building]->GetComponent<engine::SpriteRenderer>()->color;
    }
    void Tap(glm::vec2 worldPoint) {
        // No time is run between the two, which sets a tap apart from a hold.
        Press(worldPoint);
        Release();
    }
    void PressBack() {
        // Push() hands over the event, and the frame after it lets the game react before the test
        // checks anything.
        world.input().Push({engine::InputEvent::Kind::BackKey, 0, {0.0f, 0.0f}, false});
        Frame();
    }
    // Coming back to the map with this progress.
    void Progress(int levelComplete, int played, int current, float storedCameraX = 0.0f) {
        prefs().SetInt("LevelComplete", levelComplete);
        prefs().SetInt("LevelPlayed", played);
        prefs().SetInt("CurrentLevel", current);
        // Skips the first-visit pan. WeddingCarComplete is not written here, so a test that needs
        // it sets it separately.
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

} // namespace game::test
