#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// One place for the scale between world units and pixels of the 1920x1080 reference screen.
inline constexpr float kPixelsPerUnit = 100.0f;
inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

// Euler angles are in degrees everywhere in scene data and game code; rotations are applied about
// z first, then x, then y (so a 2D rotation is just the z angle, and a door can swing about y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q); // each angle in [0, 360)

// Axis-aligned box in world units, as renderers and colliders report their bounds.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f}; // half sizes

    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    // z is ignored: the game tests 2D points against 2D boxes.
    bool Contains(const glm::vec3& p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    static Bounds FromMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    void Encapsulate(const Bounds& other);
};

} // namespace engine
