/*
 * Answers where an element lies, whether a screen point hits it and in which colour it is drawn.
 * The rectangle comes from the RectTransform if there is one, else from the subclass's
 * naturalSize, so hit tests and drawing agree on it. Points pass between screen, world and the
 * element's local plane through the main camera, or through a fixed view centred on the world
 * origin when there is none.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
// The world point under a screen point (the default view without a camera).
glm::vec2 ScreenToWorld(const World& world, glm::vec2 screen) {
    if (const Camera* camera = world.mainCamera()) {
        return glm::vec2(camera->ScreenToWorldPoint(glm::vec3(screen, 0.0f)));
    }
    const glm::vec2 size = world.screenSize();
    // A screen without height gives a factor of 0, which puts every point at the world origin
    // instead of dividing by zero.
    const float unitsPerPixel = size.y > 0 ? (kReferenceHeight / kPixelsPerUnit) / size.y : 0.0f;
    return (screen - size * 0.5f) * unitsPerPixel;
}

glm::vec2 WorldToScreen(const World& world, glm::vec3 p) {
    if (const Camera* camera = world.mainCamera()) {
        return glm::vec2(camera->WorldToScreenPoint(p));
    }
    const glm::vec2 size = world.screenSize();
    const float pixelsPerUnit = size.y / (kReferenceHeight / kPixelsPerUnit);
    return size * 0.5f + glm::vec2(p) * pixelsPerUnit;
}
} // namespace

glm::vec2 Graphic::rectSize() const {
    if (const auto* rect = GetComponent<RectTransform>()) {
        return rect->size;
    }
    return naturalSize();
}

glm::vec2 Graphic::rectMin() const {
    if (const auto* rect = GetComponent<RectTransform>()) {
        return rect->localMin();
    }
    // Without a RectTransform the element is centred on its origin, as with the default pivot.
    return -0.5f * naturalSize();
}

bool Graphic::ContainsScreenPoint(glm::vec2 screen) const {
    // Invert the orthographic view of the element's plane: world.xy = o + x * a + y * b.
    const glm::mat4& m = transform().localToWorld();
    const glm::vec2 a(m[0]), b(m[1]), o(m[3]);
    const glm::vec2 w = ScreenToWorld(world(), screen) - o;
    const float det = a.x * b.y - a.y * b.x;
    // An element scaled to nothing, or seen edge-on, has no inverse and covers no point.
    if (std::abs(det) < 1e-12f) {
        return false;
    }
    // Cramer's rule: with a = (2, 0), b = (0, 3) and w = (4, 6), det is 6 and local is (2, 2).
    const glm::vec2 local{(w.x * b.y - w.y * b.x) / det, (a.x * w.y - a.y * w.x) / det};
    const glm::vec2 lo = rectMin();
    const glm::vec2 hi = lo + rectSize();
    // A negative size swaps the corners, so both are ordered first; points on the edge count as
    // inside.
    return local.x >= std::min(lo.x, hi.x) && local.x <= std::max(lo.x, hi.x) &&
           local.y >= std::min(lo.y, hi.y) && local.y <= std::max(lo.y, hi.y);
}

glm::vec2 Graphic::screenCenter() const {
    const glm::vec2 centre = rectMin() + rectSize() * 0.5f;
    return WorldToScreen(world(), transform().TransformPoint(glm::vec3(centre, 0.0f)));
}

Color Graphic::drawColor() const {
    const Button* button = gameObject().GetComponentInParent<Button>();
    if (button && !button->interactable) {
        // Darker and half see-through: an arrow that leads nowhere reads as faded, not as a button.
        constexpr float grey = 0.6f;
        constexpr float faded = 0.5f;
        return {color.r * grey, color.g * grey, color.b * grey, color.a * faded};
    }
    return color;
}

namespace {
const bool registered = RegisterType<Graphic, Behaviour>("Graphic", [](auto& t) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
});
} // namespace

} // namespace engine
