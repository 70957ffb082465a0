/*
 * Reduces a cake's step list to one answer and applies it to both the box collider and the cake's
 * dragging. SetStep only records a step, so CheckCakeProcess must follow for it to take effect.
 */
#include "game/activities/bakery/CheckCake.h"

#include "engine/core/Reflection.h"
#include "game/activities/shop/ShopItems.h"

namespace game {

void CheckCake::CheckCakeProcess() {
    // Without this return an empty list would count as finished, since the loop would never clear
    // the flag.
    if (processDone.empty()) {
        return;
    }
    bool all = true;
    for (const bool done : processDone) {
        if (!done) {
            all = false;
            break;
        }
    }
    SetColliderEnabled(boxPackingCollider.get(), all);
    SetDraggable(&gameObject(), all);
}

void CheckCake::SetStep(int step, bool done) {
    if (step >= 0 && step < static_cast<int>(processDone.size())) {
        processDone[static_cast<std::size_t>(step)] = done;
    }
}

namespace {
const bool registered = engine::RegisterType<CheckCake, engine::Behaviour>("CheckCake", [](auto& t) {
    t.field("processDone", &CheckCake::processDone);
    t.field("boxPackingCollider", &CheckCake::boxPackingCollider);
    t.op("CheckCakeProcess", &CheckCake::CheckCakeProcess);
});
} // namespace

} // namespace game
