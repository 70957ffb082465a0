/*
 * Plays an effect for as long as the Interactable on the same object is held. OnEnable subscribes
 * to that item's two touch events and OnDisable unsubscribes, with the item kept in a handle in
 * between. The down event tilts the object and starts the particles and loop sound; the ended
 * event turns it back and stops them.
 */
#include "game/input/InteractableEventHandler.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/input/Interactable.h"

namespace game {

namespace {
constexpr int kDown = 1;
constexpr int kEnded = 2;
} // namespace

void InteractableEventHandler::Start() {
    // EndEffect tweens back to this z angle. It is read once, so a rotation given to the object
    // later is not kept.
    initialAngle = transform().eulerAngles().z;
}

void InteractableEventHandler::OnEnable() {
    auto* item = GetComponent<Interactable>();
    if (!item) {
        return;
    }
    subscribedTo_ = item;
    item->OnTouchDown.Add(this, kDown, [this] { StartEffect(); });
    item->OnTouchEnded.Add(this, kEnded, [this] { EndEffect(); });
}

void InteractableEventHandler::OnDisable() {
    // An empty handle, as when OnEnable found no item, leaves nothing to unsubscribe.
    if (Interactable* item = subscribedTo_.get()) {
        item->OnTouchDown.Remove(this, kDown);
        item->OnTouchEnded.Remove(this, kEnded);
    }
    subscribedTo_.reset();
}

void InteractableEventHandler::StartEffect() {
    world().service<engine::Tweens>().Rotate(gameObject(), {0.0f, 0.0f, rotationAngle}, 0.5f);
    if (grainPS) {
        grainPS->Play();
    }
    if (soundToPlay && SoundManager::instance) {
        SoundManager::instance->PlayLoop(soundToPlay);
    }
}

void InteractableEventHandler::EndEffect() {
    world().service<engine::Tweens>().Rotate(gameObject(), {0.0f, 0.0f, initialAngle}, 0.2f);
    if (grainPS) {
        grainPS->Stop();
    }
    if (soundToPlay && SoundManager::instance) {
        SoundManager::instance->StopLoop();
    }
}

namespace {
const bool registered = engine::RegisterType<InteractableEventHandler, engine::Behaviour>(
    "InteractableEventHandler", [](auto& t) {
        t.field("rotationAngle", &InteractableEventHandler::rotationAngle);
        t.field("grainPS", &InteractableEventHandler::grainPS);
        t.field("soundToPlay", &InteractableEventHandler::soundToPlay);
    });
} // namespace

} // namespace game
