#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };
enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
template <> struct EnumNames<SpriteDrawMode> {
    static constexpr EnumName names[] = {{"Simple", SpriteDrawMode::Simple},
                                         {"Sliced", SpriteDrawMode::Sliced}};
};
template <> struct EnumNames<SpriteMaskInteraction> {
    static constexpr EnumName names[] = {{"None", SpriteMaskInteraction::None},
                                         {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                         {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}};
};

// Draws a sprite at its object's transform. The pivot is a fraction of the drawn rectangle
// (0.5, 0.5 = centre; 0.5, 0 = bottom middle, e.g. a liquid that grows upwards).
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Drawn size in world units when sliced; in simple mode the sprite's own size is used.
    glm::vec2 size{1.0f, 1.0f};
    // Sliced mode: the border kept unscaled, in the sprite's pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Local rectangle (before the transform), in world units.
    glm::vec2 drawnSize() const;
    glm::vec2 localMin() const { return -pivot * drawnSize(); }
    Bounds bounds() const override;
};

// Rectangle through the object's transform, as an axis-aligned box (z of the transform kept).
Bounds TransformedRectBounds(const glm::mat4& localToWorld, const glm::vec2& localMin, const glm::vec2& size);

} // namespace engine
