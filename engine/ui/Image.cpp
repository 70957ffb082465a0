/*
 * Draws an interface picture as a whole sprite, a sliced one, or a part of it set by fillAmount.
 * Draw gathers the rectangle and the tinted colour from Graphic, hands unfilled types straight to
 * the renderer, and builds the filled ones itself: a narrowed rectangle for horizontal, a triangle
 * fan for radial. Without a sprite the same shapes are drawn with an empty texture.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
// Angles in degrees, counter-clockwise from +x.
float StartAngle(int fillOrigin) {
    switch (fillOrigin) {
    case 1:
        return 0.0f; // right
    case 2:
        return 90.0f; // top
    case 3:
        return 180.0f; // left
    default:
        return 270.0f; // bottom
    }
}

float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign of its argument, so -45 comes back as -45 and becomes 315 here.
    return a < 0.0f ? a + 360.0f : a;
}

// Where a ray from the centre at `degrees` leaves a rectangle of half size `half`.
glm::vec2 OnRectangle(glm::vec2 half, float degrees) {
    const float r = glm::radians(degrees);
    const glm::vec2 d{std::cos(r), std::sin(r)};
    // A ray parallel to an axis never meets the sides across it; the huge distance lets the other
    // axis win the min below.
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return d * std::min(tx, ty);
}
} // namespace

glm::vec2 Image::naturalSize() const {
    return sprite ? sprite->pixelSize : glm::vec2(100.0f);
}

void Image::Draw(FrameRenderer& renderer) const {
    const FrameRenderer::Projection p = renderer.Project(transform().localToWorld());
    FrameRenderer::SpriteDraw d;
    d.sprite = sprite.get();
    d.localMin = rectMin();
    d.size = rectSize();
    d.unitsPerSpritePixel = 1.0f; // one reference pixel per sprite pixel
    d.color = drawColor();
    d.sliced = type == ImageType::Sliced && sprite;
    d.border = border;

    if (type != ImageType::Filled) {
        if (sprite) {
            renderer.DrawSprite(p, d);
        } else {
            // The v range runs from 1 to 0 because local y grows upwards while texture rows run
            // down.
            renderer.DrawTexturedRect(p, {}, d.localMin, d.size, {0, 1, 1, 0}, d.color);
        }
        return;
    }

    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    const SpriteTexture texture = sprite ? renderer.TextureFor(p, d) : SpriteTexture{};
    // A sprite whose texture is not available draws nothing, rather than a plain coloured shape.
    if (sprite && !texture.valid()) {
        return;
    }
    const glm::vec2 lo = d.localMin;
    const glm::vec2 size = d.size;
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture are cut alike, so the picture is not squeezed: 200 wide at 0.25
        // from the right is 50 wide, starting at lo.x + 150, with u from 0.75 to 1.
        const float w = size.x * amount;
        if (fillOrigin == 1) {
            renderer.DrawTexturedRect(p, texture, {lo.x + size.x - w, lo.y}, {w, size.y},
                                      {1.0f - amount, 1, 1, 0}, d.color);
        } else {
            renderer.DrawTexturedRect(p, texture, lo, {w, size.y}, {0, 1, amount, 0}, d.color);
        }
        return;
    }

    // Radial: a fan from the centre through the start, every corner passed and the end.
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 centre = lo + half;
    const float start = StartAngle(fillOrigin);
    const float sweep = 360.0f * amount;
    const float sign = fillClockwise ? -1.0f : 1.0f;
    std::vector<float> steps{0.0f};
    const float cornerAngle = glm::degrees(std::atan2(half.y, half.x));
    for (float corner : {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle}) {
        // How far the sweep has turned when it meets this corner. A square filled clockwise from
        // the top has its corners at 45, 315, 225 and 135; with amount 0.25 the sweep is 90, so
        // only the top right one is kept.
        const float s = Wrap360((corner - start) * sign);
        if (s > 0.0f && s < sweep) {
            steps.push_back(s);
        }
    }
    // The fan needs its rim points in sweep order; the end is larger than every corner kept, so it
    // can follow the sort.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    std::vector<glm::vec2> local{centre};
    for (float s : steps) {
        local.push_back(centre + OnRectangle(half, start + sign * s));
    }
    std::vector<glm::vec2> uv;
    uv.reserve(local.size());
    for (const glm::vec2& q : local) {
        // A rectangle without area would divide by zero here.
        const glm::vec2 f = size.x != 0.0f && size.y != 0.0f ? (q - lo) / size : glm::vec2(0.0f);
        uv.push_back({f.x, 1.0f - f.y});
    }
    renderer.DrawFan(p, texture, local, uv, d.color);
}

namespace {
const bool registered = RegisterType<Image, Graphic>("Image", [](auto& t) {
    t.field("sprite", &Image::sprite);
    t.field("type", &Image::type);
    t.field("fillMethod", &Image::fillMethod);
    t.field("fillAmount", &Image::fillAmount);
    t.field("fillOrigin", &Image::fillOrigin);
    t.field("fillClockwise", &Image::fillClockwise);
    t.field("border", &Image::border);
});
} // namespace

} // namespace engine
