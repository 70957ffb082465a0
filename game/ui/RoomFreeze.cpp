/*
 * Takes and gives back a hold on the main camera's item freezer, remembering the freezer it
 * switched off so that Thaw acts on that one alone.
 */
#include "game/ui/RoomFreeze.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "game/props/stateful/EnableDisableItems.h"

namespace game {

bool RoomFreeze::Freeze(engine::World& world) {
    // A second call on the same hold changes nothing and still reports true.
    if (frozen_) {
        return true;
    }
    engine::Camera* camera = world.mainCamera();
    auto* freezer = camera ? camera->GetComponent<EnableDisableItems>() : nullptr;
    if (!freezer || freezer->isFrozen()) {
        return false;
    }
    freezer->DisableInteractiveItems();
    frozen_ = freezer;
    return true;
}

// Without a hold this does nothing, so callers need not check first.
void RoomFreeze::Thaw() {
    if (EnableDisableItems* freezer = frozen_.get()) {
        freezer->EnableInteractiveItems();
    }
    frozen_ = {};
}

} // namespace game
