/*
 * Taps a door built in code and follows the way out to the loading screen's target number. The tap
 * swaps the sprite, turns the collider off and plays the sound in the frame of the release, while
 * the save and the scene number come later, as the fade runs. OpenWithDoor() has to run first,
 * because it fills the pointers that the test reads.
 */
#include "game/exits/DoorScript.h"

#include "engine/core/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/CameraController.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/ScreenFader.h"
#include "tests/game/exits/ExitsFixture.h"

#include <string>

namespace game::test {
namespace {

class DoorTest : public ExitsFixture {
protected:
    void OpenWithDoor() {
        Open(kRoom, [this](engine::World& w) {
            engine::GameObject& object = w.CreateObject("Door");
            object.transform().setPosition({3.0f, 0.0f, 0.0f});
            renderer = &object.AddComponent<engine::SpriteRenderer>();
            renderer->sprite =
                w.service<engine::Assets>().Load<engine::Sprite>("art/test/cupboard_door_closed.svg");
            collider = &object.AddComponent<engine::BoxCollider2D>();
            // With the door at (3, 0) this covers x from 2.5 to 3.5 and y from -1 to 1. The test's
            // tap at (3, 0.2) lands inside, at pixel (1260, 560).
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

TEST_F(DoorTest, ATapOpensItOnceSavesAndLoadsItsScene) {
    OpenWithDoor();
    // A tap answers when the finger lifts.
    Press({3.0f, 0.2f});
    EXPECT_NE(renderer->sprite, door->doorOpenSprite);
    Release({3.0f, 0.2f});
    EXPECT_EQ(renderer->sprite, door->doorOpenSprite);
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(Effects(), std::vector<std::string>{"sounds/door_open.wav"});
    EXPECT_FALSE(CameraController::stop);

    // The collider is off: a second tap reaches nothing.
    Press({3.0f, 0.2f});
    // Checked while the finger is still down, so a camera hold taken by this press would show.
    EXPECT_FALSE(CameraController::stop);
    Release({3.0f, 0.2f});

    Run(0.8f);
    EXPECT_EQ(ScreenFader::instance->FadingDirection, 1);
    EXPECT_TRUE(Saved());
    // The file already exists while the target is still unset, so the save comes before the
    // request to load.
    EXPECT_EQ(LoadingScene::SceneNumber, -1);
    Run(0.8f);
    EXPECT_EQ(LoadingScene::SceneNumber, 5);
    EXPECT_TRUE(LoadingRequested());
}

} // namespace
} // namespace game::test
