#pragma once

#include <box2d/b2_common.h>

namespace engine {

// Below this half size (world units) a shape counts as degenerate and leaves the world, as an
// object scaled to zero should not be hit. Box2D merges polygon points closer than half a slop.
inline constexpr float kMinShapeExtent = 1e-4f;
inline constexpr float kMinPolygonEdge = b2_linearSlop;

} // namespace engine
