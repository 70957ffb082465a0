/*
 * Builds a circle in world coordinates from the radius, the offset and the object's frame when the
 * base class's Sync asks for it.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflection.h"
#include "engine/physics/ShapeSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool CircleCollider2D::BuildShape(const ColliderFrame& frame) {
    builtRadius_ = radius;
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (-3, 2)
    // gives 1.5.
    const float r = std::abs(radius) * std::max(std::abs(frame.scale.x), std::abs(frame.scale.y));
    if (r < kMinShapeExtent) {
        return false;
    }
    const glm::vec2 c = frame.Point(offset);
    shape_.m_p.Set(c.x, c.y);
    shape_.m_radius = r;
    return true;
}

namespace {
const bool registered = RegisterType<CircleCollider2D, Collider2D>(
    "CircleCollider2D", [](auto& t) { t.field("radius", &CircleCollider2D::radius); });
} // namespace

} // namespace engine
