#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundManager.h"
#include "game/input/CameraController.h"
#include "game/input/Interactable.h"
#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/input/PlacingObjectData.h"
#include "support/FreshLaunch.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// A small room built in code: a main camera at (0, 0, -10) with orthographic size 5.4 on a
// 1920x1080 screen (100 pixels a unit, so the screen shows x in [-9.6, 9.6] and y in [-5.4, 5.4]),
// a background, the dispatcher, the item mover and a sound manager. Objects made before Begin() are
// activated together, like a scene load; Begin() then runs one frame so every first-frame step has
// run. A finger is driven in world units of the camera as it is at the moment of the call. Every
// test starts as a fresh launch.
class RoomFixture : private support::FreshLaunch, public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `sceneName`: the name of the active scene the room is built in, for game code that asks which
    // room it is in ("" for none).
    explicit RoomFixture(const std::string& sceneName = "");
    ~RoomFixture() override;

    // Background width and height in world units; call before Begin().
    void SetBackgroundSize(glm::vec2 size);
    void Begin();

    engine::GameObject& MakeObject(const std::string& name, glm::vec2 position,
                                   engine::GameObject* parent = nullptr);
    // A drawn part: a sliced sprite renderer of `size` at `order`.
    engine::SpriteRenderer& AddSprite(engine::GameObject& object, int order, glm::vec2 size = {1.0f, 1.0f});
    engine::BoxCollider2D& AddBox(engine::GameObject& object, glm::vec2 size,
                                  glm::vec2 offset = {0.0f, 0.0f});

    // An item of `size` centred on `position`, drawn at `order`, with its collider.
    Interactable& MakeItem(const std::string& name, glm::vec2 position, int order = 0,
                           glm::vec2 size = {1.0f, 1.0f}, engine::GameObject* parent = nullptr);
    // An area with a trigger box of `size` and `points` snap points spaced 1 unit apart along x,
    // centred on the area; placed items take order `order` (manual mode).
    PlacingObjectData& MakeArea(const std::string& name, glm::vec2 position, glm::vec2 size, int points,
                                int order = 20, engine::GameObject* parent = nullptr);
    // Ground tagged "Ground": its position is the surface height, its box lies below it.
    engine::GameObject& MakeGround(const std::string& name, glm::vec2 position, float width = 30.0f);
    // The item accepts the area.
    static void Accept(Interactable& item, PlacingObjectData& area);

    glm::vec2 ToScreen(glm::vec2 worldPoint) const;
    void Press(glm::vec2 worldPoint);
    void MoveTo(glm::vec2 worldPoint);
    void Release();
    void Frame();
    void Run(float seconds);
    // Press at `from`, one moved frame at `to`, release, and let the drop settle for `settle` s.
    void Drag(glm::vec2 from, glm::vec2 to, float settle = 1.0f);

    // A sound of the asset folder ("sounds/NAME"); fails the test when it cannot be loaded.
    ClipPtr Clip(const std::string& name);
    // A looping clip of one second named `name` (an animator state of that name).
    static std::shared_ptr<const engine::AnimationClip> LoopingClip(const std::string& name);
    // What the sound manager's effect source is playing.
    std::vector<std::string> Effects() const { return sounds->effectSource->playingOneShots(); }

    engine::World world;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* cameraController = nullptr;
    engine::GameObject* background = nullptr;
    engine::SpriteRenderer* backgroundSprite = nullptr;
    MainScript* dispatcher = nullptr;
    ItemMover* mover = nullptr;
    SoundManager* sounds = nullptr;

private:
    bool begun_ = false;
    glm::vec2 finger_{0.0f};
};

// The scene's sound manager as rooms have it: the effect source on "SoundManager" (the name the settings
// pop-up keeps the clicks on by), the looping one on its child "Loop".
SoundManager& MakeSoundManager(engine::World& world);

// Puts `item` on the area's first point and raises the placed event, as the end of a drop does.
void PlaceOn(PlacingObjectData& area, engine::GameObject& item);

bool Near(glm::vec3 a, glm::vec3 b);

} // namespace game::test
