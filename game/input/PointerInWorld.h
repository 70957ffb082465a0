#pragma once

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace game {

// Where the finger is, in the world on the plane z = 0, as the main camera sees it; the origin when
// there is no camera. For the controllers that read the finger themselves instead of through items.
glm::vec3 PointerInWorld(const engine::World& world);

} // namespace game
