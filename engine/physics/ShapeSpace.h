#pragma once

#include <box2d/b2_common.h>
#include <box2d/b2_math.h>

namespace engine {

// Collider shapes are built in world coordinates, so every Box2D call takes the identity transform.
inline const b2Transform& WorldSpace() {
    static const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    return identity;
}

// Below this half size (world units) a shape counts as degenerate and leaves the world, as an
// object scaled to zero should not be hit. Box2D merges polygon points closer than half a slop.
inline constexpr float kMinShapeExtent = 1e-4f;
inline constexpr float kMinPolygonEdge = b2_linearSlop;

} // namespace engine
