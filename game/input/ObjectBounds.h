#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

// Small questions about an object that the rooms' activity steps ask alike.

// The world bounds of the object's first 2D collider, whether it is switched on or not (an empty box
// at the object's position when it has none).
engine::Bounds ColliderBounds(const engine::GameObject& object);
// The colliders' boxes of `a` and `b` meet.
bool Overlaps(const engine::GameObject& a, const engine::GameObject& b);
// Switches the object's animation player on or off (nothing without one).
void SetAnimatorEnabled(engine::GameObject* object, bool on);

} // namespace game
