#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

// Small steps the bakery's scripts share.

// The bakery's activity key reads 0: the guided order is still to be made.
bool BakeryIsGuided(engine::World& world);
// The world bounds of the object's first 2D collider (enabled or not); empty at the object's
// position when it has none.
engine::Bounds ColliderBounds(const engine::GameObject& object);
// The 2D collider bounds of the two objects meet.
bool Overlaps(const engine::GameObject& a, const engine::GameObject& b);
// Switches the object's animation player on or off (nothing without one).
void SetAnimatorEnabled(engine::GameObject* object, bool on);
// Every sprite renderer of the object and below it (inactive ones included) on `layer`.
void PutSpritesOnLayer(engine::GameObject& object, const std::string& layer);
// The colour of the object's own sprite renderer (nothing without one).
void SetSpriteColor(engine::GameObject* object, const engine::Color& color);
// Every placing area in the object and below it (inactive ones included), enabled or disabled.
void SetPlacingAreasEnabled(engine::GameObject& object, bool on);

} // namespace game
