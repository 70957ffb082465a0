/*
 * Computes the world bounds of a sprite part around its pivot and registers its fields for
 * reflection.
 */
#include "engine/render/SkinnedSpriteMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SkinnedSpriteMesh::bounds() const {
    const glm::vec2 size = drawnSize();
    // The rectangle starts at -pivot * size: size (2, 4) with pivot (0.5, 0.5) starts at (-1, -2).
    return TransformedRectBounds(transform().localToWorld(), -pivot * size, size);
}

namespace {
const bool registered = RegisterType<SkinnedSpriteMesh, Renderer>("SkinnedSpriteMesh", [](auto& t) {
    t.field("sprite", &SkinnedSpriteMesh::sprite);
    t.field("color", &SkinnedSpriteMesh::color);
    t.field("pivot", &SkinnedSpriteMesh::pivot);
    t.field("flipX", &SkinnedSpriteMesh::flipX);
});
} // namespace

} // namespace engine
