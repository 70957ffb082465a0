/*
 * Turns a component's own flag and its object's activity into paired lifecycle calls. effective_
 * holds the last state acted on, so Refresh may run repeatedly and calls a hook only on a change.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (gameObject_ && gameObject_->activeInHierarchy()) {
        Refresh();
    }
}

bool Component::isActiveAndEnabled() const {
    return effective_;
}

void Component::Refresh() {
    const bool active = gameObject_->activeInHierarchy();
    if (active && !awoken_) {
        // Set before the call, so a Refresh nested inside Awake does not run Awake again.
        awoken_ = true;
        Awake();
    }
    // Activity is read afresh because Awake may have deactivated the object.
    const bool want = gameObject_->activeInHierarchy() && enabled_ && !isDestroying();
    if (want == effective_) {
        return;
    }
    effective_ = want;
    if (want) {
        OnEnable();
        if (auto* b = dynamic_cast<Behaviour*>(this); b && !b->started()) {
            world().QueueStart(*b);
        }
    } else {
        OnDisable();
    }
}

} // namespace engine
