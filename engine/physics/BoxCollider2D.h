#pragma once

#include "engine/physics/Collider2D.h"

#include <box2d/b2_polygon_shape.h>

namespace engine {

// A rectangle centred on `offset`, turned with the object. Its world size is size × |lossy scale|.
class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1.0f, 1.0f};

    // Takes size and offset from the sprite renderer on the same object (a collider added from code
    // fits the picture that way). False when there is no sprite renderer or it draws nothing.
    [[nodiscard]] bool FitToSprite();

protected:
    bool BuildShape(const ColliderFrame& frame) override;
    const b2Shape& shape() const override { return shape_; }
    bool ShapeFieldsChanged() const override { return size != builtSize_; }

private:
    b2PolygonShape shape_;
    glm::vec2 builtSize_{0.0f};
};

} // namespace engine
