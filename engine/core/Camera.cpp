/*
 * Converts between pixels and world units from the screen height alone: the full height spans
 * twice orthographicSize, and x uses the same scale. Both conversions measure from the screen
 * centre, where the camera's position lies.
 */
#include "engine/core/Camera.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

float Camera::aspect() const {
    const glm::ivec2 s = world().screenSize();
    return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::ivec2 s = world().screenSize();
    const glm::vec3 c = transform().position();
    // With orthographicSize 5.4 and a height of 1080, a pixel is 10.8 / 1080 = 0.01 units, so
    // screen y 1080 lands 540 * 0.01 = 5.4 above the camera.
    const float unitsPerPixel = s.y > 0 ? 2.0f * orthographicSize / static_cast<float>(s.y) : 0.0f;
    return {c.x + (screen.x - s.x * 0.5f) * unitsPerPixel, c.y + (screen.y - s.y * 0.5f) * unitsPerPixel,
            c.z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& p) const {
    const glm::ivec2 s = world().screenSize();
    const glm::vec3 c = transform().position();
    // A size of zero or less gives scale 0, which puts every point at the screen centre instead of
    // dividing by zero.
    const float pixelsPerUnit =
        orthographicSize > 0 ? static_cast<float>(s.y) / (2.0f * orthographicSize) : 0.0f;
    return {s.x * 0.5f + (p.x - c.x) * pixelsPerUnit, s.y * 0.5f + (p.y - c.y) * pixelsPerUnit, p.z - c.z};
}

namespace {
const bool registered = RegisterType<Camera, Behaviour>("Camera", [](auto& t) {
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("backgroundColor", &Camera::backgroundColor);
});
} // namespace

} // namespace engine
