/*
 * Converts the pointer's screen position through the main camera, then sets z to 0 so the camera's
 * depth does not end up in the result.
 */
#include "game/input/PointerInWorld.h"

#include "engine/core/Camera.h"
#include "engine/core/World.h"

namespace game {

glm::vec3 PointerInWorld(const engine::World& world) {
    const engine::Camera* camera = world.mainCamera();
    if (!camera) {
        return glm::vec3{0.0f};
    }
    const glm::vec2 pointer = world.input().pointerPosition();
    glm::vec3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
    w.z = 0.0f;
    return w;
}

} // namespace game
