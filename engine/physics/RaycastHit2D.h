#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider2D;

// One collider hit by a ray. `collider` is valid for the rest of the frame (keep a Handle beyond).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};  // where the ray enters the shape (the origin when it starts inside)
    float distance = 0.0f;  // from the origin along the ray, world units
    glm::vec2 normal{0.0f}; // surface normal at `point`; the reversed ray direction when inside
};

} // namespace engine
