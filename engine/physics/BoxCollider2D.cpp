/*
 * Builds a box's polygon in world coordinates, and can take the box from a sprite renderer. Sync
 * in the base class calls BuildShape and uses the polygon only after a true result. FitToSprite
 * writes fields alone, so the polygon waits for the next rebuild.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/ShapeSpace.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::BuildShape(const ColliderFrame& frame) {
    // Stored before the early return, so an unchanged degenerate size does not force a rebuild on
    // each Sync.
    builtSize_ = size;
    const glm::vec2 half = 0.5f * glm::abs(size * frame.scale);
    if (half.x < kMinShapeExtent || half.y < kMinShapeExtent) {
        return false;
    }
    const glm::vec2 c = frame.Point(offset);
    shape_.SetAsBox(half.x, half.y, b2Vec2(c.x, c.y), frame.angle);
    // No skin: overlaps and point tests are exact (Box2D's default rounds polygons by 1 cm).
    shape_.m_radius = 0.0f;
    return true;
}

bool BoxCollider2D::FitToSprite() {
    const auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer) {
        Log::Error("BoxCollider2D::FitToSprite(): no sprite renderer on " + gameObject().path());
        return false;
    }
    const glm::vec2 drawn = renderer->drawnSize();
    if (drawn.x <= 0.0f || drawn.y <= 0.0f) {
        Log::Error("BoxCollider2D::FitToSprite(): the sprite renderer on " + gameObject().path() +
                   " draws nothing");
        return false;
    }
    size = drawn;
    // Lower corner plus half the size: from -1 with width 4, the centre is 1.
    offset = renderer->localMin() + 0.5f * drawn;
    return true;
}

namespace {
const bool registered = RegisterType<BoxCollider2D, Collider2D>(
    "BoxCollider2D", [](auto& t) { t.field("size", &BoxCollider2D::size); });
} // namespace

} // namespace engine
