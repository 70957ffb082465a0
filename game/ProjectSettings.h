#pragma once

namespace engine {
class World;
}

namespace game {

// The project's settings in one place: the scene list and numbers, the physics layers and the
// sorting layers (back to front). Called once when a world is set up, before any scene loads.
void ApplyProjectSettings(engine::World& world);

} // namespace game
