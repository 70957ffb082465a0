/*
 * Works out how large a sprite is drawn and which world box that covers, and registers the
 * component's fields by name. The box comes from the local rectangle, pivot included, taken
 * through the transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

glm::vec2 SpriteRenderer::drawnSize() const {
    if (drawMode == SpriteDrawMode::Sliced) {
        // The chosen size counts even when no sprite is set.
        return size;
    }
    return sprite ? sprite->worldSize() : glm::vec2(0.0f);
}

Bounds TransformedRectBounds(const glm::mat4& m, const glm::vec2& lo, const glm::vec2& size) {
    // All four corners are needed, because a rotation can make any of them the extreme one: a 2 by
    // 1 rectangle turned 90 degrees gives a 1 by 2 box.
    const glm::vec2 corners[4] = {lo, {lo.x + size.x, lo.y}, {lo.x, lo.y + size.y}, lo + size};
    glm::vec3 mn(1e30f), mx(-1e30f);
    for (const auto& c : corners) {
        const glm::vec3 w = glm::vec3(m * glm::vec4(c, 0.0f, 1.0f));
        mn = glm::min(mn, w);
        mx = glm::max(mx, w);
    }
    return Bounds::FromMinMax(mn, mx);
}

Bounds SpriteRenderer::bounds() const {
    return TransformedRectBounds(transform().localToWorld(), localMin(), drawnSize());
}

namespace {
const bool registered = RegisterType<SpriteRenderer, Renderer>("SpriteRenderer", [](auto& t) {
    t.field("sprite", &SpriteRenderer::sprite);
    t.field("color", &SpriteRenderer::color);
    t.field("flipX", &SpriteRenderer::flipX);
    t.field("flipY", &SpriteRenderer::flipY);
    t.field("drawMode", &SpriteRenderer::drawMode);
    t.field("size", &SpriteRenderer::size);
    t.field("border", &SpriteRenderer::border);
    t.field("pivot", &SpriteRenderer::pivot);
    t.field("maskInteraction", &SpriteRenderer::maskInteraction);
});
} // namespace

} // namespace engine
