#pragma once

#include "engine/physics/Collider2D.h"

#include <box2d/b2_polygon_shape.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A convex polygon of 3 to 8 points in the object's local space (moved by `offset`), transformed
// with the object. Box2D quietly turns bad input into a unit box, so points are checked first: an
// outline with too few or too many points, repeated points, no area, a dent or a crossing is
// rejected with a logged error and leaves the collider out of the world until fixed.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    // Why `candidate` cannot be a polygon collider, or nullopt when it can.
    static std::optional<std::string> CheckPoints(const std::vector<glm::vec2>& candidate);
    // Replaces the points when they pass CheckPoints; otherwise logs why and keeps the old ones.
    [[nodiscard]] bool SetPoints(std::vector<glm::vec2> candidate);

protected:
    bool BuildShape(const ColliderFrame& frame) override;
    const b2Shape& shape() const override { return shape_; }
    bool ShapeFieldsChanged() const override { return points != builtPoints_; }

private:
    b2PolygonShape shape_;
    std::vector<glm::vec2> builtPoints_;
    bool builtOnce_ = false;
};

} // namespace engine
