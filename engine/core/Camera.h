#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

#include <glm/glm.hpp>

namespace engine {

// The z a camera stands at in a 2D scene: in front of everything drawn at z 0.
inline constexpr float kCameraDepth = -10.0f;

// An orthographic camera. The main camera is the enabled one on the object tagged "MainCamera".
// Screen points are in pixels with the origin at the bottom left; z of a world point is kept from
// the camera (ScreenToWorldPoint) as the game expects.
class Camera : public Behaviour {
public:
    float orthographicSize = 5.4f; // half the visible height, world units
    Color backgroundColor{0.55f, 0.8f, 0.95f, 1.0f};

    float aspect() const;
    // Half the visible width in world units.
    float halfWidth() const { return orthographicSize * aspect(); }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
};

} // namespace engine
