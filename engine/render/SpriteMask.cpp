/*
 * Lists the mask with the world's render registry while it is enabled, and computes the world box
 * of its sprite's rectangle.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Bounds SpriteMask::bounds() const {
    // Without a sprite the size is zero, so the box shrinks to a point at the object's position.
    const glm::vec2 size = sprite ? sprite->worldSize() : glm::vec2(0.0f);
    return TransformedRectBounds(transform().localToWorld(), -pivot * size, size);
}

void SpriteMask::OnEnable() {
    world().service<RenderRegistry>().AddMask(*this);
}
void SpriteMask::OnDisable() {
    world().service<RenderRegistry>().RemoveMask(*this);
}

namespace {
const bool registered = RegisterType<SpriteMask>("SpriteMask", [](auto& t) {
    t.field("sprite", &SpriteMask::sprite);
    t.field("pivot", &SpriteMask::pivot);
});
} // namespace

} // namespace engine
