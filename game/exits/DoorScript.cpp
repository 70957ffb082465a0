/*
 * A press opens the door and starts the exit sequence to sceneNumber, handing it the saving of the
 * room as a callback. The picture, collider and sound are each optional; the sequence starts
 * without them.
 */
#include "game/exits/DoorScript.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/CameraController.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "game/shell/ExitSequence.h"

namespace game {

void DoorScript::OnMouseDown() {
    // This flag is static, so it is shared by all code that reads it, until OnMouseUp clears it.
    CameraController::stop = true;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = doorOpenSprite;
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->setEnabled(false);
    }
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(openSound);
    }
    StartSequence(ExitSequence(world(), sceneNumber, [] {
        // The saver is looked up when the sequence runs the callback, not at the press.
        if (StateSaverAndLoader::instance) {
            StateSaverAndLoader::instance->SaveTheState();
        }
    }));
}

void DoorScript::OnMouseUp() {
    CameraController::stop = false;
}

namespace {
const bool registered = engine::RegisterType<DoorScript, engine::Behaviour>("DoorScript", [](auto& t) {
    t.field("doorOpenSprite", &DoorScript::doorOpenSprite);
    t.field("openSound", &DoorScript::openSound);
    t.field("sceneNumber", &DoorScript::sceneNumber);
});
} // namespace

} // namespace game
