/*
 * Each frame, puts the object held under the hand's first child back on that child's origin.
 */
#include "game/characters/HandScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

void HandScript::Update() {
    engine::GameObject& hand = gameObject();
    if (hand.childCount() == 0) {
        return;
    }
    engine::GameObject* holdPoint = hand.child(0);
    // Only a single held object is moved; with two or more, all keep their own positions.
    if (holdPoint->childCount() == 1) {
        holdPoint->child(0)->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

namespace {
const bool registered = engine::RegisterType<HandScript, engine::Behaviour>("HandScript", [](auto&) {});
} // namespace

} // namespace game
