/*
 * Keeps a line's points behind index checks and derives the box around them. A static initialiser
 * registers the type and its fields.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <string>

namespace engine {

void LineRenderer::setPositionCount(int count) {
    // A negative count is clamped because the cast would turn it into a huge size: -1 leaves an
    // empty line.
    positions.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer::SetPosition(): index " + std::to_string(index) + " out of range");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        // Unlike SetPosition, a bad index is not logged here; the caller just gets the origin.
        return glm::vec3(0.0f);
    }
    return positions[static_cast<std::size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    if (positions.empty()) {
        return {};
    }
    glm::vec3 lo = positions.front();
    glm::vec3 hi = lo;
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Half the wider end pads x and y on both sides: widths 0.1 and 0.3 pad by 0.15.
    const float w = std::max(startWidth, endWidth) * 0.5f;
    return Bounds::FromMinMax(lo - glm::vec3(w, w, 0.0f), hi + glm::vec3(w, w, 0.0f));
}

namespace {
const bool registered = RegisterType<LineRenderer, Renderer>("LineRenderer", [](auto& t) {
    t.field("positions", &LineRenderer::positions);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("startColor", &LineRenderer::startColor);
    t.field("endColor", &LineRenderer::endColor);
});
} // namespace

} // namespace engine
