/*
 * Draws a string as one textured rectangle. Draw picks a glyph size from the on-screen scale,
 * fetches the rendered text from the renderer's text cache, converts its measured size back to
 * reference pixels, and aligns that box inside the element's rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 Text::naturalSize() const {
    // A rough box for pointer queries; drawing measures the rendered text.
    return {fontSize * 0.55f * static_cast<float>(text.size()), fontSize * 1.3f};
}

void Text::Draw(FrameRenderer& renderer) const {
    if (text.empty() || fontSize <= 0) {
        return;
    }
    const FrameRenderer::Projection p = renderer.Project(transform().localToWorld());
    const float pixelsPerUnit = glm::length(p.axisY);
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    // Rendered at the on-screen size, in steps, so a scale tween does not render every frame.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(fontSize * TextureCache::BucketScale(pixelsPerUnit))));
    // Converts texels back to reference pixels. With fontSize 40 and a bucket scale of 2,
    // pixelSize is 80 and a texel is 0.5 units, so a rectangle 300 wide wraps at 600 texels.
    const float unitsPerTexel = static_cast<float>(fontSize) / static_cast<float>(pixelSize);

    // Relies on TextAnchor's numbering, three columns to a row: LowerCenter is 7, giving column 1
    // and row 2.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const auto* rect = GetComponent<RectTransform>();
    const glm::vec2 lo = rectMin();
    const glm::vec2 size = rectSize();
    // Only a RectTransform sets a wrapping width; the natural box is a rough estimate and must not
    // break lines.
    const int wrap = rect ? std::max(0, static_cast<int>(std::floor(size.x / unitsPerTexel))) : 0;
    const std::string fontFile =
        (renderer.fontFolder() / (font ? font->path : std::string(Font::kDefaultFile))).string();
    const SpriteTexture texture =
        renderer.texts().Get(fontFile, pixelSize, text, wrap, static_cast<TextCache::Align>(column));
    if (!texture.valid()) {
        return;
    }
    const glm::vec2 drawn = glm::vec2(texture.size) * unitsPerTexel;
    // Text wider than its rectangle makes the difference negative, so centred text sticks out
    // equally on both sides.
    const float x = column == 0   ? lo.x
                    : column == 1 ? lo.x + (size.x - drawn.x) * 0.5f
                                  : lo.x + size.x - drawn.x;
    const float y = row == 0 ? lo.y + size.y - drawn.y : row == 1 ? lo.y + (size.y - drawn.y) * 0.5f : lo.y;
    renderer.DrawTexturedRect(p, texture, {x, y}, drawn, {0, 1, 1, 0}, drawColor());
}

namespace {
const bool registered = RegisterType<Text, Graphic>("Text", [](auto& t) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("font", &Text::font);
});
} // namespace

} // namespace engine
