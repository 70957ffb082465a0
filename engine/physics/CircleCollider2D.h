#pragma once

#include "engine/physics/Collider2D.h"

#include <box2d/b2_circle_shape.h>

namespace engine {

// A circle centred on `offset`. Its world radius is radius × max(|sx|, |sy|) of the lossy scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool BuildShape(const ColliderFrame& frame) override;
    const b2Shape& shape() const override { return shape_; }
    bool ShapeFieldsChanged() const override { return radius != builtRadius_; }

private:
    b2CircleShape shape_;
    float builtRadius_ = 0.0f;
};

} // namespace engine
