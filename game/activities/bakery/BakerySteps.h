#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/input/ObjectBounds.h"

#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

// Small steps the bakery's scripts share.

// The bakery's activity key reads 0: the guided order is still to be made.
bool BakeryIsGuided(engine::World& world);
// Every sprite renderer of the object and below it (inactive ones included) on `layer`.
void PutSpritesOnLayer(engine::GameObject& object, const std::string& layer);
// The colour of the object's own sprite renderer (nothing without one).
void SetSpriteColor(engine::GameObject* object, const engine::Color& color);
// Every placing area in the object and below it (inactive ones included), enabled or disabled.
void SetPlacingAreasEnabled(engine::GameObject& object, bool on);

} // namespace game
